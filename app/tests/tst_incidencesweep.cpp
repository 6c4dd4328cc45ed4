// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"
#include "tests/support/quiet.h"
#include "tests/support/regionalsettings.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"

#include "chart/chartpicture.h"
#include "chart/pointstable.h"
#include "pictures/pagepicture.h"
#include "chart/unsolvednotes.h"
#include "optics/calcstate.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QAccessible>
#include <QApplication>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QValueAxis>

#include <cmath>
#include <functional>
#include <map>

using namespace widgets;

namespace {

// The default tolerance is half a unit in the second decimal, which suits the expected values
// written with two decimals. The bound is inclusive, and a NaN on either side gives false, so a
// curve value that is not a number fails the test.
bool near(double actual, double expected, double tolerance = 0.005)
{
    return std::fabs(actual - expected) <= tolerance;
}

}

// The tests drive the reflection tab's sweep over incidences of 0 to 90 degrees on a real form.
// Most set a field without its handler, call graphique, then read the series, title or note back.
// The expected angles follow sin β = kλN × 10⁻⁶ − sin α, with λ in nm and N in lines/mm, and the
// deviation is |β + α|. At the defaults, 450, 550 and 700 nm at 1200 lines/mm in order 1, a ray
// exists at every whole degree, so a point's index is its angle there.
class TestIncidenceSweep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so fields,
    // order and curves changed by one row do not reach the next.
    void init()
    {
        m_form = buildForm();
        m_form->ensurePageMade(m_form->TabSheet2);
    }
    // Qt Test runs this after a failed check as well, so the form goes even when a test returned
    // early.
    void cleanup() { m_form.reset(); }

    void startUpFillsEverySeries();
    void quantityValues_data();
    void quantityValues();
    void zeroWavelengthFollowsTheIncidence();
    void pointsWithoutASolutionLeaveAGap();
    void secondOrderStartsWhereItExists();
    void zeroOrderIsFlatAndReadable();
    void chartFollowsTheParameters_data();
    void chartFollowsTheParameters();
    void copyOfAFieldThatDoesNotParse();
    void notesNameEachRun_data();
    void notesNameEachRun();
    void fieldThatDoesNotParseKeepsTheCurves();
    void sweepIgnoresTheIncidenceField();
    void chartShowsTheCurvesRangedToTheData();
    void chartAtTheDefaults();
    void currentAngleFollowsTheField_data();
    void readoutUnderThePointer_data();
    void readoutUnderThePointer();
    void readoutFromTheKeyboard();
    void currentAngleFollowsTheField();

private:
    // The order is blue, green, red, so index 0 is Series3 and index 2 is Series1, the reverse of
    // the series' own numbering. Arrays of expected values in the tests follow this order.
    optics::PerRay<TLineSeries *> blueGreenRed() const
    {
        return m_form->chartTab().series;
    }

    // Owned by the fixture and rebuilt by init. Pointers to series or chart taken from it are good
    // until cleanup.
    std::unique_ptr<TForm1> m_form;
};

// No handler is called here: the curves must already be there once init has built the form and its
// page.
void TestIncidenceSweep::startUpFillsEverySeries()
{
    QCOMPARE(m_form->Series1->seriesColor(), clRed);
    QCOMPARE(m_form->Series2->seriesColor(), clGreen);
    QCOMPARE(m_form->Series3->seriesColor(), clBlue);
    for (const TLineSeries *series : blueGreenRed()) {
        // 0 to 90 with both ends included makes 91 points. The loop below also pins the step of
        // one degree, on which the tests that index points by angle depend.
        QCOMPARE(series->count(), 91);
        for (int i = 0; i < 91; ++i)
            QCOMPARE(series->points()[i].x(), double(i));
    }
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("Déviation (°)"));
    // The sweep leaves the red wavelength at 90 degrees behind.
    QCOMPARE(m_form->calculation.sinbeta, static_cast<double>(1e-6L * 700 * 1200 - 1.0L));
}

// For blue, sin β is 0,54 at 0 degrees, so β = 32,68 and both quantities agree. At 90 degrees sin
// β = 0,54 − 1 = −0,46, so β = −27,39 while the deviation is 90 − 27,39 = 62,61. The negative rows
// show that the diffraction angle keeps its sign.
void TestIncidenceSweep::quantityValues_data()
{
    QTest::addColumn<bool>("deviation");
    QTest::addColumn<int>("incidence");
    QTest::addColumn<double>("blue");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("red");

    QTest::newRow("deviation at 0") << true << 0 << 32.68 << 41.30 << 57.14;
    QTest::newRow("deviation at 1") << true << 1 << 32.50 << 40.98 << 56.34;
    QTest::newRow("deviation at 90") << true << 90 << 62.61 << 70.12 << 80.79;
    QTest::newRow("diffraction angle at 0") << false << 0 << 32.68 << 41.30 << 57.14;
    QTest::newRow("diffraction angle at 1") << false << 1 << 31.50 << 39.98 << 55.34;
    QTest::newRow("diffraction angle at 90") << false << 90 << -27.39 << -19.88 << -9.21;
}

