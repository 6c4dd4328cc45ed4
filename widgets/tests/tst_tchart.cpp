// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/regionalsettings.h"
#include "tests/support/pixels.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"
#include "tests/support/widgetpictures.h"

#include "widgets/tchart.h"
#include "widgets/tlineseries.h"

#include <QGraphicsItem>
#include <QLineSeries>
#include <QPointer>
#include <QSignalSpy>
#include <QValueAxis>

#include <algorithm>
#include <memory>

using namespace widgets;

using Points = QList<QPointF>;

// Drives a TChart through its public calls, lets the event loop run and compares what the chart
// then holds or draws with expected values. Most tests fill TLineSeries, process events so that
// the marked changes reach the Qt Charts series and the axes, and then read axes, scene items, a
// grabbed picture or an SVG. Qt Test runs each private slot as a test and feeds it, row by row,
// from the slot of the same name ending in _data. The tests share the chart in m_chart, made anew
// before each row and destroyed after it, so no row sees another's series.
class TestTChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pointsKeptAscending_data();
    void pointsKeptAscending();
    void everyChangeMarksTheChart();

    void shownSeriesFollowOnTheNextTurn();
    void leftAxisRangedToThePoints_data();
    void leftAxisRangedToThePoints();
    void noPointsLeaveTheRange();
    void nullPointsBreakTheCurve_data();
    void nullPointsBreakTheCurve();
    void noteInThePlotArea();
    void noteClearOfTheCurves_data();
    void noteClearOfTheCurves();
    void legendCoversNoCurve_data();
    void legendCoversNoCurve();
    void noteAndLegendFollowTheCurves_data();
    void noteAndLegendFollowTheCurves();
    void marksFollowTheCurves_data();
    void marksFollowTheCurves();
    void leftAxisDecimalsFollowEachSweep();
    void zeroLineOnAWhitePlot_data();
    void zeroLineOnAWhitePlot();
    void bottomAxisStaysFixed();
    void seriesColour();
    void titles();
    void pendingRefreshOfADeletedChart();
    void axisNumbersUseTheRegionalSeparator_data();
    void axisNumbersUseTheRegionalSeparator();

private:
    // Sole owner of the chart, which has no parent widget. The series pointers that addSeries()
    // hands to the tests are plain pointers, so none is to be used once this is reset.
    std::unique_ptr<TChart> m_chart;
};

// Qt Test calls this before each test function and before each data row. The fixed size matters to
// the tests that place the note and the legend or count pixels: their free corners and thresholds
// depend on how large the plot area is.
void TestTChart::init()
{
    m_chart = std::make_unique<TChart>(nullptr);
    m_chart->resize(600, 400);
}

// Called after each row, also when it failed. LC_ALL is unset before the change is announced, so
// that the announcement finds the start-up environment again; in the other order the separator
// chosen by one row would still hold in the next.
void TestTChart::cleanup()
{
    m_chart.reset();
    qunsetenv("LC_ALL");
    announceLocaleChange();
}

