// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a window manager (openbox): a remembered zoom
// larger than the screen, full screen as the window manager's state, a
// projector's screen size taken while in it, and the zoom keys there.
#include "xsession.h"

#include "tests/support/guitestmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>

using e2e::XSession;

namespace {
// The colour that fieldWidth looks for in the screenshots.
const QColor cyan(0, 255, 255);
constexpr int settledMs = 10000;
const QString fullScreenState = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
// The size the tests work on; initTestCase starts the server larger and brings it down to this
// one.
const QSize screen(1024, 768);
}

// The tests are steps of one story on one running program, and Qt Test runs them in the order they
// are declared. The first checks the opened window, the next enters full screen and measures the
// field there, two more rely on that state and measure, the fifth leaves it, and the last quits
// the program and reads its settings. A step moved or run alone lacks the state it starts from.
class TestWindowManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_session.reset(); }

    void rememberedZoomIsLoweredToFit();
    void fullScreenIsTheWindowManagers();
    void fullScreenFollowsTheScreenSize();
    void zoomKeysZoomTheFittedView();
    void escapeGivesBackTheWindow();
    void fullScreenZoomIsNotRemembered();

private:
    static QString shotPath(const QString &name) { return QStringLiteral(TALVIN_E2E_SHOTS "/wm-%1.png").arg(name); }
    QString settingsPath() const { return m_config + QStringLiteral("/Talvin/Talvin.conf"); }
    // Polls until the client area, without its frame, is exactly this rectangle; false after
    // settledMs.
    bool windowBecomes(const QRect &geometry);
    bool fullScreenBecomes(bool fullScreen);
    // The width of the wavelength field, painted cyan, once the screen has
    // settled with a width that shown accepts.
    int fieldWidth(const QString &name, const std::function<bool(int)> &shown);

    QString m_config;
    std::unique_ptr<XSession> m_session;
    QString m_windowId;
    // The client area as the program opened it; leaving full screen must give back exactly this
    // rectangle.
    QRect m_window;
    // The field's width in pixels in the opened window, at the lowered zoom of 125 %.
    int m_windowField = 0;
    // The field's width in pixels when the content is fitted to the full 1024 x 768 screen,
    // measured by fullScreenIsTheWindowManagers and compared with by the tests after it.
    int m_fitField = 0;
};

void TestWindowManager::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import));
    for (const char *tool : {TALVIN_XPROP, TALVIN_XWININFO, TALVIN_XRANDR, TALVIN_OPENBOX})
        QVERIFY2(XSession::found(QLatin1String(tool)), tool);
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));
    // The program's settings in the build tree, beside the test's own, with
    // a zoom remembered from a larger screen.
    m_config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/program");
    // What an earlier run of the test left behind goes first. The Talvin subfolder is made here
    // because QFile creates no folders when it opens the settings for writing.
    QVERIFY(QDir(m_config).removeRecursively() && QDir().mkpath(m_config + QStringLiteral("/Talvin")));
    QFile settings(settingsPath());
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("[window]\nzoom=400\n") > 0);
    // Closing flushes the text to the disk before the program is launched and reads it.
    settings.close();

    // Started larger, so that the screen can grow back after a projector's size.
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS), QSize(1920, 1080));
    QVERIFY2(m_session->start(XSession::serverStartMs), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->startWindowManager(QStringLiteral(TALVIN_OPENBOX), QStringLiteral(TALVIN_XPROP),
                                                  XSession::windowShownMs),
             qPrintable(m_session->lastError()));
    // Done before the launch, so that the program already finds the small screen when it decides
    // how far the remembered zoom must come down.
    QVERIFY2(m_session->setScreenSize(QStringLiteral(TALVIN_XRANDR), screen), qPrintable(m_session->lastError()));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM), {}, environment), qPrintable(m_session->lastError()));
    const std::optional<QString> id = m_session->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(id, qPrintable(m_session->lastError()));
    m_windowId = *id;
    const std::optional<QRect> window = m_session->clientGeometry(QStringLiteral(TALVIN_XWININFO), m_windowId);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_window = *window;
    // Any cyan at all is accepted here: there is no earlier width to compare with yet, and this
    // one becomes the measure for the others.
    m_windowField = fieldWidth(QStringLiteral("window"), [](int width) { return width > 0; });
    // The keys that the tests press go to the window that has the focus.
    QVERIFY(m_session->focusWindow(m_windowId));
}