void TestIncidenceSweep::quantityValues()
{
    QFETCH(bool, deviation);
    QFETCH(int, incidence);
    QFETCH(double, blue);
    QFETCH(double, green);
    QFETCH(double, red);

    chooseQuietly(deviation ? m_form->optdev : m_form->optdisp);
    m_form->graphique();
    const std::array<double, 3> expected = {blue, green, red};
    for (std::size_t i = 0; i < 3; ++i) {
        // The incidence serves directly as an index, since no ray lacks a point at the default
        // 1200 lines/mm. The round trip through float below would change a value that carried the
        // full precision of a double.
        const double y = blueGreenRed()[i]->points()[incidence].y();
        QVERIFY2(near(y, expected[i]), qPrintable(QString::number(y, 'f', 5)));
        // A point holds the displayed single, widened.
        QCOMPARE(double(float(y)), y);
    }
}

// With λ = 0, sin β = −sin α and so β = −α. The deviation is then 0 at each angle and the
// diffraction angle is the incidence negated, which checks the sign convention apart from the
// grating term.
void TestIncidenceSweep::zeroWavelengthFollowsTheIncidence()
{
    setQuietly(m_form->lambb, QStringLiteral("0"));
    m_form->graphique();
    for (const QPointF &point : m_form->Series3->points())
        QVERIFY(near(point.y(), 0, 1e-4));
    chooseQuietly(m_form->optdisp);
    m_form->graphique();
    for (const QPointF &point : m_form->Series3->points())
        QVERIFY(near(point.y(), -point.x(), 1e-4));
}

// At 2000 lines/mm green has a first order from 6 degrees, red from 24:
// every point that exists is drawn, the others named in the plot area and
// left empty in the table, and nothing is reported.
void TestIncidenceSweep::pointsWithoutASolutionLeaveAGap()
{
    // The spy has to exist before the sweep runs, so that a report made during it is caught.
    ReportSpy reports;
    setQuietly(m_form->ntxt, QStringLiteral("2000"));
    TApplication::instance().runReported([this]() { m_form->graphique(); });

    QVERIFY2(reports.texts().isEmpty(), qPrintable(reports.texts().join(QLatin1Char('\n'))));
    // A ray exists once kλN × 10⁻⁶ − sin α is at most 1. Green has 1,1 − sin α, which needs sin α
    // ≥ 0,1, or 5,74°, so the first whole degree is 6. Red has 1,4 − sin α, which needs 0,4, or
    // 23,58°, so 24. Blue starts at 0,9 and has a ray from 0.
    const std::array<int, 3> first = {0, 6, 24};
    for (std::size_t i = 0; i < 3; ++i) {
        const QList<QPointF> &points = blueGreenRed()[i]->points();
        // Missing angles are left out of the list rather than stored as placeholders, giving 91,
        // 85 and 67 points. From here on an index is the angle minus the curve's first angle.
        QCOMPARE(points.size(), 91 - first[i]);
        QCOMPARE(points.front().x(), double(first[i]));
    }
    QVERIFY(near(m_form->Series3->points()[0].y(), 64.16));
    // The deviation |β + α|, sin β = 550 × 2000 × 10⁻⁶ − sin 6° = 0,995.
    QVERIFY(near(m_form->Series2->points()[0].y(), std::asin(1.1 - std::sin(6 * M_PI / 180)) * 180 / M_PI + 6));
    QCOMPARE(m_form->Chart1->note(), QStringLiteral("Pas de solution pour 550 nm avant α = 6°\n"
                                                    "Pas de solution pour 700 nm avant α = 24°"));
    QCOMPARE(m_form->Chart1->titleSecondLine(), QStringLiteral("N = 2000 traits/mm, ordre 1"));
    // The drawn series are compared after a turn of the event loop, while the points of
    // TLineSeries are read straight after the sweep.
    QCoreApplication::processEvents();
    for (const TLineSeries *series : blueGreenRed())
        QCOMPARE(series->shown()->points(), series->points());
    // The state keeps what the last step stored: red at 90 degrees.
    QCOMPARE(m_form->calculation.sinbeta, static_cast<double>(1e-6L * 700 * 2000 - 1.0L));

    // Back where every point exists, the note goes.
    setQuietly(m_form->ntxt, QStringLiteral("1200"));
    // The same form is swept a second time, so the note must be rewritten by each sweep and not
    // merely set when a gap turns up.
    m_form->graphique();
    QCOMPARE(m_form->Chart1->note(), QString());
}