// Each row gives the points in the order they are added and the order the series must keep them
// in. Sorting is by x alone.
void TestTChart::pointsKeptAscending_data()
{
    QTest::addColumn<Points>("added");
    QTest::addColumn<Points>("kept");

    QTest::newRow("ascending") << Points{{0, 5}, {1, 6}, {2, 7}} << Points{{0, 5}, {1, 6}, {2, 7}};
    QTest::newRow("descending") << Points{{2, 7}, {1, 6}, {0, 5}} << Points{{0, 5}, {1, 6}, {2, 7}};
    QTest::newRow("one out of order in the middle")
        << Points{{0, 1}, {1, 2}, {3, 4}, {2, 3}, {4, 5}} << Points{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    QTest::newRow("new first point") << Points{{1, 1}, {2, 2}, {-1, 9}} << Points{{-1, 9}, {1, 1}, {2, 2}};
    // The late (1, 7) goes behind (1, 2), which has the same x, and before (2, 3): points of equal
    // x stay in the order they were added, and none replaces another.
    QTest::newRow("equal x after its equals")
        << Points{{0, 1}, {1, 2}, {2, 3}, {1, 7}} << Points{{0, 1}, {1, 2}, {1, 7}, {2, 3}};
    QTest::newRow("equal x at the end") << Points{{0, 1}, {1, 2}, {1, 3}} << Points{{0, 1}, {1, 2}, {1, 3}};
    // All three x would be 0 if cut to whole numbers and would then stay in the order added, so
    // this row holds only if the fractions are compared.
    QTest::newRow("fractional x") << Points{{0.5, 1}, {0.25, 2}, {0.375, 3}}
                                  << Points{{0.25, 2}, {0.375, 3}, {0.5, 1}};
}

// Checks the series' own list, which is sorted as each point comes in; no event loop is needed,
// since the shown Qt series is not looked at.
void TestTChart::pointsKeptAscending()
{
    QFETCH(Points, added);
    QFETCH(Points, kept);

    TLineSeries *series = m_chart->addSeries(clRed);
    for (const QPointF &point : added)
        series->addXY(point.x(), point.y());
    QCOMPARE(series->points(), kept);
    QCOMPARE(series->count(), kept.size());
}

// Builds a TLineSeries without a chart, with a counter in place of the callback it calls on each
// change. Two added points, one of them before the other, and one clear() make three calls. The
// shown series stays empty throughout: the series only reports the change, and the refresh is left
// to whoever gets the callback.
void TestTChart::everyChangeMarksTheChart()
{
    QLineSeries shown;
    int changes = 0;
    // The series holds on to the shown series and to a callback that refers to the counter, so
    // both are declared before it and outlive it.
    TLineSeries series(&shown, clBlue, [&]() { ++changes; });
    series.addXY(1, 2);
    series.addXY(0, 3);
    QCOMPARE(changes, 2);
    series.clear();
    QCOMPARE(changes, 3);
    QCOMPARE(series.count(), 0);
    QCOMPARE(shown.count(), 0);
}

// However many points are added in one turn of the event loop, the Qt series is filled once, when
// the loop runs next. The spies tell how: one pointsReplaced signal and no pointAdded for 91
// points means the list was handed over whole, not point by point.
void TestTChart::shownSeriesFollowOnTheNextTurn()
{
    TLineSeries *red = m_chart->addSeries(clRed);
    TLineSeries *green = m_chart->addSeries(clGreen);
    QSignalSpy replaced(red->shown(), &QXYSeries::pointsReplaced);
    QSignalSpy added(red->shown(), &QXYSeries::pointAdded);

    for (int i = 0; i < 91; ++i) {
        red->addXY(i, 0.5 * i);
        green->addXY(i, -0.25 * i);
    }
    // Only marked so far.
    QCOMPARE(red->shown()->count(), 0);
    QCOMPARE(green->shown()->count(), 0);

    QCoreApplication::processEvents();
    QCOMPARE(red->shown()->points(), red->points());
    QCOMPARE(green->shown()->points(), green->points());
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(added.count(), 0);

    // A second burst, refilled from scratch, is again a single replacement.
    red->clear();
    // Added from 90 down to 0, each point lands before the earlier ones, so the shown list matches
    // only if the sorted points are passed on. With the clear() this makes 92 changes, which still
    // give one replacement.
    for (int i = 90; i >= 0; --i)
        red->addXY(i, 1.0);
    QCoreApplication::processEvents();
    QCOMPARE(red->shown()->points(), red->points());
    QCOMPARE(replaced.count(), 2);
    QCOMPARE(added.count(), 0);
}

// The expected range spans the points of both series, with its ends moved outwards to a round
// step. A span below 2 is first widened to 2 around its middle, so a flat curve does not get an
// axis of no height.
void TestTChart::leftAxisRangedToThePoints_data()
{
    QTest::addColumn<Points>("first");
    QTest::addColumn<Points>("second");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // The lowest value, -2, is already a multiple of 2 and stays; the highest, 7, goes up to 8.
    QTest::newRow("one series, widened to steps of 2") << Points{{0, 3}, {1, -2}, {2, 7}} << Points{} << -2.0 << 8.0;
    QTest::newRow("two series") << Points{{0, 1}, {1, 2}} << Points{{0, 5}, {1, -4}} << -4.0 << 6.0;
    QTest::newRow("first series empty") << Points{} << Points{{0, 1}, {1, 3}} << 1.0 << 3.0;
    // With steps of 20, -32.68 goes down to -40 and 80.79 up to 100.
    QTest::newRow("extremes at the ends, steps of 20")
        << Points{{0, -32.68}, {1, 0}, {90, 80.79}} << Points{} << -40.0 << 100.0;
    QTest::newRow("the default deviations, steps of 10") << Points{{0, 31.3}, {90, 80.8}} << Points{} << 30.0 << 90.0;
    QTest::newRow("ends already round stay") << Points{{0, 30}, {90, 90}} << Points{} << 30.0 << 90.0;
    // All values are 2, a span of 0, so the axis reaches 1 to either side: 1 to 3.
    QTest::newRow("flat series") << Points{{0, 2}, {1, 2}, {2, 2}} << Points{} << 1.0 << 3.0;
    QTest::newRow("single point") << Points{{45, 0}} << Points{} << -1.0 << 1.0;
    QTest::newRow("flat across two series") << Points{{0, 4}} << Points{{1, 4}, {2, 4}} << 3.0 << 5.0;
    QTest::newRow("all negative") << Points{{0, -9}, {1, -3}} << Points{} << -9.0 << -3.0;
    // The span is 0.6 and its middle 10.5, so the widened range is 10.5 - 1 to 10.5 + 1.
    QTest::newRow("narrower than the minimum span, widened around its middle")
        << Points{{0, 10.2}, {1, 10.8}} << Points{} << 9.5 << 11.5;
    // Values of the order of 1e-15 differ, so a test for equal ends would not catch them; the
    // minimum span does, and the axis does not zoom in on the noise.
    QTest::newRow("rounding noise around zero") << Points{{0, 1.69e-17}, {1, 1.02e-15}} << Points{{0, 0}} << -1.0 << 1.0;
    QTest::newRow("exactly the minimum span") << Points{{0, -1}, {1, 1}} << Points{} << -1.0 << 1.0;
}

// Both series are always added, even when a row leaves one of them empty: an empty series must not
// pull the range towards zero, as the row with 1 to 3 shows.
void TestTChart::leftAxisRangedToThePoints()
{
    QFETCH(Points, first);
    QFETCH(Points, second);
    QFETCH(double, min);
    QFETCH(double, max);

    TLineSeries *one = m_chart->addSeries(clRed);
    TLineSeries *two = m_chart->addSeries(clBlue);
    for (const QPointF &point : first)
        one->addXY(point.x(), point.y());
    for (const QPointF &point : second)
        two->addXY(point.x(), point.y());
    QCoreApplication::processEvents();
    QCOMPARE(m_chart->leftAxis()->min(), min);
    QCOMPARE(m_chart->leftAxis()->max(), max);
}

// The values -3 and 8 give an axis from -4 to 8. After clear() the refresh empties the shown curve
// but has no values to range to, so the axis keeps these ends instead of falling back to some
// default.
void TestTChart::noPointsLeaveTheRange()
{
    TLineSeries *series = m_chart->addSeries(clRed);
    series->addXY(0, -3);
    series->addXY(1, 8);
    QCoreApplication::processEvents();
    series->clear();
    QCoreApplication::processEvents();
    QCOMPARE(series->shown()->count(), 0);
    QCOMPARE(m_chart->leftAxis()->min(), -4.0);
    QCOMPARE(m_chart->leftAxis()->max(), 8.0);
}

// A null is an x at which the curve is interrupted. The expected segments hold real points only,
// in ascending x, and an empty segment is never expected.
void TestTChart::nullPointsBreakTheCurve_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QList<double>>("nulls");
    QTest::addColumn<QList<Points>>("segments");

    const Points line{{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    QTest::newRow("no null") << line << QList<double>{} << QList<Points>{line};
    QTest::newRow("one between 1 and 2")
        << line << QList<double>{1.5} << QList<Points>{{{0, 1}, {1, 2}}, {{2, 3}, {3, 4}}};
    // Two nulls with no point between them make one gap, not an empty segment in the middle.
    QTest::newRow("two between the same points") << line << QList<double>{1.25, 1.75}
                                                 << QList<Points>{{{0, 1}, {1, 2}}, {{2, 3}, {3, 4}}};
    // Nulls at -1 and 9 have points on one side only, so they split nothing.
    QTest::newRow("before the first and after the last") << line << QList<double>{-1, 9} << QList<Points>{line};
    // The nulls arrive as 3, then 1, and still part the points at 1 and at 3; each segment is a
    // single point.
    QTest::newRow("three segments, nulls added out of order")
        << Points{{0, 1}, {2, 3}, {4, 5}} << QList<double>{3, 1} << QList<Points>{{{0, 1}}, {{2, 3}}, {{4, 5}}};
    QTest::newRow("nulls only") << Points{} << QList<double>{0, 1} << QList<Points>{};
}

// Each segment is a curve of its own, coloured as the series; no line joins
// the points on either side of a null, on the screen or in any picture,
// which all draw the chart's scene. Refilled without nulls, the series is one
// curve again and the others are emptied.
void TestTChart::nullPointsBreakTheCurve()
{
    QFETCH(Points, points);
    QFETCH(QList<double>, nulls);
    QFETCH(QList<Points>, segments);

    m_chart->setBottomAxis(-1, 5, QString());
    TLineSeries *series = m_chart->addSeries(clRed);
    TLineSeries *other = m_chart->addSeries(clBlue);
    // The nulls go in before any point, so the series has to place each later point in relation to
    // nulls it already holds.
    for (double x : nulls)
        series->addNullXY(x);
    for (const QPointF &point : points)
        series->addXY(point.x(), point.y());
    // The second series shows that another curve is not mixed up with the segments, and its point
    // at y = 0 gives the left axis a value even in the row that has nulls only.
    other->addXY(0, 0);
    // points() leaves the nulls out; only segments() shows where they lie.
    QCOMPARE(series->points(), points);
    QCOMPARE(series->segments(), segments);
    m_chart->show();
    QCoreApplication::processEvents();

    // Collects the chart's red curves that hold points. The colour keeps out the other series, and
    // the count keeps out curves that were emptied but are still in the chart.
    const auto drawn = [this]() {
        QList<Points> curves;
        for (QAbstractSeries *shown : m_chart->chart()->series()) {
            auto *curve = static_cast<QLineSeries *>(shown);
            if (curve->pen().color() == toQColor(clRed) && curve->count() > 0)
                curves << curve->points();
        }
        return curves;
    };
    QCOMPARE(drawn(), segments);
    if (segments.size() == 2) {
        // Nothing red between x = 1 and 2, where the null lies.
        const QImage shot = m_chart->grab().toImage();
        // Starting at 1.2 and ending at 1.8 keeps the strip clear of the line ends at 1 and 2,
        // whose pen width would otherwise put red pixels in it. Only the x of the mapped positions
        // is used; the strip runs over the full height of the picture.
        const QPointF from = m_chart->chart()->mapToPosition(QPointF(1.2, 0), series->shown());
        const QPointF to = m_chart->chart()->mapToPosition(QPointF(1.8, 0), series->shown());
        const QRect gap(QPoint(int(from.x()), 0), QPoint(int(to.x()), shot.height() - 1));
        QCOMPARE(checks::countNear(shot, gap, toQColor(clRed), 60), 0);
        // Without this the empty gap would prove nothing: a picture with no red curve at all would
        // pass as well.
        QVERIFY(checks::countNear(shot, toQColor(clRed), 60) > 20);
    }

    series->clear();
    series->addXY(0, 1);
    series->addXY(3, 4);
    QCoreApplication::processEvents();
    // clear() has to drop the nulls along with the points; were one at 1.5 still held, the points
    // at 0 and 3 would come out as two curves.
    QCOMPARE(drawn(), (QList<Points>{{{0, 1}, {3, 4}}}));
    QCOMPARE(series->shown()->points(), series->points());
}

// The note lies inside the plot area, at its top left, above the curves,
// and is drawn with the chart: in its grab and in an SVG of it. Its font
// follows the zoom; empty, it is hidden.
void TestTChart::noteInThePlotArea()
{
    TLineSeries *series = m_chart->addSeries(clRed);
    series->addXY(0, 0);
    series->addXY(90, 10);
    m_chart->setNote(QStringLiteral("Pas de solution pour 700 nm avant α = 43°"));
    m_chart->show();
    QCoreApplication::processEvents();
    QCOMPARE(m_chart->note(), QStringLiteral("Pas de solution pour 700 nm avant α = 43°"));

    const QRectF plot = m_chart->chart()->plotArea();
    const QImage shot = m_chart->grab().toImage();
    // The top left quarter of the plot area. The curve rises from the bottom left to the top
    // right, so the dark pixels found here belong to the note.
    const QRect corner = plot.toRect().adjusted(0, 0, -int(plot.width()) / 2, -int(plot.height()) / 2);
    QVERIFY(checks::countNear(shot, corner, Qt::black, 120) > 50);
    const QList<QGraphicsItem *> items = m_chart->chart()->childItems();
    // The note's frame has no accessor, so it is told from the chart's other child items by its z
    // value of 100. A change of that value in the chart has to be made in these tests too.
    const auto frame = std::find_if(items.begin(), items.end(), [](QGraphicsItem *item) { return item->zValue() == 100; });
    QVERIFY(frame != items.end());
    QVERIFY(plot.contains((*frame)->sceneBoundingRect()));

    // Qt's layout writes the Greek letter in a run of its own.
    const QString svgText = checks::readSvg(checks::renderedAsSvg(*m_chart)).texts.join(QLatin1Char(' '));
    QVERIFY2(svgText.contains(QStringLiteral("Pas de solution pour 700 nm avant α = 43°")), qPrintable(svgText));

    const qreal height = (*frame)->boundingRect().height();
    m_chart->zoomFonts(2);
    // Twice the font size should give about twice the height; 1.8 leaves room for parts of the
    // frame that do not grow with the text and for rounding.
    QVERIFY2((*frame)->boundingRect().height() > 1.8 * height, qPrintable(QString::number((*frame)->boundingRect().height())));

    m_chart->setNote(QString());
    // The item found earlier is used again, so an empty note has to hide its frame, not delete it.
    QVERIFY(!(*frame)->isVisible());
    QCOMPARE(checks::countNear(m_chart->grab().toImage(), corner, Qt::black, 120), 0);
}

// Each row names the curves and the corner the note must take. The falling curve leaves both the
// top right and the bottom left free and expects the top right, which fixes the order between
// these two.
void TestTChart::noteClearOfTheCurves_data()
{
    QTest::addColumn<QList<Points>>("curves");
    QTest::addColumn<QString>("corner");

    Points rising;
    Points falling;
    Points fromItsFirstAngle;
    for (int x = 0; x <= 90; ++x) {
        rising << QPointF(x, x / 9.0);
        falling << QPointF(x, 10 - x / 9.0);
        // A diffraction angle in an order that exists from 5 degrees on,
        // starting at the top of its round axis.
        if (x >= 5)
            fromItsFirstAngle << QPointF(x, 4.6 + 95.4 * (90 - x) / (90 - x + 8.5 * (x - 5)));
    }
    QTest::newRow("a rising curve leaves the top left free") << QList<Points>{rising} << "top left";
    QTest::newRow("a falling curve runs through the top left") << QList<Points>{falling} << "top right";
    QTest::newRow("curves starting high at the left") << QList<Points>{fromItsFirstAngle, falling} << "top right";
    QTest::newRow("every corner but the bottom right taken")
        << QList<Points>{{{0, 10}, {40, 9.5}}, {{0, 0}, {40, 0.5}}, {{50, 10}, {90, 9.5}}} << "bottom right";
}

// The note covers no curve where a corner of the plot area is free of them:
// the top left when it is, else the first free corner.
void TestTChart::noteClearOfTheCurves()
{
    QFETCH(QList<Points>, curves);
    QFETCH(QString, corner);

    m_chart->setBottomAxis(0, 90, QStringLiteral("Incidence"));
    std::vector<TLineSeries *> series;
    for (const Points &curve : curves) {
        series.push_back(m_chart->addSeries(clRed));
        for (const QPointF &point : curve)
            series.back()->addXY(point.x(), point.y());
    }
    m_chart->setNote(QStringLiteral("Pas de solution pour 450 nm avant α = 5°\n"
                                    "Pas de solution pour 550 nm avant α = 19°"));
    m_chart->show();
    QCoreApplication::processEvents();

    const QList<QGraphicsItem *> items = m_chart->chart()->childItems();
    const auto frame = std::find_if(items.begin(), items.end(), [](QGraphicsItem *item) { return item->zValue() == 100; });
    QVERIFY(frame != items.end());
    // The frame's rectangle is mapped to its parent, the chart, because plotArea() and
    // mapToPosition() use the chart's coordinates as well.
    const QRectF note = (*frame)->mapRectToParent((*frame)->boundingRect());
    const QRectF plot = m_chart->chart()->plotArea();
    QVERIFY(plot.contains(note));
    const QString shown = QStringLiteral("%1 %2").arg(note.center().y() < plot.center().y() ? "top" : "bottom",
                                                      note.center().x() < plot.center().x() ? "left" : "right");
    QCOMPARE(shown, corner);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Points &curve = curves[qsizetype(i)];
        for (qsizetype p = 0; p + 1 < curve.size(); ++p) {
            // Eleven positions on each stretch between two points, both ends included. The points
            // alone would not do: a row with curves of two points could have its line run under
            // the note with neither end there.
            for (int step = 0; step <= 10; ++step) {
                const QPointF value = curve[p] + (curve[p + 1] - curve[p]) * step / 10.0;
                const QPointF at = m_chart->chart()->mapToPosition(value, series[i]->shown());
                QVERIFY2(!note.contains(at), qPrintable(QStringLiteral("(%1, %2)").arg(value.x()).arg(value.y())));
            }
        }
    }
}

// The legend tries the corners in another order than the note does: for a rising curve, which
// leaves the top left and the bottom right free, it takes the bottom right.
void TestTChart::legendCoversNoCurve_data()
{
    QTest::addColumn<QList<Points>>("curves");
    QTest::addColumn<QString>("spot");

    const Points rising{{0, 0}, {45, 5}, {90, 10}};
    const Points falling{{0, 10}, {45, 5}, {90, 0}};
    QTest::newRow("rising: bottom right") << QList<Points>{rising} << "bottom right";
    QTest::newRow("falling: top right") << QList<Points>{falling} << "top right";
    QTest::newRow("crossed: every corner taken, beside") << QList<Points>{rising, falling} << "beside";
    // The curve is the same as in the second row; only the name differs, and the test compares it
    // to decide whether to set a note. A new wording here has to be repeated there.
    QTest::newRow("falling with a note in the top right: bottom left") << QList<Points>{falling} << "bottom left";
}

// The legend's entries, stroke in their colours, lie in the plot area's
// first free corner, or beside it when none is free; no sample of any curve
// lies under it, and an SVG of the chart holds its names.
void TestTChart::legendCoversNoCurve()
{
    QFETCH(QList<Points>, curves);
    QFETCH(QString, spot);

    m_chart->setBottomAxis(0, 90, QString(), 15);
    // The curves take their colours from this array by index, so a row may hold two curves at
    // most.
    const std::array<TColor, 2> colours = {clBlue, clRed};
    for (qsizetype i = 0; i < curves.size(); ++i) {
        TLineSeries *series = m_chart->addSeries(colours[std::size_t(i)]);
        for (const QPointF &point : curves[i])
            series->addXY(point.x(), point.y());
    }
    m_chart->setLegend({{QStringLiteral("450 nm"), clBlue}, {QStringLiteral("700 nm"), clRed}});
    if (QTest::currentDataTag() == QLatin1String("falling with a note in the top right: bottom left"))
        m_chart->setNote(QStringLiteral("Pas de solution pour 700 nm avant α = 43°"));
    m_chart->show();
    QCoreApplication::processEvents();
    // The second turn handles what was posted while the first was being handled, so that the
    // positions are read once the layout has settled.
    QCoreApplication::processEvents();

    QCOMPARE(m_chart->legendTexts(), (QStringList{QStringLiteral("450 nm"), QStringLiteral("700 nm")}));
    const QRectF legend = m_chart->legendRect();
    const QRectF plot = m_chart->chart()->plotArea();
    // An empty rectangle contains no point, so the checks against the curves would pass without a
    // legend to check.
    QVERIFY(!legend.isEmpty());
    const QPointF middle = legend.center();
    const QString where = !plot.contains(legend) ? QStringLiteral("beside")
        : QStringLiteral("%1 %2").arg(middle.y() < plot.center().y() ? "top" : "bottom",
                                      middle.x() < plot.center().x() ? "left" : "right");
    QCOMPARE(where, spot);
    if (spot == QLatin1String("beside"))
        QVERIFY2(legend.left() >= plot.right() && legend.right() <= m_chart->width(), qPrintable(QStringLiteral("%1 %2").arg(legend.left()).arg(plot.right())));
    for (QAbstractSeries *shown : m_chart->chart()->series()) {
        const auto *curve = static_cast<QLineSeries *>(shown);
        const QList<QPointF> points = curve->points();
        for (qsizetype i = 1; i < points.size(); ++i) {
            for (int step = 0; step <= 100; ++step) {
                const QPointF at = points[i - 1] + (points[i] - points[i - 1]) * (step / 100.0);
                // The grey line at zero is one of the chart's series too, and the legend may lie
                // over it; its samples are left out by colour and value, and all others are
                // checked.
                if (at.y() != 0 || curve->pen().color() != QColor(128, 128, 128))
                    QVERIFY(!legend.contains(m_chart->chart()->mapToPosition(at, shown)));
            }
        }
    }
    const QImage shot = m_chart->grab().toImage();
    for (TColor colour : colours)
        QVERIFY(checks::countNear(shot, legend.toAlignedRect(), toQColor(colour), 60) > 10);
    const QStringList svgTexts = checks::readSvg(checks::renderedAsSvg(*m_chart)).texts;
    QVERIFY2(svgTexts.contains(QStringLiteral("450 nm")) && svgTexts.contains(QStringLiteral("700 nm")),
             qPrintable(svgTexts.join(QLatin1Char('|'))));
}

namespace {

// The corner of the plot area a rectangle lies in, or "beside" outside it.
QString cornerOf(const QRectF &shown, const QRectF &plot)
{
    // The whole rectangle has to lie inside the plot area; one that sticks out on one side counts
    // as beside. Within it the centre decides, and a centre exactly on a middle line counts as
    // bottom or right.
    if (!plot.contains(shown))
        return QStringLiteral("beside");
    return QStringLiteral("%1 %2").arg(shown.center().y() < plot.center().y() ? "top" : "bottom",
                                       shown.center().x() < plot.center().x() ? "left" : "right");
}

// The series' points replaced at once, as a sweep does it.
void refill(const std::vector<TLineSeries *> &series, const QList<Points> &curves)
{
    for (std::size_t i = 0; i < series.size(); ++i) {
        series[i]->clear();
        // value() gives an empty list past the end, so a series without a curve of its own is left
        // cleared. The event loop does not run in here, so the chart sees all these changes in one
        // refresh.
        for (const QPointF &point : curves.value(qsizetype(i)))
            series[i]->addXY(point.x(), point.y());
    }
}

// A straight line with a point at each whole x from 0 to 90, 91 in all, so the index of a point
// equals its x. For line(10, 0) the point at 30 is 10 - 10 * 30 / 90, about 6.67.
Points line(double atZero, double atNinety)
{
    Points points;
    for (int x = 0; x <= 90; ++x)
        points << QPointF(x, atZero + (atNinety - atZero) * x / 90);
    return points;
}

}

void TestTChart::noteAndLegendFollowTheCurves_data()
{
    QTest::addColumn<QList<Points>>("before");
    QTest::addColumn<QList<Points>>("after");
    QTest::addColumn<QString>("noteCorner");
    QTest::addColumn<QString>("legendSpot");

    const Points rising = line(0, 10);
    const Points falling = line(10, 0);
    // A falling curve leaves the top right and the bottom left free. The note gets the top right,
    // so the legend, which would take that corner if alone, goes to the bottom left.
    QTest::newRow("rising, then falling") << QList<Points>{rising} << QList<Points>{falling} << "top right"
                                          << "bottom left";
    QTest::newRow("falling, then rising") << QList<Points>{falling} << QList<Points>{rising} << "top left"
                                          << "bottom right";
    // The second series is emptied by the later sweep. With one curve left there are free corners
    // again, and the legend has to return into the plot area.
    QTest::newRow("crossed, then rising alone: the legend back from beside")
        << QList<Points>{rising, falling} << QList<Points>{rising, {}} << "top left" << "bottom right";
    QTest::newRow("the same curves again") << QList<Points>{falling} << QList<Points>{falling} << "top right"
                                           << "bottom left";
}

// A sweep that changes the curves under the note and the legend moves them
// to the corners the new curves leave free, as if they had been there
// first; the plot area takes back the margin a legend beside it had.
void TestTChart::noteAndLegendFollowTheCurves()
{
    QFETCH(QList<Points>, before);
    QFETCH(QList<Points>, after);
    QFETCH(QString, noteCorner);
    QFETCH(QString, legendSpot);

    m_chart->setBottomAxis(0, 90, QString(), 15);
    std::vector<TLineSeries *> series;
    for (TColor colour : {clBlue, clRed})
        series.push_back(m_chart->addSeries(colour));
    refill(series, before);
    m_chart->setLegend({{QStringLiteral("450 nm"), clBlue}, {QStringLiteral("700 nm"), clRed}});
    m_chart->setNote(QStringLiteral("Pas de solution pour 700 nm avant α = 43°"));
    m_chart->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Width of the plot area after the first sweep. The second must not leave it narrower when the
    // legend lies inside.
    const qreal fullWidth = m_chart->chart()->plotArea().width();

    refill(series, after);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QList<QGraphicsItem *> items = m_chart->chart()->childItems();
    const auto frame = std::find_if(items.begin(), items.end(), [](QGraphicsItem *item) { return item->zValue() == 100; });
    QVERIFY(frame != items.end());
    const QRectF note = (*frame)->mapRectToParent((*frame)->boundingRect());
    const QRectF legend = m_chart->legendRect();
    const QRectF plot = m_chart->chart()->plotArea();
    QCOMPARE(cornerOf(note, plot), noteCorner);
    QCOMPARE(cornerOf(legend, plot), legendSpot);
    // Both pick from the same free corners, so besides keeping off the curves they must keep off
    // each other.
    QVERIFY(!legend.intersects(note));
    if (legendSpot != QLatin1String("beside"))
        QVERIFY2(plot.width() >= fullWidth, qPrintable(QStringLiteral("%1 %2").arg(plot.width()).arg(fullWidth)));
    // Checking the points alone is enough here, as they lie only one degree apart.
    for (std::size_t i = 0; i < series.size(); ++i) {
        for (const QPointF &point : after.value(qsizetype(i))) {
            const QPointF at = m_chart->chart()->mapToPosition(point, series[i]->shown());
            QVERIFY2(!note.contains(at) && !legend.contains(at),
                     qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
        }
    }
}

void TestTChart::marksFollowTheCurves_data()
{
    QTest::addColumn<Points>("after");
    QTest::addColumn<std::optional<double>>("dotAt");

    Points withoutThirty = line(0, 10);
    // Removes the point at x = 30, since index and x agree in line(). The neighbours at 29 and 31
    // stay, so a dot that was interpolated between them would fail this row.
    withoutThirty.removeAt(30);
    QTest::newRow("new values under the angle") << line(10, 0) << std::optional(10 - 30 / 9.0);
    // An empty optional stands for no dot. The vertical line is still expected at 30, as it
    // depends on the angle and not on a point being there.
    QTest::newRow("the angle loses its point, the curve its dot") << withoutThirty << std::optional<double>();
    QTest::newRow("the same points again") << line(0, 10) << std::optional(30 / 9.0);
}

// The current angle's line and dot follow a sweep that changes the curves
// under them, the angle itself unchanged, and stay where a sweep brings
// the same points again; marking the angle it has again changes nothing.
void TestTChart::marksFollowTheCurves()
{
    QFETCH(Points, after);
    QFETCH(std::optional<double>, dotAt);

    m_chart->setBottomAxis(0, 90, QString(), 15);
    const std::vector<TLineSeries *> series{m_chart->addSeries(clBlue)};
    refill(series, {line(0, 10)});
    m_chart->setMarkedX(30);
    m_chart->show();
    QCoreApplication::processEvents();
    // One entry per series, each an optional that is empty when the series has no point at the
    // marked x.
    QCOMPARE(m_chart->markedPoints().size(), std::size_t(1));
    QVERIFY(m_chart->markedPoints()[0].has_value());

    refill(series, {after});
    QCoreApplication::processEvents();
    // The refresh has already run, so this repeats the same angle on marks that are up to date;
    // the line and the dot must come out the same.
    m_chart->setMarkedX(30);
    QVERIFY(m_chart->markedLineX().has_value());
    QVERIFY2(std::abs(*m_chart->markedLineX() - 30) < 0.01, qPrintable(QString::number(*m_chart->markedLineX())));
    const std::optional<QPointF> dot = m_chart->markedPoints()[0];
    // A mismatch ends the test here, so below dot holds a value whenever dotAt does.
    QCOMPARE(dot.has_value(), dotAt.has_value());
    if (dotAt)
        QVERIFY2(std::abs(dot->x() - 30) < 0.01 && std::abs(dot->y() - *dotAt) < 0.01,
                 qPrintable(QStringLiteral("(%1, %2)").arg(dot->x()).arg(dot->y())));
}

// The left axis's numbers have the decimals of each sweep's step, and none
// after a sweep whose step is whole.
void TestTChart::leftAxisDecimalsFollowEachSweep()
{
    // Steps of 15 give the bottom axis whole numbers, so any decimals counted below belong to the
    // left axis.
    m_chart->setBottomAxis(0, 90, QString(), 15);
    const std::vector<TLineSeries *> series{m_chart->addSeries(clRed)};
    m_chart->show();
    // Counts the axis numbers that hold a comma or a point. Accepting either keeps the test
    // independent of the regional settings.
    const auto withDecimals = [this]() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QStringList numbers = axisNumbers(*m_chart);
        return std::count_if(numbers.begin(), numbers.end(), [](const QString &number) {
            return number.contains(QLatin1Char(',')) || number.contains(QLatin1Char('.'));
        });
    };
    // Values from 0.25 to 1.3 give labels in steps of 0.2, hence decimals; 30 to 90 gives steps of
    // 10 and none. Going back to the first range shows that the number of decimals is worked out
    // for each sweep, not merely lowered once.
    refill(series, {line(0.25, 1.3)});
    QVERIFY(withDecimals() > 4);
    refill(series, {line(30, 90)});
    QCOMPARE(withDecimals(), 0);
    refill(series, {line(0.25, 1.3)});
    QVERIFY(withDecimals() > 4);
}

void TestTChart::zeroLineOnAWhitePlot_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("zeroShown");
    QTest::newRow("spanning zero") << Points{{0, -3}, {90, 8}} << true;
    QTest::newRow("all positive") << Points{{0, 31.3}, {90, 80.8}} << false;
    // The value -0.5 takes the lower end of the axis below zero, so the line runs inside the plot
    // area and not along its edge.
    QTest::newRow("just below zero") << Points{{0, -0.5}, {90, 9}} << true;
}

