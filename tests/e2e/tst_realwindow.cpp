// The real program in a real X server, looked at through screenshots and
// driven by real input events, as a user would.

#include "formmap.h"
#include "screenprobe.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"

#include "widgets/tcanvas.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

#include <QDir>
#include <QTabBar>

using e2e::XSession;

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor moneyGreen(192, 220, 192);
const QColor navy(0, 0, 128);
const QColor cyan(0, 255, 255);
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);
const QColor curveGreen(0, 128, 0);
const QColor blue(0, 0, 255);

constexpr int serverStartMs = 10000;
constexpr int windowShownMs = 20000;
constexpr int screenSettledMs = 10000;

bool found(const QString &tool)
{
    return !tool.isEmpty() && !tool.endsWith(QLatin1String("-NOTFOUND"));
}

}

class TestRealWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void windowOpensAsLaidOut();
    void drawingAreaShowsItsPicture();
    void gratingBarIsHatched();
    void fieldColours_data();
    void fieldColours();
    void logoIsDrawnTransparently();

    // From here on the chart page is shown.
    void clickingGraphiquesShowsTheChart();
    void chartCurves_data();
    void chartCurves();

private:
    static QString shotPath(const char *name);
    QRect screenRect(const QWidget &control) const { return m_map->onScreen(control); }
    bool reflectionPageShown(const QImage &shot) const;
    QPoint graphiquesTab() const;
    int curvePixels(const QImage &shot, QColor colour) const;

    std::unique_ptr<FormMap> m_map;
    std::unique_ptr<XSession> m_session;
    QRect m_windowRect;
    QImage m_reflection;
    QImage m_chart;
};

QString TestRealWindow::shotPath(const char *name)
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/%1.png").arg(QLatin1String(name));
}

void TestRealWindow::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY2(found(tools.xvfb) && found(tools.xdotool) && found(tools.import),
             "Xvfb, xdotool or ImageMagick's import was missing when the build was configured: "
             "install xvfb, xdotool and imagemagick (scripts/prepare does) and configure again");
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));

    m_map = std::make_unique<FormMap>();
    QVERIFY2(m_map->reports().reports().isEmpty(), qPrintable(m_map->reports().texts().join(QLatin1Char('\n'))));

    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS));
    QVERIFY2(m_session->start(serverStartMs), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM)), qPrintable(m_session->lastError()));
    const std::optional<QString> window = m_session->waitForWindow(QStringLiteral("^Talvin$"), windowShownMs);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    const std::optional<QRect> geometry = m_session->windowGeometry(*window);
    QVERIFY2(geometry, qPrintable(m_session->lastError()));
    m_windowRect = *geometry;
    m_map->setWindowOrigin(m_windowRect.topLeft());

    m_reflection = m_session->waitForScreen(
        shotPath("reflection"), [this](const QImage &shot) { return reflectionPageShown(shot); }, screenSettledMs);
    QVERIFY2(!m_reflection.isNull(), qPrintable(m_session->lastError()));
}

void TestRealWindow::cleanupTestCase()
{
    m_session.reset();
}

// Painted once the window is: a field of the first page has its colour.
bool TestRealWindow::reflectionPageShown(const QImage &shot) const
{
    return e2e::countNear(shot, screenRect(*m_map->form().lambb), cyan) > 0;
}

void TestRealWindow::windowOpensAsLaidOut()
{
    // Without a window manager nothing moves the window or adds a frame.
    QCOMPARE(m_windowRect, QRect(195, 113, 776, 470));
}

// The drawing area shows the picture the program drew into it, on a white
// ground, wherever no label or shape lies over it.
void TestRealWindow::drawingAreaShowsItsPicture()
{
    const widgets::TImage &pic = *m_map->form().pic;
    QVERIFY(pic.existingCanvas());
    const QImage picture = pic.existingCanvas()->bitmap().convertToFormat(QImage::Format_RGB32);
    const QRect area = screenRect(pic);
    QCOMPARE(area.size(), picture.size());

    // The children made after the drawing area lie over it.
    QList<QRect> over;
    const QObjectList &siblings = pic.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&pic) + 1; i < siblings.size(); ++i) {
        const auto *control = qobject_cast<const QWidget *>(siblings[i]);
        if (control && control->isVisible())
            over << screenRect(*control).adjusted(-2, -2, 2, 2);
    }
    const QList<QPoint> clear = e2e::grid(area, 1, over);
    QList<QPoint> wrong;
    for (const QPoint &at : clear) {
        if (m_reflection.pixel(at) != picture.pixel(at - area.topLeft()))
            wrong << at;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ from the picture: ").arg(wrong.size())
                                         + e2e::describe(m_reflection, wrong)));
    const qsizetype notWhite = e2e::pointsNotOf(m_reflection, clear, white).size();
    QVERIFY2(notWhite < clear.size() / 10, qPrintable(QStringLiteral("%1 of %2 pixels are not white")
                                                          .arg(notWhite)
                                                          .arg(clear.size())));
}

void TestRealWindow::gratingBarIsHatched()
{
    const QRect bar = screenRect(*m_map->form().talvin);
    const QList<QPoint> notBlack = e2e::pointsNotOf(m_reflection, e2e::outline(bar), black);
    QVERIFY2(notBlack.isEmpty(),
             qPrintable(QStringLiteral("outline not black: ") + e2e::describe(m_reflection, notBlack)));

    const QRect inside = bar.adjusted(1, 1, -1, -1);
    const int hatch = e2e::countNear(m_reflection, inside, navy);
    const int ground = e2e::countNear(m_reflection, inside, moneyGreen);
    QVERIFY2(hatch > 0 && ground > 0, qPrintable(QStringLiteral("navy %1, money green %2").arg(hatch).arg(ground)));
    QCOMPARE(hatch + ground, inside.width() * inside.height());

    const QList<int> lines = e2e::columnsOf(m_reflection, inside.center().y(), inside.left(), inside.right(), navy);
    QCOMPARE(lines.size(), (inside.width() + 7) / 8);
    for (qsizetype i = 1; i < lines.size(); ++i)
        QCOMPARE(lines[i] - lines[i - 1], 8);
}