// Order 2 at the defaults: each curve starts where its wavelength has a
// second order, the table has its values there and empty cells before, the
// plot area says where each has none, and no failure is reported.
void TestIncidenceSweep::secondOrderStartsWhereItExists()
{
    ReportSpy reports;
    {
        // The order box sweeps by its own handler when its value changes. Blocking its signals
        // leaves the call inside runReported as the one sweep under test, and the inner scope
        // restores the signals before it.
        const QSignalBlocker quiet(m_form->ordre);
        m_form->ordre->setValue(2);
    }
    TApplication::instance().runReported([this]() { m_form->graphique(); });
    QVERIFY2(reports.texts().isEmpty(), qPrintable(reports.texts().join(QLatin1Char('\n'))));

    // In order 2 the products are 1,08, 1,32 and 1,68, so sin α must reach 0,08, 0,32 and 0,68.
    // That is 4,59°, 18,66° and 42,84°, rounded up to 5, 19 and 43.
    const std::array<int, 3> first = {5, 19, 43};
    const std::array<double, 3> lambdas = {450, 550, 700};
    for (std::size_t i = 0; i < 3; ++i) {
        const QPointF start = blueGreenRed()[i]->points().front();
        QCOMPARE(start.x(), double(first[i]));
        // The expected start is computed from the grating equation and not copied from the chart.
        // At 5 degrees blue has 1,08 − 0,087 = 0,993, just under the limit of 1.
        const double sinbeta = 2 * lambdas[i] * 1200 * 1e-6 - std::sin(first[i] * M_PI / 180);
        QVERIFY(near(start.y(), std::fabs(std::asin(sinbeta) * 180 / M_PI + first[i])));
    }
    QCOMPARE(m_form->Chart1->note(), QStringLiteral("Pas de solution pour 450 nm avant α = 5°\n"
                                                    "Pas de solution pour 550 nm avant α = 19°\n"
                                                    "Pas de solution pour 700 nm avant α = 43°"));

    const QString separator = TApplication::instance().decimalSeparator();
    // The legend's texts become the table's column names, so their order must match the blue,
    // green, red order of the point lists passed below. value() gives an empty string for a
    // missing entry, so a short legend fails the header comparison instead of reading out of
    // range.
    const QStringList names = m_form->Chart1->legendTexts();
    const QStringList rows =
        chart::pointsTable({names.value(0), names.value(1), names.value(2)},
                           {&m_form->Series3->points(), &m_form->Series2->points(), &m_form->Series1->points()},
                           separator)
            .split(QLatin1Char('\n'));
    // Where the decimal separator is a comma, the cells are split at semicolons, otherwise a value
    // such as 33,46 would break into two cells.
    const QString field = separator == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    // Row 0 is the header, so the angle's row is one further down.
    const auto cells = [&rows, &field](int incidence) { return rows[incidence + 1].split(field); };
    // The second argument is an index into the series, not an angle. At 19 degrees blue is at 19 −
    // 5 = 14, and at 90 the three indices are 85, 71 and 47.
    const auto cell = [&separator](const TLineSeries *series, qsizetype at) {
        return chart::tableValue(series->points()[at].y(), separator);
    };
    QCOMPARE(rows[0].split(field), (QStringList{"alpha (°)", "450 nm (°)", "550 nm (°)", "700 nm (°)"}));
    QCOMPARE(cells(0), (QStringList{"0", "", "", ""}));
    QCOMPARE(cells(4), (QStringList{"4", "", "", ""}));
    QCOMPARE(cells(5), (QStringList{"5", cell(m_form->Series3, 0), "", ""}));
    QCOMPARE(cells(19), (QStringList{"19", cell(m_form->Series3, 14), cell(m_form->Series2, 0), ""}));
    // Red's column is checked on both sides of its start: still empty at 42, and holding the
    // series' first point at 43.
    QCOMPARE(cells(42)[3], QString());
    QCOMPARE(cells(43)[3], cell(m_form->Series1, 0));
    QCOMPARE(cells(90), (QStringList{"90", cell(m_form->Series3, 85), cell(m_form->Series2, 71), cell(m_form->Series1, 47)}));
}