// The plot area is white, not the shading, so that it prints white; a grey
// line runs at zero across it where the range holds zero.
void TestTChart::zeroLineOnAWhitePlot()
{
    QFETCH(Points, points);
    QFETCH(bool, zeroShown);
    m_chart->setBottomAxis(0, 90, QString(), 15);
    TLineSeries *series = m_chart->addSeries(clRed);
    for (const QPointF &point : points)
        series->addXY(point.x(), point.y());
    m_chart->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QImage shot = m_chart->grab().toImage();
    const QRectF plot = m_chart->chart()->plotArea();
    const QColor grey(128, 128, 128);
    // Near the plot's top, between two grid lines, away from the curve and
    // the legend.
    const qreal between = m_chart->chart()->mapToPosition(QPointF(52, 0), series->shown()).x();
    QCOMPARE(shot.pixelColor(int(between), int(plot.top()) + 3), QColor(Qt::white));
    // The mapping also goes on outside the axis range: for an axis from 30 to 90, zero comes out
    // below the plot area and inside is false. One pixel of tolerance allows for rounding at the
    // edges.
    const qreal zeroY = m_chart->chart()->mapToPosition(QPointF(45, 0), series->shown()).y();
    const bool inside = zeroY >= plot.top() - 1 && zeroY <= plot.bottom() + 1;
    QCOMPARE(inside, zeroShown);
    if (zeroShown) {
        // A band three pixels high around the line, held 10 pixels off either side of the plot.
        // More than half the plot's width has to be grey, which stray antialiased pixels would not
        // reach.
        const QRect row(int(plot.left()) + 10, int(zeroY) - 1, int(plot.width()) - 20, 3);
        // Antialiased across two rows where it falls between them.
        QVERIFY(checks::countNear(shot, row, grey, 70) > plot.width() / 2);
    }
}