void TestRealWindow::fieldColours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("blue wavelength on cyan") << QStringLiteral("lambb") << cyan;
    QTest::newRow("green wavelength on lime") << QStringLiteral("lambv") << lime;
    QTest::newRow("red wavelength on red") << QStringLiteral("lambr") << red;
}

void TestRealWindow::fieldColours()
{
    QFETCH(QString, field);
    QFETCH(QColor, colour);
    const QWidget *control = m_map->control(field);
    QVERIFY(control);
    // A 3 x 3 patch near the right end, clear of the left-aligned text.
    const QRect patch = m_map->onScreen(*control, QRect(control->width() - 9, control->height() / 2 - 1, 3, 3));
    const QList<QPoint> others = e2e::pointsNotOf(m_reflection, e2e::grid(patch, 1), colour);
    QVERIFY2(others.isEmpty(), qPrintable(e2e::describe(m_reflection, others)));
}

// Where the logo's bitmap has its clear colour (that of its bottom-left
// pixel, white) the group box shows; everywhere else the bitmap itself.
void TestRealWindow::logoIsDrawnTransparently()
{
    const widgets::TImage &logo = *m_map->form().Image1;
    QVERIFY(logo.existingCanvas());
    const QImage bitmap = logo.existingCanvas()->bitmap().convertToFormat(QImage::Format_RGB32);
    const QRgb clear = bitmap.pixel(0, bitmap.height() - 1);
    QCOMPARE(QColor(clear), white);

    const QRect area = screenRect(logo);
    QCOMPARE(area.size(), bitmap.size());
    // Just right of the logo, inside the group box.
    const QRgb groupBox = m_reflection.pixel(area.right() + 4, area.center().y());
    QVERIFY2(QColor(groupBox) != white, "the group box is white: transparency cannot be told from white");

    QList<QPoint> wrong;
    int shownThrough = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb expected = bitmap.pixel(x, y) == clear ? groupBox : bitmap.pixel(x, y);
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (m_reflection.pixel(at) != expected)
                wrong << at;
            shownThrough += expected == groupBox ? 1 : 0;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ: ").arg(wrong.size())
                                         + e2e::describe(m_reflection, wrong)));
    QVERIFY(shownThrough > 0 && shownThrough < bitmap.width() * bitmap.height());
    QCOMPARE(e2e::countNear(m_reflection, area, white), 0);
}

// The tab's place as the offscreen tab bar lays it out, checked against
// the captions on the screen; if they disagree, the caption seen wins.
QPoint TestRealWindow::graphiquesTab() const
{
    const QRect tab = m_map->tabOnScreen(1);
    const QList<int> captions = e2e::captionMiddles(m_reflection, screenRect(*m_map->form().PageControl1->tabBar()), 8);
    if (captions.size() == 3 && !tab.contains(captions[1], tab.center().y())) {
        qWarning("The offscreen tab bar does not match the screen: clicking the second caption seen, at x = %d",
                 captions[1]);
        return QPoint(captions[1], tab.center().y());
    }
    return tab.center();
}

int TestRealWindow::curvePixels(const QImage &shot, QColor colour) const
{
    // The curves are drawn antialiased: their edges blend into the ground.
    return e2e::countNear(shot, screenRect(*m_map->form().Chart1), colour, 40);
}

void TestRealWindow::clickingGraphiquesShowsTheChart()
{
    QCOMPARE(m_map->form().PageControl1->tabBar()->tabText(1), QStringLiteral("Graphiques"));
    QVERIFY2(m_session->click(graphiquesTab()), qPrintable(m_session->lastError()));

    m_chart = m_session->waitForScreen(
        shotPath("chart"),
        [this](const QImage &shot) {
            return !reflectionPageShown(shot) && curvePixels(shot, red) > 0 && curvePixels(shot, curveGreen) > 0
                && curvePixels(shot, blue) > 0;
        },
        screenSettledMs);
    QVERIFY2(!m_chart.isNull(), qPrintable(m_session->lastError()));

    const TForm1 &form = m_map->form();
    QCOMPARE(e2e::countNear(m_chart, screenRect(*form.talvin), moneyGreen), 0);
    QCOMPARE(e2e::countNear(m_chart, screenRect(*form.lambb), cyan), 0);
    QCOMPARE(e2e::countNear(m_chart, screenRect(*form.lambv), lime), 0);
    const QList<QPoint> drawingArea = e2e::grid(screenRect(*form.pic), 8);
    QVERIFY(e2e::pointsNotOf(m_chart, drawingArea, white).size() > drawingArea.size() / 2);
}

void TestRealWindow::chartCurves_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red curve") << red;
    QTest::newRow("green curve") << curveGreen;
    QTest::newRow("blue curve") << blue;
}

void TestRealWindow::chartCurves()
{
    QFETCH(QColor, colour);
    QVERIFY(!m_chart.isNull());
    const int pixels = curvePixels(m_chart, colour);
    QVERIFY2(pixels >= 100, qPrintable(QStringLiteral("%1 pixels of %2").arg(pixels).arg(colour.name())));
}

TALVIN_GUI_TEST_MAIN(TestRealWindow)

#include "tst_realwindow.moc"