// Order 0's deviation is zero at every angle: each point is 0, the table
// says 0, and the axis spans at least its minimum around it, so that the
// curve lies on one row of the picture.
void TestIncidenceSweep::zeroOrderIsFlatAndReadable()
{
    {
        const QSignalBlocker quiet(m_form->ordre);
        m_form->ordre->setValue(0);
    }
    // Order 0 removes the wavelength from the equation, so β = −α has a solution at each angle for
    // the three rays and no curve has a gap.
    m_form->graphique();
    for (const TLineSeries *series : blueGreenRed()) {
        QCOMPARE(series->count(), 91);
        for (const QPointF &point : series->points())
            QCOMPARE(chart::tableValue(point.y(), QStringLiteral(",")), QStringLiteral("0"));
    }
    QCoreApplication::processEvents();
    // Identical values would give an axis of no height if it were fitted to the data alone. The
    // minimum span prevents that, and zero must lie strictly inside it, not on an edge.
    const QValueAxis *left = m_form->Chart1->leftAxis();
    QVERIFY2(left->max() - left->min() >= TChart::minimumLeftSpan, qPrintable(QString::number(left->max() - left->min())));
    QVERIFY(left->min() < 0 && left->max() > 0);

    // The current angle's blue dot is not the curve either.
    m_form->Chart1->setMarkedX(std::nullopt);
    const QImage shot = m_form->Chart1->grab().toImage();
    // The legend's blue stroke is not the curve.
    const QRect legend = m_form->Chart1->legendRect().toAlignedRect();
    // The starting values are outside the image on purpose: with no blue pixel found, bottom stays
    // at −1 and the check after the loop fails instead of passing on an empty range.
    int top = shot.height();
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!legend.contains(x, y) && checks::isNear(shot.pixel(x, y), toQColor(clBlue))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A difference of 3 allows a stroke of up to four pixel rows, for its width and smoothed
    // edges. A curve with any real slope would spread further.
    QVERIFY2(bottom >= 0 && bottom - top <= 3, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
}

// The handler column holds a key of the map in the test function. Blue's value at 0 degrees tells
// which line count was swept: 32,68 for 1200, 15,66 for 600 and 54,10 for 1800. The reports column
// counts what the whole handler reports, the other diagrams included.
void TestIncidenceSweep::chartFollowsTheParameters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<double>("blueAt0");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<int>("reports");

    const QString first600 = QStringLiteral("N = 600 traits/mm, ordre 1");
    const QString unchanged = QStringLiteral("N = 1200 traits/mm, ordre 1");
    // sin β = 450 × 600 × 10⁻⁶ = 0,27 at α = 0.
    QTest::newRow("Calc after 600 lines/mm") << "ntxt" << "600" << "calc" << 15.66 << first600 << 0;
    // Red has no ray at 1800 lines/mm: the diagram reports it, the chart
    // follows all the same.
    QTest::newRow("Calc after 1800 lines/mm, red without a ray")
        << "ntxt" << "1800" << "calc" << 54.10 << "N = 1800 traits/mm, ordre 1" << 1;
    QTest::newRow("copied from the transmission tab") << "n2txt" << "600" << "leave transmission" << 15.66 << first600
                                                      << 0;
    // The reflection field reads 600 here, yet the chart keeps the curves and title of its last
    // sweep. The title therefore states what was swept, not what the field now says.
    QTest::newRow("copied to the transmission tab: the chart's fields are as they were")
        << "ntxt" << "600" << "leave reflection" << 32.68 << unchanged << 0;
    QTest::newRow("all orders") << "ntxt" << "600" << "all orders" << 15.66 << first600 << 0;
    // 2 × 450 × 500 × 10⁻⁶ = 0,45; the transmission tab, still at 1200
    // lines/mm, has no blue ray in order 2.
    QTest::newRow("order box") << "ntxt" << "500" << "order 2" << 26.74 << "N = 500 traits/mm, ordre 2" << 1;
    // At α = 0 the diffraction angle equals the deviation, so this row shows that the switch swept
    // again with 600 lines/mm. It does not tell the two quantities apart.
    QTest::newRow("quantity") << "ntxt" << "600" << "diffraction angle" << 15.66 << first600 << 0;
    QTest::newRow("the angle is not the chart's") << "ntxt" << "600" << "angle" << 32.68 << unchanged << 0;
}

// Whatever changes the reflection tab's fields or the order sweeps the chart
// again in the same handler run, before the event loop turns.
void TestIncidenceSweep::chartFollowsTheParameters()
{
    QFETCH(QString, field);
    QFETCH(QString, lines);
    QFETCH(QString, handler);
    QFETCH(double, blueAt0);
    QFETCH(QString, secondLine);
    QFETCH(int, reports);

    ReportSpy spy;
    // The field is found by its object name, so the names in the data rows must be those of the
    // form's edits. It is filled without its handler, leaving the handler under test to notice the
    // new value.
    setQuietly(m_form->findChild<TEdit *>(field), lines);
    TForm1 &form = *m_form;
    // The reference to the form is captured by lambdas that run within this function, while the
    // form is alive. at() throws on a key that is not in the map, so a misspelt row cannot pass by
    // running nothing.
    const std::map<QString, std::function<void()>> handlers = {
        {QStringLiteral("calc"), [&form]() { form.comcalcclick(form.comcalc); }},
        {QStringLiteral("leave transmission"), [&form]() { form.onlambbexit(form.n2txt); }},
        {QStringLiteral("leave reflection"), [&form]() { form.onlambexit(form.ntxt); }},
        {QStringLiteral("all orders"), [&form]() { form.tousordres->assignChecked(true); }},
        {QStringLiteral("order 2"), [&form]() { form.ordre->assignValue(2); }},
        {QStringLiteral("diffraction angle"), [&form]() { form.optdisp->assignChecked(true); }},
        {QStringLiteral("angle"), [&form]() { form.alphatxt->assignText(QStringLiteral("30")); }},
    };
    TApplication::instance().runReported(handlers.at(handler));

    QCOMPARE(spy.texts().size(), reports);
    // Blue has a ray at 0 degrees in each row, so its first point is the one at α = 0 whatever the
    // line count or order.
    const QPointF blue = m_form->Series3->points().front();
    QCOMPARE(blue.x(), 0.0);
    QVERIFY2(near(blue.y(), blueAt0), qPrintable(QString::number(blue.y())));
    QCOMPARE(m_form->Chart1->titleSecondLine(), secondLine);
    // Red loses points in the 1800 row alone, where its product is 1,26. The others give at most
    // 0,84 and keep the full 91.
    QCOMPARE(m_form->Series1->count() < 91, lines == QLatin1String("1800"));
}