bool TestWindowManager::windowBecomes(const QRect &geometry)
{
    const QDeadlineTimer deadline(settledMs);
    while (!deadline.hasExpired()) {
        // A query that fails gives an empty optional, which equals no rectangle, so it counts as
        // "not yet" and is made again.
        if (m_session->clientGeometry(QStringLiteral(TALVIN_XWININFO), m_windowId) == geometry)
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool TestWindowManager::fullScreenBecomes(bool fullScreen)
{
    const QDeadlineTimer deadline(settledMs);
    while (!deadline.hasExpired()) {
        const std::optional<QStringList> state =
            m_session->windowAtoms(QStringLiteral(TALVIN_XPROP), m_windowId, QStringLiteral("_NET_WM_STATE"));
        // An unreadable state is polled again, whichever way the caller asks. A window without the
        // property gives an empty list, which does count as not being in full screen.
        if (state && state->contains(fullScreenState) == fullScreen)
            return true;
        QTest::qWait(50);
    }
    return false;
}

int TestWindowManager::fieldWidth(const QString &name, const std::function<bool(int)> &shown)
{
    // Grows a box around each cyan pixel on the screen: cyan from x = 100 to x = 139 gives 40,
    // none gives 0. Anything else painted in the same cyan would widen the box.
    const auto width = [](const QImage &shot) {
        QRect box;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == cyan)
                    box |= QRect(x, y, 1, 1);
        return box.width();
    };
    // When the time runs out this is the width on the last screenshot, accepted or not, and 0 if
    // no screenshot could be taken. The callers therefore test the returned value again.
    return width(m_session->waitForScreen(
        shotPath(name), [&](const QImage &shot) { return shown(width(shot)); }, settledMs));
}

// 400 % is 3104 pixels wide; 125 % is the largest step whose window and
// frame fit 1024 x 768.
void TestWindowManager::rememberedZoomIsLoweredToFit()
{
    // 776 pixels at 100 %, times 1.25.
    QCOMPARE(m_window.width(), 970);
    const std::optional<std::vector<quint32>> extents =
        m_session->windowNumbers(QStringLiteral(TALVIN_XPROP), m_windowId, QStringLiteral("_NET_FRAME_EXTENTS"));
    QVERIFY2(extents && extents->size() == 4, qPrintable(m_session->lastError()));
    // The property lists left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom: hence the indices 0, 2, 1, 3. With extents 1, 1, 20, 5 the frame is 972 wide and 25
    // higher than the window.
    const QRect frame = m_window.adjusted(-int((*extents)[0]), -int((*extents)[2]), int((*extents)[1]),
                                          int((*extents)[3]));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame),
             qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
}

// Fitted to 1024 wide, the content is 1024 / 776 times its size at 100 %.
void TestWindowManager::fullScreenIsTheWindowManagers()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("F11")}));
    // The state and the geometry are checked apart: a window merely sized to the screen would pass
    // the second check but not this one.
    QVERIFY2(fullScreenBecomes(true), "no full-screen state");
    QVERIFY2(windowBecomes(QRect(QPoint(0, 0), screen)), "the window does not cover the screen");
    // Dividing by 1.25 brings the field back to 100 %, and 1024 / 776 fits it to the screen. A
    // field of 100 pixels in the window is expected at about 105.6.
    const qreal expected = m_windowField * (1024.0 / 776) / 1.25;
    // The 5 % leave room for rounding, yet not for an unchanged view: the old width is only 1.25 *
    // 776 / 1024 = 0.947 of the expected one, just below the 0.95 accepted.
    m_fitField = fieldWidth(QStringLiteral("fullscreen"),
                            [&](int width) { return std::abs(width - expected) <= 0.05 * expected; });
    QVERIFY2(std::abs(m_fitField - expected) <= 0.05 * expected, qPrintable(QString::number(m_fitField)));
}

