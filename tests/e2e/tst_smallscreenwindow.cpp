// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a window manager (openbox) on a netbook's
// 1024 x 600 screen: the window's whole frame, as the window manager drew
// it, lies on the screen at 100 % and once zoomed to 150 %.
#include "xsession.h"

#include "tests/support/guitestmain.h"

#include <QDeadlineTimer>
#include <QDir>

using e2e::XSession;

namespace {
constexpr int settledMs = 10000;
const QSize screen(1024, 600);

QString shown(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}

class TestSmallScreenWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_session.reset(); }

    void frameLiesOnTheScreen();
    void zoomedFrameLiesOnTheScreen();

private:
    // The window's frame once it has stayed the same for a while, or the
    // last one seen.
    QRect settledFrame();
    std::optional<QRect> frame();

    std::unique_ptr<XSession> m_session;
    QString m_windowId;
};

void TestSmallScreenWindow::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import));
    for (const char *tool : {TALVIN_XPROP, TALVIN_XWININFO, TALVIN_OPENBOX})
        QVERIFY2(XSession::found(QLatin1String(tool)), tool);
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));
    // A settings folder of its own: no zoom remembered.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/program");
    QVERIFY(QDir(config).removeRecursively() && QDir().mkpath(config));
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS), screen);
    QVERIFY2(m_session->start(XSession::serverStartMs), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->startWindowManager(QStringLiteral(TALVIN_OPENBOX), QStringLiteral(TALVIN_XPROP),
                                           XSession::windowShownMs),
             qPrintable(m_session->lastError()));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM), {}, environment), qPrintable(m_session->lastError()));
    const std::optional<QString> id = m_session->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(id, qPrintable(m_session->lastError()));
    m_windowId = *id;
    QVERIFY(m_session->focusWindow(m_windowId));
}

std::optional<QRect> TestSmallScreenWindow::frame()
{
    return m_session->windowFrame(QStringLiteral(TALVIN_XWININFO), QStringLiteral(TALVIN_XPROP), m_windowId);
}

QRect TestSmallScreenWindow::settledFrame()
{
    return m_session->settledFrame(QStringLiteral(TALVIN_XWININFO), QStringLiteral(TALVIN_XPROP), m_windowId,
                                   settledMs);
}

void TestSmallScreenWindow::frameLiesOnTheScreen()
{
    const QRect framed = settledFrame();
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(framed), qPrintable(shown(framed)));
    // The window manager did draw a frame: a title bar above the window.
    const std::optional<QRect> window = m_session->clientGeometry(QStringLiteral(TALVIN_XWININFO), m_windowId);
    QVERIFY(window && window->top() > framed.top() && window->width() == 776);
}

// 150 % would be 1164 wide: the window stops at the screen, frame included.
void TestSmallScreenWindow::zoomedFrameLiesOnTheScreen()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+equal"), QStringLiteral("ctrl+equal"),
                                  QStringLiteral("ctrl+equal")}));
    const QDeadlineTimer deadline(settledMs);
    while (!deadline.hasExpired() && frame().value_or(QRect()).width() < 1000)
        QTest::qWait(50);
    const QRect framed = settledFrame();
    QVERIFY2(framed.width() >= 1000, qPrintable(shown(framed)));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(framed), qPrintable(shown(framed)));
}

TALVIN_GUI_TEST_MAIN(TestSmallScreenWindow)

#include "tst_smallscreenwindow.moc"