// Left with a field that does not parse, the copy reports nothing: the
// reflection tab reports it when next computed, the chart keeps its curves.
void TestIncidenceSweep::copyOfAFieldThatDoesNotParse()
{
    ReportSpy reports;
    // A list held by value, so a later sweep that changes the series cannot change what it is
    // compared with.
    const QList<QPointF> before = m_form->Series3->points();
    setQuietly(m_form->n2txt, QStringLiteral("6.5"));
    TApplication::instance().runReported([this]() { m_form->onlambbexit(m_form->n2txt); });
    QCOMPARE(m_form->ntxt->text(), QStringLiteral("6.5"));
    QVERIFY(reports.texts().isEmpty());
    QCOMPARE(m_form->Series3->points(), before);

    // The spy has been collecting since the start of the test. One message in total therefore
    // means that the copy gave none and the computation gave exactly one.
    TApplication::instance().runReported([this]() { m_form->comcalcclick(m_form->comcalc); });
    QCOMPARE(reports.messages(), QStringList{QStringLiteral("'6.5' n'est pas une valeur entière correcte.")});
    QCOMPARE(m_form->Series3->points(), before);
}

// The lists hold the angles that have no point, in ascending order, and a break in the sequence
// starts a new run. The angles named in the notes lie just outside the run: 20 to 30 missing is
// written as between 19 and 31, and a lone 0 as before 1.
void TestIncidenceSweep::notesNameEachRun_data()
{
    QTest::addColumn<QList<int>>("blue");
    QTest::addColumn<QList<int>>("red");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("notes");

    // Both ends are included, so run(0, 90) covers the whole sweep and run(0, 0) is a single
    // angle.
    const auto run = [](int first, int last) {
        QList<int> angles;
        for (int x = first; x <= last; ++x)
            angles << x;
        return angles;
    };
    QTest::newRow("every point solved") << QList<int>{} << QList<int>{} << false << QStringList{};
    QTest::newRow("at the start") << QList<int>{} << run(0, 42) << false
                                  << QStringList{"Pas de solution pour 700 nm avant α = 43°"};
    QTest::newRow("at the end") << run(62, 90) << QList<int>{} << false
                                << QStringList{"Pas de solution pour 450 nm après α = 61°"};
    QTest::newRow("in the middle") << run(20, 30) << QList<int>{} << false
                                   << QStringList{"Pas de solution pour 450 nm entre α = 19° et α = 31°"};
    QTest::newRow("a single angle at the start") << run(0, 0) << QList<int>{} << false
                                                 << QStringList{"Pas de solution pour 450 nm avant α = 1°"};
    QTest::newRow("no point at all") << QList<int>{} << run(0, 90) << false
                                     << QStringList{"Pas de solution pour 700 nm, quel que soit α"};
    // Two notes may name the same wavelength. They go by wavelength first and by angle within it.
    QTest::newRow("two runs, blue before red")
        << run(0, 4) + run(88, 90) << run(10, 10) << false
        << QStringList{"Pas de solution pour 450 nm avant α = 5°", "Pas de solution pour 450 nm après α = 87°",
                       "Pas de solution pour 700 nm entre α = 9° et α = 11°"};
    QTest::newRow("in English") << run(0, 4) + run(20, 30) + run(62, 90) << run(0, 90) << true
                                << QStringList{"No solution for 450 nm before α = 5°",
                                               "No solution for 450 nm between α = 19° and α = 31°",
                                               "No solution for 450 nm after α = 61°",
                                               "No solution for 700 nm at any α"};
}

// Each run of angles without a point is named by the angles with a point
// on either side of it, in the user's language.
void TestIncidenceSweep::notesNameEachRun()
{
    QFETCH(QList<int>, blue);
    QFETCH(QList<int>, red);
    QFETCH(bool, english);
    QFETCH(QStringList, notes);

    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/talvin_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // The translator has to be installed by now, since the notes are translated when they are
    // made. Green's list is empty, so 550 nm must not appear in any row.
    const QStringList written = chart::unsolvedNotes({blue, {}, red}, {450, 550, 700});
    // Done before the comparison, which returns from the function when it fails. In the French
    // rows nothing was installed, and Qt then simply returns false.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(written, notes);
}

void TestIncidenceSweep::fieldThatDoesNotParseKeepsTheCurves()
{
    ReportSpy reports;
    const QList<QPointF> before = m_form->Series2->points();
    // Values that no field contains, so that a later write to either entry would show.
    m_form->calculation.lambdas[1] = 11;
    m_form->calculation.lambdas[2] = 12;
    setQuietly(m_form->ntxt, QStringLiteral("600"));
    setQuietly(m_form->lambb, QStringLiteral("400"));
    setQuietly(m_form->lambv, QStringLiteral("5.5"));
    TApplication::instance().runReported([this]() { m_form->graphique(); });

    QCOMPARE(reports.messages(), QStringList{QStringLiteral("'5.5' n'est pas une valeur entière correcte.")});
    QCOMPARE(m_form->Series2->points(), before);
    QCOMPARE(m_form->Series1->count(), 91);
    // The fields are stored one after the other until one fails. The line count and blue, read
    // before the bad green field, have their new values, while green and red keep the 11 and 12
    // set above. The curves stay those of the previous sweep, so the state and the chart may
    // differ after a failure.
    QCOMPARE(m_form->calculation.ntraits, 600);
    QCOMPARE(m_form->calculation.lambdas[0], 400.0f);
    QCOMPARE(m_form->calculation.lambdas[1], 11.0f);
    QCOMPARE(m_form->calculation.lambdas[2], 12.0f);
}

