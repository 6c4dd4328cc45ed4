// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapplication.h"

#include "accessiblefactory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

#include <utility>

namespace widgets {

namespace {
// Holds the single application object, through which errors are reported and the decimal separator
// is read. handleException turns a failure into text, which is kept while reports are held and
// otherwise goes to report; releaseReports later shows or drops the kept one. As an event filter
// on qApp, the object also reads the separator again when the locale changes.
TApplication *theApplication = nullptr;
}

TApplication::TApplication()
{
    Q_ASSERT(!theApplication);
    theApplication = this;
    readDecimalSeparator();
    // This needs the QApplication to exist already.
    qApp->installEventFilter(this);
    installAccessibleInterfaces();
}

TApplication::~TApplication()
{
    theApplication = nullptr;
}

TApplication &TApplication::instance()
{
    Q_ASSERT(theApplication);
    return *theApplication;
}

QString TApplication::reportText(const QString &message)
{
    // "Disk full" becomes "Disk full.", while "Stop!" stays as it is, because "!" comes before "."
    // in character order.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::handleException(const std::exception &error) noexcept
{
    const QString text =
        reportText(m_messageReader ? m_messageReader(error) : QString::fromUtf8(error.what()));
    // The gesture goes on: its mouse capture stays.
    if (m_holding) {
        m_held = text;
        return;
    }
    report(text);
}

void TApplication::releaseReports(bool showKept)
{
    // The hold ends and the kept text is taken out before reporting, so a failure that arrives
    // while the box is open is not held, and this text is not shown again.
    m_holding = false;
    const std::optional<QString> kept = std::exchange(m_held, std::nullopt);
    if (showKept && kept)
        report(*kept);
}

void TApplication::report(const QString &text)
{
    cancelMouseCapture();
    if (m_errorSink) {
        m_errorSink(m_title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok, QApplication::activeWindow());
    if (!m_icon.isNull())
        box.setWindowIcon(m_icon);
    box.exec();
}

// A button held down when the report opens would otherwise keep repeating
// behind the modal box.
void TApplication::cancelMouseCapture()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // setDown(false) lifts the button without a click, so its action does not run.
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isDown())
            button->setDown(false);
    }
}

// Read from the environment as the C library would (LC_ALL, then LC_NUMERIC,
// then LANG), because QLocale::system() keeps what it read at start-up.
void TApplication::readDecimalSeparator()
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    // Drops the encoding and the variant: "fr_FR.UTF-8" and "de_DE@euro" leave "fr_FR" and
    // "de_DE".
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    m_numberLocale = name.isEmpty() ? QLocale::c() : QLocale(name);
    const QString point = name.isEmpty() ? QString() : m_numberLocale.decimalPoint();
    m_decimalSeparator = point.isEmpty() ? QStringLiteral(".") : point;
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on qApp sees the events of other objects too, hence the test on the receiver.
    if (watched == qApp && event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QObject::eventFilter(watched, event);
}

bool TApplication::openWebAddress(const QString &address) const
{
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

}
