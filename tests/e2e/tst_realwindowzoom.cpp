// SPDX-License-Identifier: GPL-3.0-or-later
// The real program zoomed and shown full screen on a projector-sized screen,
// driven by its keys.
#include "formmap.h"
#include "screenprobe.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "widgets/tedit.h"
#include "widgets/timage.h"

#include <QDir>
#include <QTemporaryDir>

using e2e::XSession;

namespace {
const QColor cyan(0, 255, 255);
const QColor red(255, 0, 0);
constexpr int settledMs = 10000;
}

// Qt Test runs the slots in the order declared here, and they share one running program.
// initTestCase records the window's geometry, the drawing's pixels and the field's width at actual
// size; the later tests measure against these. Escape has something to undo only because the full
// screen test ran before it, so reordering the slots changes what they prove.
class TestRealWindowZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_session.reset(); }

    void fullScreenFillsTheScreen();
    void escapeRestoresTheWindow();
    void zoomInThenActualSizeRoundTrips();

private:
    static QString shotPath(const char *name) { return QStringLiteral(TALVIN_E2E_SHOTS "/zoom-%1.png").arg(QLatin1String(name)); }
    bool windowBecomes(const QRect &geometry);
    QRect cyanBox(const QImage &shot) const;

    // Declared before the session, so it is destroyed after it: the folder is removed only when
    // the test object goes.
    QTemporaryDir m_config;
    std::unique_ptr<FormMap> m_map;
    std::unique_ptr<XSession> m_session;
    QString m_windowId;
    QRect m_windowRect;
    // The drawing's pixels at actual size, the reference both return trips must equal exactly.
    QImage m_drawing;
    QRect m_field;
};

void TestRealWindowZoom::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import));
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));
    m_map = std::make_unique<FormMap>();
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS), QSize(1920, 1080));
    // A settings folder of its own: the zoom it remembers is nobody's.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"), environment);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_windowId = window->id;
    m_windowRect = window->geometry;
    // The origin comes first, since the rectangle taken from the map below is used as screen
    // coordinates.
    m_map->setWindowOrigin(m_windowRect.topLeft());
    const QRect drawing = m_map->onScreen(*m_map->form().pic);
    const QImage shot = m_session->waitForScreen(
        shotPath("actual"), [&](const QImage &taken) { return checks::countNear(taken, drawing, red) > 0; }, settledMs);
    m_drawing = shot.copy(drawing);
    m_field = cyanBox(shot);
    // Also catches a null shot, whose box is empty and has width 0. The width is the divisor of
    // the full screen scale later.
    QVERIFY(m_field.width() > 40);
    QVERIFY(m_session->focusWindow(m_windowId));
}

// Polls every 100 ms until position and size both match exactly. A geometry that could not be read
// is an empty optional, which equals no rectangle, so polling simply goes on.
bool TestRealWindowZoom::windowBecomes(const QRect &geometry)
{
    QDeadlineTimer deadline(settledMs);
    while (!deadline.hasExpired()) {
        if (m_session->windowGeometry(m_windowId) == geometry)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The wavelength field painted cyan, the first of the screen.
QRect TestRealWindowZoom::cyanBox(const QImage &shot) const
{
    // Starts null, and uniting a null rectangle with another gives the other. Every exactly cyan
    // pixel then widens it: pixels at (10, 5) and (60, 20) give a box 51 wide and 16 high.
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)) == cyan)
                box |= QRect(x, y, 1, 1);
    return box;
}

void TestRealWindowZoom::fullScreenFillsTheScreen()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("F11")}));
    QVERIFY2(windowBecomes(QRect(QPoint(0, 0), QSize(1920, 1080))), "the window did not fill the screen");
    const QImage shot = m_session->waitForScreen(
        shotPath("fullscreen"), [](const QImage &) { return true; }, settledMs);
    // A field 50 pixels wide at actual size and 110 now gives 2.2. The upper bound lies below 1920
    // / 776, about 2.47, so a zoom fitted to the width alone would fail.
    const qreal scale = qreal(cyanBox(shot).width()) / m_field.width();
    QVERIFY2(scale > 2.1 && scale < 2.4, qPrintable(QString::number(scale)));
    // Crisp: the red ray is drawn at the screen's resolution, so it is about
    // as many pixels wide as the scale, its edges blended.
    int blended = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel(shot.pixel(x, y));
            // Red mixed with white keeps red at 255 while green and blue rise together: half of
            // each gives about (255, 128, 128), which counts. Pure red and pure white do not.
            blended += pixel.red() == 255 && pixel.green() > 64 && pixel.green() < 192 && pixel.blue() > 64 ? 1 : 0;
        }
    QVERIFY2(blended > 100, qPrintable(QString::number(blended)));
    // The rest of the screen is the page's white: the corner below the menu.
    QCOMPARE(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), QColor(Qt::white));
}

void TestRealWindowZoom::escapeRestoresTheWindow()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("Escape")}));
    QVERIFY2(windowBecomes(m_windowRect), "the window did not come back");
    const QRect drawing = m_map->onScreen(*m_map->form().pic);
    const QImage shot = m_session->waitForScreen(
        shotPath("restored"), [&](const QImage &taken) { return taken.copy(drawing) == m_drawing; }, settledMs);
    // The wait only gives the drawing time to repaint; this comparison decides.
    QCOMPARE(shot.copy(drawing), m_drawing);
}

void TestRealWindowZoom::zoomInThenActualSizeRoundTrips()
{
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+equal")}));
    QDeadlineTimer deadline(settledMs);
    // Ends at the first geometry that differs, or at the deadline. An unreadable geometry also
    // differs, and the check below then fails on the empty optional.
    while (!deadline.hasExpired() && m_session->windowGeometry(m_windowId) == m_windowRect)
        QTest::qWait(100);
    const std::optional<QRect> zoomed = m_session->windowGeometry(m_windowId);
    // 776 * 1.1 is 853.6, rounded to 854. A window that never changed is still 776 wide and fails
    // here.
    QVERIFY(zoomed && zoomed->width() == qRound(776 * 1.1));
    QVERIFY(m_session->pressKeys({QStringLiteral("ctrl+0")}));
    QVERIFY2(windowBecomes(m_windowRect), "the window did not come back to its size");
    const QRect drawing = m_map->onScreen(*m_map->form().pic);
    const QImage shot = m_session->waitForScreen(
        shotPath("roundtrip"), [&](const QImage &taken) { return taken.copy(drawing) == m_drawing; }, settledMs);
    QCOMPARE(shot.copy(drawing), m_drawing);
}

TALVIN_GUI_TEST_MAIN(TestRealWindowZoom)

#include "tst_realwindowzoom.moc"