void TestIncidenceSweep::sweepIgnoresTheIncidenceField()
{
    const QList<QPointF> before = m_form->Series3->points();
    // A value the angle field does not hold. Finding 12 again after the sweep shows that graphique
    // runs through 0 to 90 without storing its angles in alpha.
    m_form->calculation.alpha = 12;
    m_form->xcentre = 0;
    setQuietly(m_form->alphatxt, QStringLiteral("not even a number"));
    m_form->graphique();
    QCOMPARE(m_form->Series3->points(), before);
    QCOMPARE(m_form->calculation.alpha, 12.0);
    m_form->xcentre = 300;
}

void TestIncidenceSweep::chartShowsTheCurvesRangedToTheData()
{
    QCoreApplication::processEvents();
    const QValueAxis *left = m_form->Chart1->leftAxis();
    const QValueAxis *bottom = m_form->Chart1->bottomAxis();
    QCOMPARE(bottom->min(), 0.0);
    QCOMPARE(bottom->max(), 90.0);
    QCOMPARE(bottom->titleText(), QStringLiteral("Angle d'incidence (°)"));
    QCOMPARE(left->titleText(), QStringLiteral("Déviation (°)"));
    QCOMPARE(m_form->Chart1->title(), QStringLiteral("Talvin en réflexion"));
    QCOMPARE(m_form->Chart1->titleSecondLine(), QStringLiteral("N = 1200 traits/mm, ordre 1"));
    QVERIFY(!m_form->Chart1->chart()->legend()->isVisible());
    for (const TLineSeries *series : blueGreenRed())
        QCOMPARE(series->shown()->points(), series->points());
    // Reads the series when called, so the same lambda serves for both quantities. The parameter
    // is auto because the minimum and maximum lambdas passed in have different types.
    const auto extreme = [this](auto pick) {
        double value = m_form->Series1->points()[0].y();
        for (const TLineSeries *series : blueGreenRed())
            for (const QPointF &point : series->points())
                value = pick(value, point.y());
        return value;
    };
    // 31,3 to 80,8, widened to the ticks around them.
    QCOMPARE(left->min(), 30.0);
    QCOMPARE(left->max(), 90.0);
    // Apart from the exact ticks, the range must enclose the data, or part of a curve would be cut
    // off.
    QVERIFY(left->min() <= extreme([](double a, double b) { return std::min(a, b); }));
    QVERIFY(left->max() >= extreme([](double a, double b) { return std::max(a, b); }));

    // -27,39 to 57,14: steps of 20.
    chooseQuietly(m_form->optdisp);
    m_form->graphique();
    QCoreApplication::processEvents();
    // The lowest of the diffraction angles is blue's at 90 degrees, −27,39, which is why the axis
    // has to reach down to −40 with steps of 20.
    QCOMPARE(m_form->Series3->points()[90].y(), extreme([](double a, double b) { return std::min(a, b); }));
    QCOMPARE(left->min(), -40.0);
    QCOMPARE(left->max(), 60.0);
    QCOMPARE(m_form->Series3->shown()->points(), m_form->Series3->points());

    const QImage shot = m_form->Chart1->grab().toImage();
    // The top row must have the gradient's first colour exactly, while the bottom row need only be
    // nearly white, 250 of 255 in lightness.
    QCOMPARE(shot.pixelColor(shot.width() / 2, 0), toQColor(TChart::gradientTop));
    QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() - 1).lightness() >= 250);
    for (TColor colour : {clRed, clGreen, clBlue})
        QVERIFY(checks::countNear(shot, toQColor(colour)) > 200);
}

// The legend names the wavelengths swept, in their colours, and the axes
// tick at round values only, titled with their units.
void TestIncidenceSweep::chartAtTheDefaults()
{
    // Laid out, as the page first shown.
    QCoreApplication::processEvents();
    // Grabbing lays out and paints the chart without a window on screen. The turn after it handles
    // what that left queued, before the legend and plot rectangles are read.
    m_form->Chart1->grab();
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Chart1->legendTexts(),
             (QStringList{QStringLiteral("450 nm"), QStringLiteral("550 nm"), QStringLiteral("700 nm")}));
    QVERIFY(m_form->Chart1->chart()->plotArea().contains(m_form->Chart1->legendRect()));
    QStringList numbers = axisNumbers(*m_form->Chart1);
    // The sort is by text, which agrees with the numeric order here since the labels other than 0
    // have two digits. 30, 60 and 90 appear twice because both axes carry them: one goes from 0 to
    // 90 by 15, the other from 30 to 90 by 10.
    numbers.sort();
    QCOMPARE(numbers.join(QLatin1Char(' ')), QStringLiteral("0 15 30 30 40 45 50 60 60 70 75 80 90 90"));
    QCOMPARE(m_form->Chart1->bottomAxis()->titleText(), QStringLiteral("Angle d'incidence (°)"));
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("Déviation (°)"));

    // The fields as swept: a typed wavelength renames its curve.
    setQuietly(m_form->lambv, QStringLiteral("600"));
    m_form->graphique();
    QCOMPARE(m_form->Chart1->legendTexts()[1], QStringLiteral("600 nm"));
}

