// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "makeraddress.h"
#include "ouvrelien.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shows a modal box that blocks in exec() until it is closed, its vertical layout filled with one
// label per fact. Each text is looked up under the AboutBox context before its placeholders are
// filled, because the translation is keyed by the unfilled text. The box lives on the stack and
// owns its labels, layout and buttons, so they go when the call returns.
QString aboutText(const char *text)
{
    return QCoreApplication::translate("AboutBox", text);
}

QLabel *line(QWidget *box, const char *name, const QString &text)
{
    auto *shown = new QLabel(text, box);
    shown->setObjectName(QLatin1String(name));
    shown->setOpenExternalLinks(true);
    shown->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->layout()->addWidget(shown);
    return shown;
}

QString link(const QString &address, const QString &caption)
{
    // Both parts are escaped so that a quotation mark in an address cannot end the href early. The
    // two-argument arg() fills both places in one pass, so a "%2" inside the address is not taken
    // for a placeholder.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), caption.toHtmlEscaped());
}

}

void showAboutBox(QWidget *parent)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(aboutText(QT_TRANSLATE_NOOP("AboutBox", "À propos de Talvin")));
    // Must come before the first call of line(), which adds its label through box->layout().
    new QVBoxLayout(&box);
    line(&box, "aboutName", QStringLiteral("<b>Talvin</b>"));
    line(&box, "aboutVersion", aboutText(QT_TRANSLATE_NOOP("AboutBox", "Version %1")).arg(QStringLiteral(TALVIN_VERSION)));
    line(&box, "aboutDescription", aboutText(QT_TRANSLATE_NOOP("AboutBox", "Le réseau de diffraction plan, en réflexion et en transmission.")));
    line(&box, "aboutLicence",
         aboutText(QT_TRANSLATE_NOOP("AboutBox", "Logiciel libre sous licence %1."))
             .arg(link(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"),
                       QStringLiteral("GPL-3.0-or-later"))));
    const QString maker = linkTarget(QString::fromUtf8(makerAddress));
    line(&box, "aboutMaker", aboutText(QT_TRANSLATE_NOOP("AboutBox", "Page de l'auteur : %1")).arg(link(maker, maker)));
    line(&box, "aboutQt", aboutText(QT_TRANSLATE_NOOP("AboutBox", "Fonctionne avec Qt %1.")).arg(QString::fromLatin1(qVersion())));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    // Close has the reject role, so its click arrives as rejected; without this connection it
    // would not end exec().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    box.layout()->addWidget(buttons);
    box.exec();
}