// The points at -10 and 120 lie outside the axis on both sides and must not widen it, unlike the
// left axis, which follows the values. The two attached axes are what ties the shown curve to both
// scales.
void TestTChart::bottomAxisStaysFixed()
{
    m_chart->setBottomAxis(0, 90, QStringLiteral("Incidence"));
    TLineSeries *series = m_chart->addSeries(clRed);
    series->addXY(-10, 1);
    series->addXY(120, 2);
    QCoreApplication::processEvents();
    QCOMPARE(m_chart->bottomAxis()->min(), 0.0);
    QCOMPARE(m_chart->bottomAxis()->max(), 90.0);
    QCOMPARE(m_chart->bottomAxis()->titleText(), QStringLiteral("Incidence"));
    QCOMPARE(series->shown()->attachedAxes().size(), 2);
}

void TestTChart::seriesColour()
{
    TLineSeries *series = m_chart->addSeries(clGreen);
    // The series gives back the TColor it was made with, while the shown curve's pen holds the
    // same colour converted to a QColor.
    QCOMPARE(series->seriesColor(), clGreen);
    QCOMPARE(series->shown()->pen().color(), toQColor(clGreen));
    QVERIFY(!series->shown()->pointsVisible());
    // Its own legend, not Qt's, which a PDF leaves out.
    QVERIFY(!m_chart->chart()->legend()->isVisible());
}