// An empty angle means that no line or dot may show. The rows start from an angle of 0, so one
// step up gives 1 and two give 2. The optional's type must be exactly that of the column, since Qt
// Test does not convert the values streamed into a row.
void TestIncidenceSweep::currentAngleFollowsTheField_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::optional<int>>("angle");
    QTest::newRow("typed 10") << "type 10" << std::optional(10);
    QTest::newRow("the spin's up arrow") << "up arrow" << std::optional(1);
    QTest::newRow("the Up key, twice") << "up key" << std::optional(2);
    QTest::newRow("beyond the axis: none") << "type 95" << std::optional<int>();
    QTest::newRow("not a whole number: none") << "type 1.5" << std::optional<int>();
}

// The line and the three dots follow the reflection angle within the
// handler that changed it, at the values the sweep holds there; the chart is
// not swept again, its curves not replaced. Every picture shows the line.
void TestIncidenceSweep::currentAngleFollowsTheField()
{
    QFETCH(QString, how);
    QFETCH(std::optional<int>, angle);
    QCoreApplication::processEvents();
    m_form->Chart1->grab();
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Chart1->markedLineX().has_value(), true);
    // A tolerance of 0,2 degrees accepts small differences in position but still tells one whole
    // degree from the next.
    QVERIFY(near(*m_form->Chart1->markedLineX(), 0, 0.2));
    // Each spy counts how often a drawn series has its points replaced. They are created after the
    // start-up events have run, so the first filling is not counted. A QSignalSpy cannot be
    // copied, hence the pointers, deleted at the end of the loop below.
    std::vector<QSignalSpy *> replaced;
    for (const TLineSeries *series : blueGreenRed())
        replaced.push_back(new QSignalSpy(series->shown(), &QXYSeries::pointsReplaced));
    const std::array<QList<QPointF>, 3> before = {blueGreenRed()[0]->points(), blueGreenRed()[1]->points(),
                                                  blueGreenRed()[2]->points()};

    // A field that does not parse is reported, as the diagram has it.
    const ReportSpy reports;
    // The keys arrive one by one, so 95 passes through 9 and 1.5 through 1, both valid angles. The
    // marks must follow the last text and vanish again, not stay at the earlier angle.
    if (how.startsWith(QLatin1String("type "))) {
        m_form->alphatxt->selectAll();
        QTest::keyClicks(m_form->alphatxt, how.mid(5));
    } else if (how == QLatin1String("up arrow")) {
        QTest::mouseClick(m_form->updown->upButton(), Qt::LeftButton);
    } else {
        QTest::keyClick(m_form->alphatxt, Qt::Key_Up);
        QTest::keyClick(m_form->alphatxt, Qt::Key_Up);
    }

    // No event-loop turn yet: the handler itself moved the marks.
    const std::optional<double> line = m_form->Chart1->markedLineX();
    QCOMPARE(line.has_value(), angle.has_value());
    if (angle) {
        QVERIFY2(near(*line, *angle, 0.2), qPrintable(QString::number(*line)));
        const std::vector<std::optional<QPointF>> marks = m_form->Chart1->markedPoints();
        // The chart's series go red, green, blue.
        for (std::size_t i = 0; i < 3; ++i) {
            const TLineSeries &series = *blueGreenRed()[i];
            // The marks are in the opposite order to blueGreenRed, so blue at i = 0 is marks[2]
            // and red at i = 2 is marks[0].
            const std::optional<QPointF> mark = marks[2 - i];
            QVERIFY(mark.has_value());
            QVERIFY2(near(mark->x(), *angle, 0.2) && near(mark->y(), series.points()[*angle].y(), 0.2),
                     qPrintable(QStringLiteral("%1, %2").arg(mark->x()).arg(mark->y())));
        }
    }
    // Lets a replacement queued by the handler take place, so that a count of 0 means none was
    // made or pending.
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(blueGreenRed()[i]->points(), before[i]);
        QCOMPARE(replaced[i]->count(), 0);
        delete replaced[i];
    }
    if (angle) {
        // The picture is built separately from the widget's own painting, so the line is looked
        // for in its SVG strokes, by its grey.
        const QStringList strokes =
            checks::readSvg(pictures::pictureSvg(chart::chartPicture(*m_form->Chart1, {m_form->Series3, m_form->Series2, m_form->Series1}, QStringLiteral("g")))).strokes;
        QVERIFY2(strokes.contains(QStringLiteral("#404040")), qPrintable(strokes.join(QLatin1Char(' '))));
    }
}

namespace {

// Where an angle of incidence lies in the chart's viewport, halfway up.
QPoint viewportPointAt(TChart &chart, double incidence)
{
    QChart *shown = chart.chart();
    const QPointF at(shown->mapToPosition(QPointF(incidence, 0), shown->series().front()).x(), shown->plotArea().center().y());
    return chart.mapFromScene(shown->mapToScene(at));
}

// A move with no button held, sent straight to the viewport, where a graphics view receives its
// mouse events. It is handled before the call returns, and the real cursor stays where it is.
void movePointer(TChart &chart, QPoint at)
{
    QMouseEvent moved(QEvent::MouseMove, at, chart.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &moved);
}

// Asks through Qt's accessibility interface, as a screen reader would. Qt keeps the interface, so
// nothing is freed here.
QString chartDescription(TChart &chart)
{
    return QAccessible::queryAccessibleInterface(&chart)->text(QAccessible::Description);
}

}

