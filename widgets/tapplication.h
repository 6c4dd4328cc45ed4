// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QLocale>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace widgets {

// The application object: its title and icon, the standard error report,
// the user's decimal separator and the opening of web addresses. One
// instance lives beside the QApplication for the whole run.
class TApplication : public QObject
{
    Q_OBJECT

public:
    TApplication();
    ~TApplication() override;

    static TApplication &instance();

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // The icon of the reports, as the title is their title; a report made
    // before Qt has an application icon carries it too.
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }

    // Runs code that Qt called into. An error escaping it is reported here
    // and goes no further: no exception may cross a Qt frame.
    template<typename Code>
    bool runReported(Code &&code) noexcept
    {
        try {
            code();
            return true;
        } catch (const std::exception &error) {
            handleException(error);
            return false;
        }
    }

    void handleException(const std::exception &error) noexcept;

    // While reports are held (a drag, a step of an animation), a failure is
    // kept instead of shown, so that no modal box breaks off the gesture: the
    // latest failure replaces one kept before it, and forgetHeldReport drops
    // it once a later step succeeds. releaseReports ends the hold and shows
    // what is kept, if asked to, or drops it.
    void holdReports() { m_holding = true; }
    void forgetHeldReport() { m_held.reset(); }
    void releaseReports(bool showKept);
    bool holdsReports() const { return m_holding; }

    // The text a report shows for a message: a final "." is added unless
    // the message is empty or already ends in "." or a character below it.
    static QString reportText(const QString &message);

    // Reads a failure's whole message: the program's own failures may hold
    // NUL characters (a field's text), at which what() would stop. Unset,
    // the message is what() says.
    using MessageReader = std::function<QString(const std::exception &error)>;
    void setMessageReader(MessageReader reader) { m_messageReader = std::move(reader); }

    // Tests receive the reports here instead of a message box.
    using ErrorSink = std::function<void(const QString &caption, const QString &text)>;
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }
    ErrorSink errorSink() const { return m_errorSink; }

    QString decimalSeparator() const { return m_decimalSeparator; }
    // The regional settings the decimal separator comes from.
    QLocale numberLocale() const { return m_numberLocale; }

    bool openWebAddress(const QString &address) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readDecimalSeparator();
    void report(const QString &text);
    static void cancelMouseCapture();

    QString m_title;
    QIcon m_icon;
    QString m_decimalSeparator;
    QLocale m_numberLocale;
    ErrorSink m_errorSink;
    MessageReader m_messageReader;
    bool m_holding = false;
    std::optional<QString> m_held;
};

}