void TestTChart::titles()
{
    m_chart->setTitle(QStringLiteral("Déviation en fonction de l'incidence"));
    QCOMPARE(m_chart->chart()->title(), QStringLiteral("Déviation en fonction de l'incidence"));

    QSignalSpy leftTitle(m_chart->leftAxis(), &QAbstractAxis::titleTextChanged);
    m_chart->setLeftAxisTitle(QStringLiteral("Déviation"));
    // Setting the title it already has sends no signal, so the count stays at 1; the different
    // title that follows brings it to 2.
    m_chart->setLeftAxisTitle(QStringLiteral("Déviation"));
    QCOMPARE(leftTitle.count(), 1);
    QCOMPARE(m_chart->leftAxisTitle(), QStringLiteral("Déviation"));
    m_chart->setLeftAxisTitle(QStringLiteral("Angle de dispersion"));
    QCOMPARE(leftTitle.count(), 2);
    QCOMPARE(m_chart->leftAxis()->titleText(), QStringLiteral("Angle de dispersion"));
}

// The refresh a chart asked for goes with it: its curve is deleted before
// the refresh was due, the event loop then runs a living chart's refresh
// that was asked for at the same time, and nothing is reported. (A refresh
// that reached the deleted chart would touch freed memory, which the
// sanitizer build reports.)
void TestTChart::pendingRefreshOfADeletedChart()
{
    // A local chart, so that it is still alive when m_chart is destroyed. Both have a refresh
    // waiting at that moment, and no event may be processed before the reset.
    TChart living(nullptr);
    TLineSeries *blue = living.addSeries(clBlue);
    blue->addXY(0, 2);
    TLineSeries *red = m_chart->addSeries(clRed);
    red->addXY(0, 1);
    // A QPointer turns null when its object is deleted, so it can still be asked after the reset,
    // when red itself must not be used any more.
    const QPointer<QLineSeries> redShown = red->shown();
    QCOMPARE(redShown->count(), 0);
    QCOMPARE(blue->shown()->count(), 0);

    // Made before the chart is deleted, so that reports from the deletion are caught as well as
    // those from the event loop.
    const ReportSpy reports;
    m_chart.reset();
    QVERIFY(redShown.isNull());
    QCoreApplication::processEvents();
    // Shows that the loop did run the waiting refreshes; otherwise the lack of reports would say
    // nothing.
    QCOMPARE(blue->shown()->points(), blue->points());
    QVERIFY2(reports.reports().isEmpty(), qPrintable(reports.texts().join(QLatin1Char('\n'))));
}

