// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a window manager (openbox): moved by the window
// manager and quit, it opens where it was left, frame and all; a place
// remembered from a larger screen opens on a smaller one, and stays the
// remembered one.
#include "xsession.h"

#include "tests/support/guitestmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>

using e2e::XSession;

namespace {
constexpr int settledMs = 10000;
constexpr int quitMs = 10000;
const QSize screen(1024, 768);
// Smaller than the remembered place below in both directions, yet large enough for the remembered
// size with a frame around it.
const QSize smallScreen(800, 600);

// Written like "130,90 700 x 480", for the messages and for comparing two frames as readable text.
QString shown(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}

// The server and the window manager serve both tests, while each test launches and quits the
// program itself. The order counts: the second test leaves the screen at 800 x 600, and the first
// one needs the larger screen for the place it moves the window to.
class TestWindowPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_session.reset(); }

    void movedWindowOpensWhereItWasLeft();
    void placeFromALargerScreenOpensOnTheSmaller();

private:
    QString settingsFile() const { return m_config + QStringLiteral("/Talvin/Talvin.conf"); }
    void launch();
    void quit();
    std::optional<QRect> frame();
    // The window's frame once it has stayed the same for a while.
    QRect settledFrame();

    std::unique_ptr<XSession> m_session;
    QString m_config;
    QString m_windowId;
};

void TestWindowPlace::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    // No screenshot is taken here, so the import tool is not asked for.
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool));
    for (const char *tool : {TALVIN_XPROP, TALVIN_XWININFO, TALVIN_XRANDR, TALVIN_OPENBOX})
        QVERIFY2(XSession::found(QLatin1String(tool)), tool);
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));
    m_config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/program");
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS), screen);
    QVERIFY2(m_session->start(XSession::serverStartMs), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->startWindowManager(QStringLiteral(TALVIN_OPENBOX), QStringLiteral(TALVIN_XPROP),
                                           XSession::windowShownMs),
             qPrintable(m_session->lastError()));
}

// Run before each test, so that a place stored by one is not found by the other. The subfolder is
// needed by the test that writes the settings itself, as QFile makes no folders.
void TestWindowPlace::init()
{
    QVERIFY(QDir(m_config).removeRecursively() && QDir().mkpath(m_config + QStringLiteral("/Talvin")));
}

void TestWindowPlace::launch()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM), {}, environment), qPrintable(m_session->lastError()));
    const std::optional<QString> id = m_session->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(id, qPrintable(m_session->lastError()));
    // Each launch is a new window with a new id, so the old one is replaced before anything else
    // uses it.
    m_windowId = *id;
    QVERIFY(m_session->focusWindow(m_windowId));
}

void TestWindowPlace::quit()
{
    QVERIFY(m_session->focusWindow(m_windowId));
    QVERIFY2(m_session->pressKeys({QStringLiteral("ctrl+q")}), qPrintable(m_session->lastError()));
    // Waits for this program alone, since the window manager goes on running. After it, the
    // settings file is as the program left it.
    QVERIFY2(m_session->waitForEnd(QStringLiteral(TALVIN_PROGRAM), quitMs), qPrintable(m_session->lastError()));
}

std::optional<QRect> TestWindowPlace::frame()
{
    return m_session->windowFrame(QStringLiteral(TALVIN_XWININFO), QStringLiteral(TALVIN_XPROP), m_windowId);
}

// Needed after each launch or move, because the window manager may still be placing the window
// when it first shows.
QRect TestWindowPlace::settledFrame()
{
    return m_session->settledFrame(QStringLiteral(TALVIN_XWININFO), QStringLiteral(TALVIN_XPROP), m_windowId,
                                   settledMs);
}

void TestWindowPlace::movedWindowOpensWhereItWasLeft()
{
    launch();
    const QRect opened = settledFrame();
    // The size is that of the client area, and where the frame lands is the window manager's
    // matter. The test therefore compares with the frame measured afterwards, not with these
    // numbers.
    QVERIFY2(m_session->placeWindow(m_windowId, QRect(130, 90, 700, 480)), qPrintable(m_session->lastError()));
    const QRect left = settledFrame();
    // Without a real change the test would prove nothing: a program that remembers no place would
    // open at the same default place twice.
    QVERIFY2(left != opened, qPrintable(shown(left)));
    quit();
    QVERIFY(QSettings(settingsFile(), QSettings::IniFormat).contains(QStringLiteral("window/place")));

    launch();
    const QRect reopened = settledFrame();
    // Compared as text, so that a failure prints both rectangles in full.
    QCOMPARE(shown(reopened), shown(left));
    quit();
}

// The frame lies on the smaller screen, the window's size kept; the file
// keeps the place the user left on the larger one.
void TestWindowPlace::placeFromALargerScreenOpensOnTheSmaller()
{
    // The form in which QSettings stores a QRect: x, y, width, height. The right edge at 500 + 700
    // = 1200 and the lower one at 300 + 450 = 750 lie outside 800 x 600, so the window has to be
    // moved to fit.
    const QByteArray remembered("[window]\nplace=@Rect(500 300 700 450)\n");
    {
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(remembered) == remembered.size());
    }
    // Changed while the program is not running, so that it meets the small screen at its start
    // rather than as a change.
    QVERIFY2(m_session->setScreenSize(QStringLiteral(TALVIN_XRANDR), smallScreen), qPrintable(m_session->lastError()));
    launch();
    const QRect framed = settledFrame();
    QVERIFY2(QRect(QPoint(0, 0), smallScreen).contains(framed), qPrintable(shown(framed)));
    const std::optional<QRect> window = m_session->clientGeometry(QStringLiteral(TALVIN_XWININFO), m_windowId);
    QVERIFY(window);
    // Only the place may give way: 700 x 450 fits the small screen, with 100 and 150 pixels to
    // spare for the frame.
    QCOMPARE(window->size(), QSize(700, 450));
    quit();
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Byte for byte: opening and quitting on the smaller screen must neither replace the place nor
    // add another setting.
    QCOMPARE(settings.readAll(), remembered);
}

TALVIN_GUI_TEST_MAIN(TestWindowPlace)

#include "tst_windowplace.moc"
