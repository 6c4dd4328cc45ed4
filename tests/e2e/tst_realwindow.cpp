// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, looked at through screenshots and
// driven by real input events, as a user would.

#include "formmap.h"
#include "imagecompare.h"
#include "screenprobe.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "widgets/tcanvas.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tupdown.h"

#include <QApplication>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QToolButton>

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

constexpr int screenSettledMs = 10000;
// A step's whole effect is drawn within milliseconds; this bounds a mismatch.
constexpr int stepSettledMs = 4000;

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

    // From here on a user works the program, one step after the other. Each
    // step is done again on a second offscreen window, the oracle, through
    // its controls; the screen must then show what the oracle paints.
    void backToTheReflectionPage();
    void typedAngleRedrawsTheDiagram();
    void spinArrowStepsTheAngle();
    void upKeyStepsTheAngle();
    void dispersionRetitlesTheRays();
    void enterInAWavelengthComputes();
    void transmissionPageDrawsItsDiagram();
    void chartFollowsTheDispersion();

private:
    static QString shotPath(const char *name);
    static QString expectedPath(const char *step);
    static QString differencePath(const char *step);
    QRect screenRect(const QWidget &control) const { return m_map->onScreen(control); }
    bool reflectionPageShown(const QImage &shot) const;
    QPoint tabCentre(int index) const;
    int curvePixels(const QImage &shot, QColor colour) const;

    TForm1 &oracle() const { return m_oracle->form(); }
    bool clickAndLeave(QPoint screenPoint);
    QString screenShowsOracle(const char *step);
    QString labelsShowOracle(const char *step) const;
    QString reflectionShowsOracle(const char *step);
    QString saveMismatch(const char *step, const QImage &expected, const e2e::Comparison &comparison) const;

    std::unique_ptr<FormMap> m_map;
    std::unique_ptr<XSession> m_session;
    QString m_windowId;
    QRect m_windowRect;
    QImage m_reflection;
    QImage m_chart;

    std::unique_ptr<FormMap> m_oracle;
    // The oracle's picture and the screenshot of the last step that was compared.
    QImage m_expected;
    QImage m_shot;
};

QString TestRealWindow::shotPath(const char *name)
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/%1.png").arg(QLatin1String(name));
}

void TestRealWindow::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY2(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import),
             "Xvfb, xdotool or ImageMagick's import was missing when the build was configured: "
             "install xvfb, xdotool and imagemagick (scripts/prepare does) and configure again");
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));

    m_map = std::make_unique<FormMap>();
    QVERIFY2(m_map->reports().reports().isEmpty(), qPrintable(m_map->reports().texts().join(QLatin1Char('\n'))));

    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS));
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"));
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_windowId = window->id;
    m_windowRect = window->geometry;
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
    return checks::countNear(shot, screenRect(*m_map->form().lambb), cyan) > 0;
}

void TestRealWindow::windowOpensAsLaidOut()
{
    // Without a window manager nothing moves the window or adds a frame.
    // The menu bar stands above the page control, which keeps its size.
    QCOMPARE(m_windowRect, QRect(195, 113, 776, 470 + m_map->form().MainMenu1->height()));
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
    const int hatch = checks::countNear(m_reflection, inside, navy);
    const int ground = checks::countNear(m_reflection, inside, moneyGreen);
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
    QCOMPARE(checks::countNear(m_reflection, area, white), 0);
}

// The tab's place as the offscreen tab bar lays it out, checked against
// the captions on the screen; if they disagree, the caption seen wins.
QPoint TestRealWindow::tabCentre(int index) const
{
    const QRect tab = m_map->tabOnScreen(index);
    const QList<int> captions = e2e::captionMiddles(m_reflection, screenRect(*m_map->form().PageControl1->tabBar()), 8);
    if (captions.size() == 3 && !tab.contains(captions[index], tab.center().y())) {
        qWarning("The offscreen tab bar does not match the screen: clicking caption %d seen, at x = %d", index + 1,
                 int(captions[index]));
        return QPoint(captions[index], tab.center().y());
    }
    return tab.center();
}

int TestRealWindow::curvePixels(const QImage &shot, QColor colour) const
{
    // The curves are drawn antialiased: their edges blend into the ground.
    return checks::countNear(shot, screenRect(*m_map->form().Chart1), colour, 40);
}

