// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualwindow.h"

#include "windowplacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTextBrowser>

QString manualSource(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        // Just the part before the first hyphen counts: "de-AT" looks for manual_de.html.
        const QString page = QStringLiteral(":/manual/manual_%1.html").arg(language.section(QLatin1Char('-'), 0, 0));
        if (QFile::exists(page))
            return page;
    }
    return QStringLiteral(":/manual/manual_fr.html");
}

void showManual(QWidget *parent)
{
    // WA_DeleteOnClose destroys the window when it closes; the QPointer then turns null, and the
    // next call builds a new one.
    static QPointer<QTextBrowser> shown;
    if (!shown) {
        shown = new QTextBrowser(parent);
        shown->setObjectName(QStringLiteral("manualWindow"));
        // The flag makes it a top-level window although it has a parent, which still owns it.
        shown->setWindowFlag(Qt::Window);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->setWindowTitle(QCoreApplication::translate("Manual", "Manuel de Talvin"));
        shown->setOpenExternalLinks(true);
        // The resource path starts with ":/", so prefixing "qrc" yields a "qrc:/manual/" URL.
        shown->setSource(QUrl(QStringLiteral("qrc") + manualSource(QLocale().uiLanguages())));
        openWithin(shown, QSize(640, 720));
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}