void TestTChart::axisNumbersUseTheRegionalSeparator_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("separator");

    // The tests start with the French LC_NUMERIC.
    QTest::newRow("French at start-up") << QByteArray() << false << QStringLiteral(",");
    QTest::newRow("C after a change of the regional settings") << QByteArray("C.UTF-8") << true << QStringLiteral(".");
    QTest::newRow("German after a change") << QByteArray("de_DE.UTF-8") << true << QStringLiteral(",");
    QTest::newRow("English after a change") << QByteArray("en_GB.UTF-8") << true << QStringLiteral(".");
    // The environment alone changes nothing: without the announcement the comma from the start
    // stays in use.
    QTest::newRow("unannounced change is not seen") << QByteArray("C.UTF-8") << false << QStringLiteral(",");
}

// Both axes: the incidence from 0 to 90 and a quantity between 0.25 and
// 1.3, whose labels step by 0.2 and so have decimals.
void TestTChart::axisNumbersUseTheRegionalSeparator()
{
    QFETCH(QByteArray, locale);
    QFETCH(bool, announced);
    QFETCH(QString, separator);

    // The variable is set before the announcement, which makes the program take up the new
    // settings, and both come before the axes are set up and shown.
    if (!locale.isNull())
        qputenv("LC_ALL", locale);
    if (announced)
        announceLocaleChange();
    m_chart->setBottomAxis(0, 90, QStringLiteral("Angle d'incidence (°)"));
    TLineSeries *series = m_chart->addSeries(clRed);
    series->addXY(0, 0.25);
    series->addXY(90, 1.3);
    m_chart->show();
    QCoreApplication::processEvents();

    const QStringList numbers = axisNumbers(*m_chart);
    QVERIFY2(numbers.size() > 8, qPrintable(numbers.join(QLatin1Char(' '))));
    const QString other = separator == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    const QStringList withSeparator = numbers.filter(separator);
    // The left axis supplies these. Requiring some numbers with the separator keeps the next check
    // from passing merely because no number has decimals. filter() looks for plain text, so the
    // point matches only a point.
    QVERIFY2(withSeparator.size() > 4, qPrintable(numbers.join(QLatin1Char(' '))));
    QVERIFY2(numbers.filter(other).isEmpty(), qPrintable(numbers.join(QLatin1Char(' '))));
}

// Q_OBJECT is used in a class defined in a .cpp, so moc's output for it has to be included here,
// after the class.
TALVIN_GUI_TEST_MAIN(TestTChart)

#include "tst_tchart.moc"