void TestRealWindow::clickingGraphiquesShowsTheChart()
{
    QCOMPARE(m_map->form().PageControl1->tabBar()->tabText(1), QStringLiteral("Graphiques"));
    QVERIFY2(m_session->click(tabCentre(1)), qPrintable(m_session->lastError()));

    m_chart = m_session->waitForScreen(
        shotPath("chart"),
        [this](const QImage &shot) {
            return !reflectionPageShown(shot) && curvePixels(shot, red) > 0 && curvePixels(shot, curveGreen) > 0
                && curvePixels(shot, blue) > 0;
        },
        screenSettledMs);
    QVERIFY2(!m_chart.isNull(), qPrintable(m_session->lastError()));

    const TForm1 &form = m_map->form();
    QCOMPARE(checks::countNear(m_chart, screenRect(*form.talvin), moneyGreen), 0);
    QCOMPARE(checks::countNear(m_chart, screenRect(*form.lambb), cyan), 0);
    QCOMPARE(checks::countNear(m_chart, screenRect(*form.lambv), lime), 0);
    // The chart's grey shading lies where the drawing's white was, at the
    // top of the chart, above its white plot area.
    QRect shading = screenRect(*form.Chart1);
    shading.setHeight(10);
    const QList<QPoint> drawingArea = e2e::grid(shading, 4);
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

// The pointer is then taken off the window, so that no control is drawn
// hovered over: the oracle's never are.
bool TestRealWindow::clickAndLeave(QPoint screenPoint)
{
    return m_session->click(screenPoint) && m_session->movePointer(QPoint(0, 0));
}

QString TestRealWindow::expectedPath(const char *step)
{
    return shotPath(qPrintable(QLatin1String(step) + QStringLiteral("-expected")));
}

QString TestRealWindow::differencePath(const char *step)
{
    return shotPath(qPrintable(QLatin1String(step) + QStringLiteral("-diff")));
}

QString TestRealWindow::saveMismatch(const char *step, const QImage &expected,
                                     const e2e::Comparison &comparison) const
{
    const QString name = QLatin1String(step);
    const QString expectedPath = TestRealWindow::expectedPath(step);
    const QString differencePath = TestRealWindow::differencePath(step);
    expected.save(expectedPath);
    if (!comparison.difference.isNull())
        comparison.difference.save(differencePath);
    return QStringLiteral("%1: %2 (the oracle's picture is %3, the differences %4)")
        .arg(name, comparison.describe(), expectedPath, differencePath);
}

// Waits until the window on the screen shows what the oracle paints, or the
// step's time is up, then compares the two; empty when they agree.
QString TestRealWindow::screenShowsOracle(const char *step)
{
    // Those of an earlier run would be taken for this run's.
    QFile::remove(expectedPath(step));
    QFile::remove(differencePath(step));
    TForm1 &form = oracle();
    // The chart redraws itself from the event loop.
    QCoreApplication::processEvents();
    m_expected = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = m_oracle->onScreen(form);
    // A focused field's text cursor blinks, seldom in step with the oracle's.
    QList<QRect> ignored;
    if (const auto *field = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
        field && field->window() == &form)
        ignored << m_oracle->onScreen(*field);
    const auto against = [&](const QImage &shot) { return e2e::compare(shot, area, m_expected, 0, ignored); };
    m_shot = m_session->waitForScreen(
        shotPath(step), [&](const QImage &shot) { return against(shot).matches(); }, stepSettledMs);
    if (m_shot.isNull())
        return m_session->lastError();
    const e2e::Comparison comparison = against(m_shot);
    return comparison.matches() ? QString() : saveMismatch(step, m_expected, comparison);
}

// The ray labels, each on its own, so that a label out of place is named.
QString TestRealWindow::labelsShowOracle(const char *step) const
{
    const TForm1 &form = oracle();
    const QPoint formOnScreen = m_oracle->onScreen(form).topLeft();
    QStringList wrong;
    for (const widgets::TLabel *label : {form.etikincident, form.etikbleu, form.etikvert, form.etikrouge}) {
        // Only what the page shows of it: a label may reach past the page's edge.
        const QRect shown = label->geometry() & label->parentWidget()->rect();
        if (shown.isEmpty())
            continue;
        const QRect area = m_oracle->onScreen(*label->parentWidget(), shown);
        const e2e::Comparison comparison =
            e2e::compare(m_shot, area, m_expected.copy(area.translated(-formOnScreen)));
        if (!comparison.matches()) {
            wrong << QStringLiteral("%1: %2 \"%3\" at (%4,%5) on its page: %6")
                         .arg(QLatin1String(step), label->objectName(), label->caption())
                         .arg(label->x())
                         .arg(label->y())
                         .arg(comparison.describe());
        }
    }
    return wrong.join(QLatin1Char('\n'));
}

// The labels named first, the whole window after.
QString TestRealWindow::reflectionShowsOracle(const char *step)
{
    const QString window = screenShowsOracle(step);
    const QString labels = labelsShowOracle(step);
    return labels.isEmpty() ? window : labels + QLatin1Char('\n') + window;
}

void TestRealWindow::backToTheReflectionPage()
{
    m_oracle = std::make_unique<FormMap>();
    QVERIFY2(m_oracle->reports().reports().isEmpty(),
             qPrintable(m_oracle->reports().texts().join(QLatin1Char('\n'))));
    m_oracle->setWindowOrigin(m_windowRect.topLeft());
    TForm1 &form = oracle();
    // With no window manager, the window has the keyboard only when given it.
    QVERIFY2(m_session->focusWindow(m_windowId), qPrintable(m_session->lastError()));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Where the user already went: the chart page, by its tab.
    form.PageControl1->tabBar()->setFocus(Qt::MouseFocusReason);
    form.PageControl1->setActivePage(form.TabSheet2);

    QVERIFY2(clickAndLeave(tabCentre(0)), qPrintable(m_session->lastError()));
    form.PageControl1->setActivePage(form.TabSheet1);
    const QString mismatch = screenShowsOracle("step0-reflection-again");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRealWindow::typedAngleRedrawsTheDiagram()
{
    TForm1 &form = oracle();
    QVERIFY2(clickAndLeave(m_oracle->onScreen(*form.alphatxt).center()), qPrintable(m_session->lastError()));
    // The old text is selected with the arrows, as before Ctrl+A worked, and
    // typed over, so that the field is never empty: that would be reported.
    QVERIFY2(m_session->pressKeys({QStringLiteral("End"), QStringLiteral("shift+Home")}),
             qPrintable(m_session->lastError()));
    QVERIFY2(m_session->typeText(QStringLiteral("25")), qPrintable(m_session->lastError()));

    form.alphatxt->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.alphatxt, Qt::Key_End);
    QTest::keyClick(form.alphatxt, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(form.alphatxt, QStringLiteral("25"));
    QCOMPARE(form.alphatxt->text(), QStringLiteral("25"));
    QCOMPARE(form.etikincident->caption(), QStringLiteral("incident: 25 °"));
    QVERIFY(form.etikincident->pos() != m_map->form().etikincident->pos());
    QVERIFY(form.etikbleu->pos() != m_map->form().etikbleu->pos());

    const QString mismatch = reflectionShowsOracle("step1-typed-angle");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRealWindow::spinArrowStepsTheAngle()
{
    TForm1 &form = oracle();
    QVERIFY2(clickAndLeave(m_oracle->onScreen(*form.updown->upButton()).center()), qPrintable(m_session->lastError()));
    form.updown->upButton()->click();
    QCOMPARE(form.alphatxt->text(), QStringLiteral("26"));
    QCOMPARE(form.etikincident->caption(), QStringLiteral("incident: 26 °"));

    const QString mismatch = reflectionShowsOracle("step2-spin-arrow");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRealWindow::upKeyStepsTheAngle()
{
    TForm1 &form = oracle();
    QVERIFY2(m_session->pressKeys({QStringLiteral("Up"), QStringLiteral("Up")}), qPrintable(m_session->lastError()));
    QTest::keyClick(form.alphatxt, Qt::Key_Up);
    QTest::keyClick(form.alphatxt, Qt::Key_Up);
    QCOMPARE(form.alphatxt->text(), QStringLiteral("28"));
    QCOMPARE(form.etikincident->caption(), QStringLiteral("incident: 28 °"));

    const QString mismatch = reflectionShowsOracle("step3-up-key");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRealWindow::dispersionRetitlesTheRays()
{
    TForm1 &form = oracle();
    // On the round indicator, left of the caption.
    const QRect radio = m_oracle->onScreen(*form.optdisp);
    QVERIFY2(clickAndLeave(QPoint(radio.left() + 8, radio.center().y())), qPrintable(m_session->lastError()));
    const QString deviation = form.etikbleu->caption();
    form.optdisp->setFocus(Qt::MouseFocusReason);
    form.optdisp->click();
    QVERIFY(form.optdisp->isChecked() && form.optdisp2->isChecked());
    QVERIFY(!form.optdev->isChecked() && !form.optdev2->isChecked());
    QVERIFY(form.etikbleu->caption() != deviation);

    const QString mismatch = reflectionShowsOracle("step4-dispersion");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Typed into the red field, 650 nm is drawn as soon as Enter is pressed,
// without the Calc button.
void TestRealWindow::enterInAWavelengthComputes()
{
    TForm1 &form = oracle();
    QVERIFY2(clickAndLeave(m_oracle->onScreen(*form.lambr).center()), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->pressKeys({QStringLiteral("End"), QStringLiteral("shift+Home")}),
             qPrintable(m_session->lastError()));
    QVERIFY2(m_session->typeText(QStringLiteral("650")), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->pressKeys({QStringLiteral("Return")}), qPrintable(m_session->lastError()));

    const QString before = form.etikrouge->caption();
    form.lambr->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.lambr, Qt::Key_End);
    QTest::keyClick(form.lambr, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(form.lambr, QStringLiteral("650"));
    QCOMPARE(form.etikrouge->caption(), before);
    QTest::keyClick(form.lambr, Qt::Key_Return);
    QCOMPARE(form.lambr->text(), QStringLiteral("650"));
    // At α = 28: sin β = 0,78 − sin 28° = 0,31, β = 18,09°.
    QCOMPARE(form.etikrouge->caption(), QStringLiteral("18,09°"));

    const QString mismatch = reflectionShowsOracle("step5-enter-in-red");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(checks::countNear(m_shot, m_oracle->onScreen(*form.pic), red) >= 50, "the red ray is drawn");
}

void TestRealWindow::transmissionPageDrawsItsDiagram()
{
    TForm1 &form = oracle();
    QCOMPARE(form.PageControl1->tabBar()->tabText(2), QStringLiteral("Talvin transmission"));
    QVERIFY2(clickAndLeave(tabCentre(2)), qPrintable(m_session->lastError()));
    form.PageControl1->tabBar()->setFocus(Qt::MouseFocusReason);
    form.PageControl1->setActivePage(form.TabSheet3);

    const QString mismatch = screenShowsOracle("step6-transmission");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Not a blank page that the oracle would show as well: the rays are there.
    const QRect drawing = m_oracle->onScreen(*form.pic2);
    for (const QColor &ray : {black, blue, curveGreen, red})
        QVERIFY2(checks::countNear(m_shot, drawing, ray) >= 50, qPrintable(ray.name()));
}

void TestRealWindow::chartFollowsTheDispersion()
{
    TForm1 &form = oracle();
    QVERIFY2(clickAndLeave(tabCentre(1)), qPrintable(m_session->lastError()));
    form.PageControl1->tabBar()->setFocus(Qt::MouseFocusReason);
    form.PageControl1->setActivePage(form.TabSheet2);
    QCOMPARE(form.Chart1->leftAxisTitle(), QStringLiteral("Angle de diffraction (°)"));

    const QString mismatch = screenShowsOracle("step7-chart");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The deviation grows with the incidence; the blue ray's angle falls.
    const QRect chart = m_oracle->onScreen(*form.Chart1);
    const std::optional<double> deviation = e2e::fallToTheRight(m_chart, chart, blue, 40);
    const std::optional<double> dispersion = e2e::fallToTheRight(m_shot, chart, blue, 40);
    QVERIFY(deviation && dispersion);
    QVERIFY2(*deviation < 0 && *dispersion > 0,
             qPrintable(QStringLiteral("the blue curve falls by %1 pixels on the deviation chart, %2 now")
                            .arg(*deviation)
                            .arg(*dispersion)));
}

TALVIN_GUI_TEST_MAIN(TestRealWindow)

#include "tst_realwindow.moc"