// The two languages differ in the space before the colon. The decimal comma stands in both rows
// because the test swaps it for the application's separator. For blue at 37 degrees, sin β = 0,54
// − 0,602 = −0,062, so β = −3,54 and the deviation is 33,46.
void TestIncidenceSweep::readoutUnderThePointer_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French") << false << "α = 37° · 450 nm : 33,46° · 550 nm : 40,34° · 700 nm : 50,78°";
    QTest::newRow("English") << true << "α = 37° · 450 nm: 33,46° · 550 nm: 40,34° · 700 nm: 50,78°";
}

// The pointer at 37,3 degrees reads the curves at 37, the values the
// sweep holds there, as the labels write them; assistive technology reads the
// same text while it shows, and the chart's own description once the
// pointer leaves, which hides the readout.
void TestIncidenceSweep::readoutUnderThePointer()
{
    QFETCH(bool, english);
    QFETCH(QString, expected);
    expected.replace(QLatin1Char(','), TApplication::instance().decimalSeparator());
    QCoreApplication::processEvents();
    TChart &chart = *m_form->Chart1;
    chart.grab();
    QCoreApplication::processEvents();
    // Taken before the pointer enters and in the language of the form, to be compared once the
    // readout is gone.
    const QString described = chartDescription(chart);
    QVERIFY(!chart.readoutX());
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/talvin_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }

    movePointer(chart, viewportPointAt(chart, 37.3));
    // The readout's text was made during the move, so the translator is no longer needed. Taking
    // it out before the checks keeps a failed one from leaving English behind.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(chart.readoutX(), std::optional(37.0));
    QCOMPARE(chart.readoutText(), expected);
    QCOMPARE(chartDescription(chart), expected);
    const QRect area = chart.readoutArea().boundingRect();
    // One pixel of slack on each side allows for rounding between the plot area's fractional edges
    // and the readout's whole pixels.
    QVERIFY(chart.chart()->plotArea().toAlignedRect().adjusted(-1, -1, 1, 1).contains(area));
    const QImage shot = chart.grab().toImage();
    const qreal lineX = chart.chart()->mapToPosition(QPointF(37, 0), chart.chart()->series().front()).x();
    // Looks for the readout's vertical line in a strip 3 pixels wide and 30 high around the
    // expected x, ending above the bottom of the area. More than 10 greyish pixels are asked for,
    // so a stray one does not count as a line.
    QVERIFY(checks::countNear(shot, QRect(int(lineX) - 1, area.bottom() - 40, 3, 30), QColor(120, 120, 120), 40) > 10);

    // Off the plot area, then out of the chart: hidden, described as swept.
    movePointer(chart, QPoint(2, 2));
    QVERIFY(!chart.readoutX());
    // The readout has to be showing again, otherwise the Leave event below would have nothing to
    // hide and the check would prove nothing.
    movePointer(chart, viewportPointAt(chart, 12));
    QCOMPARE(chart.readoutX(), std::optional(12.0));
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(chart.viewport(), &left);
    QVERIFY(!chart.readoutX());
    QVERIFY(chart.readoutText().isEmpty());
    QCOMPARE(chartDescription(chart), described);
}

// The focus brought by Tab shows the readout at the current angle; Left and
// Right step it by one degree and stop at the axis's ends.
void TestIncidenceSweep::readoutFromTheKeyboard()
{
    QCoreApplication::processEvents();
    TChart &chart = *m_form->Chart1;
    chart.grab();
    m_form->alphatxt->selectAll();
    QTest::keyClicks(m_form->alphatxt, QStringLiteral("36"));
    // Tabbed to, the chart reads the current angle; a click shows nothing.
    QFocusEvent clicked(QEvent::FocusIn, Qt::MouseFocusReason);
    // Focus events are sent directly, so the result does not depend on which window the desktop
    // has made active. The reason they carry is what tells a click from Tab.
    QApplication::sendEvent(&chart, &clicked);
    QVERIFY(!chart.readoutX());
    QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&chart, &tabbed);
    QCOMPARE(chart.readoutX(), std::optional(36.0));
    QCOMPARE(chartDescription(chart), chart.readoutText());
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.readoutX(), std::optional(37.0));
    const QString sep = TApplication::instance().decimalSeparator();
    QCOMPARE(chart.readoutText(), QStringLiteral("α = 37° · 450 nm : 33,46° · 550 nm : 40,34° · 700 nm : 50,78°")
                                      .replace(QLatin1Char(','), sep));
    QCOMPARE(chartDescription(chart), chart.readoutText());
    // Two steps from 37 lead to 35, below the 36 the field holds, so the keys move the readout
    // from where it stands and not from the current angle.
    QTest::keyClick(&chart, Qt::Key_Left);
    QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(chart.readoutX(), std::optional(35.0));
    QVERIFY(chart.readoutText().startsWith(QStringLiteral("α = 35° · ")));
    // 40 steps from 35 would lead to −5, and the 100 to the right from 0 would pass 90, so both
    // loops press on beyond an end of the axis.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(chart.readoutX(), std::optional(0.0));
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.readoutX(), std::optional(90.0));

    // The focus leaving hides it.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&chart, &out);
    QVERIFY(!chart.readoutX());
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
TALVIN_GUI_TEST_MAIN(TestIncidenceSweep)
#include "tst_incidencesweep.moc"