void TestWindowManager::fullScreenFollowsTheScreenSize()
{
    const QString xrandr = QStringLiteral(TALVIN_XRANDR);
    QVERIFY2(m_session->setScreenSize(xrandr, QSize(800, 600)), qPrintable(m_session->lastError()));
    QVERIFY2(windowBecomes(QRect(0, 0, 800, 600)), "the window did not follow the smaller screen");
    // The width sets the fit on both screens, which have the same 4:3 shape: a field of 100 pixels
    // becomes about 78.
    const qreal expected = m_fitField * 800.0 / 1024;
    const int field = fieldWidth(QStringLiteral("projector"),
                                 [&](int width) { return std::abs(width - expected) <= 0.05 * expected; });
    QVERIFY2(std::abs(field - expected) <= 0.05 * expected, qPrintable(QString::number(field)));
    QVERIFY2(m_session->setScreenSize(xrandr, screen), qPrintable(m_session->lastError()));
    QVERIFY2(windowBecomes(QRect(QPoint(0, 0), screen)), "the window did not follow the screen back");
    // Covering the screen is not enough; the window must still be in the window manager's
    // full-screen state after both changes of size.
    QVERIFY(fullScreenBecomes(true));
    // Exact this time, without the 5 %: the same screen has to give the same fit again.
    QCOMPARE(fieldWidth(QStringLiteral("screenback"), [&](int width) { return width == m_fitField; }), m_fitField);
}

// Out of the fit and back, never beyond it, where nothing would be seen.
void TestWindowManager::zoomKeysZoomTheFittedView()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+minus")}));
    const int smaller = fieldWidth(QStringLiteral("zoomout"), [&](int width) { return width < m_fitField; });
    // One step must be visible but small: a fitted field of 100 pixels has to end up between 85
    // and 100.
    QVERIFY2(smaller < m_fitField && smaller > 0.85 * m_fitField, qPrintable(QString::number(smaller)));
    // The view is one step out already, so this goes a second step out before Ctrl+0, which must
    // return to the fit from there in one go.
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+0")}));
    QCOMPARE(fieldWidth(QStringLiteral("fitagain"), [&](int width) { return width == m_fitField; }), m_fitField);
    // One step out and two in: the first brings back the fit and the second must change nothing.
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+equal"),
                                  QStringLiteral("ctrl+equal")}));
    QCOMPARE(fieldWidth(QStringLiteral("zoomin"), [&](int width) { return width == m_fitField; }), m_fitField);
    // The keys zoom the content only; the window itself still covers the screen.
    QVERIFY(windowBecomes(QRect(QPoint(0, 0), screen)));
}

void TestWindowManager::escapeGivesBackTheWindow()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("Escape")}));
    QVERIFY2(fullScreenBecomes(false), "still in the full-screen state");
    // Zooming and two changes of screen size lie between, and still the place and the size must be
    // those of the start, to the pixel.
    QVERIFY2(windowBecomes(m_window), "the window did not come back to its place and size");
    QCOMPARE(fieldWidth(QStringLiteral("restored"), [&](int width) { return width == m_windowField; }),
             m_windowField);
}

// The zoom lowered to fit and a zoom key pressed in full screen are not the
// window's zoom the user chose: what was remembered stays.
void TestWindowManager::fullScreenZoomIsNotRemembered()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("F11")}));
    QVERIFY(fullScreenBecomes(true));
    // The zoom key comes while still in full screen and F11 leaves it afterwards; the other way
    // round, the key would change the window's own zoom, which may be remembered.
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+minus"), QStringLiteral("F11")}));
    QVERIFY(fullScreenBecomes(false));
    QVERIFY2(windowBecomes(m_window), "F11 did not give back the window");
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+q")}));
    // The settings are read only once the program has ended, so that whatever it writes on
    // quitting is in the file.
    QVERIFY2(m_session->waitForEnd(QStringLiteral(TALVIN_PROGRAM), settledMs), qPrintable(m_session->lastError()));
    const QSettings remembered(settingsPath(), QSettings::IniFormat);
    // Still the 400 written by initTestCase, although the window never opened larger than 125 %.
    QCOMPARE(remembered.value(QStringLiteral("window/zoom")).toInt(), 400);
}

TALVIN_GUI_TEST_MAIN(TestWindowManager)

#include "tst_windowmanager.moc"
