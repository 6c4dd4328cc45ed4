// SPDX-License-Identifier: GPL-3.0-or-later
// Where a worksheet's parts lie on its page, and which paper it takes.
#include "pictures/worksheet.h"
#include "pictures/worksheetlayout.h"

#include <QTest>

#include <cmath>

using namespace pictures;

// Checks the geometry that layOutWorksheet returns and the paper that paperFor picks. Two of the
// tests are driven by tables: a data function declares typed columns and adds named rows, and its
// namesake fetches them by the same column names. The third uses one fixed A4 case to pin down how
// far the drawings grow, which the general rules alone would not catch. WorksheetMeasures travels
// through those tables as a meta type, hence the declaration here at global scope, ahead of its
// use.
Q_DECLARE_METATYPE(pictures::WorksheetMeasures)

namespace {

// The window's pictures at 100 %: the diagrams' extents and the chart.
const QSizeF reflectionShown(388, 438);
const QSizeF transmissionShown(254, 412);
const QSizeF chartShown(752, 428);

QSizeF paperOf(QPageSize::PageSizeId id)
{
    // Points are the unit of every length in these tests; A4 comes out as 595 by 842.
    return QPageSize(id).size(QPageSize::Point);
}

// A drawing squeezed to nothing passes before any division, so a zero height does no harm.
// Otherwise the two ratios must agree: 388 by 438 drawn at 194 by 219 gives 0.886 both times.
bool keepsProportions(QSizeF drawn, QSizeF own)
{
    return drawn.isEmpty() || std::abs(drawn.width() / drawn.height() - own.width() / own.height()) < 1e-9;
}

}

// Qt Test runs each private slot as a test, except that one ending in _data runs first to fill the
// table of its namesake. A renamed test must take its data function along.
class TestWorksheetLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void partsStayInsideTheMargins_data();
    void partsStayInsideTheMargins();
    void drawingsFillTheRoomLeft();
    void paper_data();
    void paper();
};

void TestWorksheetLayout::partsStayInsideTheMargins_data()
{
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<WorksheetMeasures>("measures");
    const WorksheetMeasures usual{reflectionShown, transmissionShown, chartShown, 19, 24, 160};
    QTest::newRow("A4, the window's pictures") << paperOf(QPageSize::A4) << usual;
    QTest::newRow("Letter, the window's pictures") << paperOf(QPageSize::Letter) << usual;
    QTest::newRow("A5: the drawings shrink") << paperOf(QPageSize::A5) << usual;
    // The variants copy the usual measures and change one height, so a failing row points at that
    // height. Here 700 of A4's 842 points go to the table, before margins, texts and gaps.
    WorksheetMeasures longTable = usual;
    longTable.tableHeight = 700;
    QTest::newRow("a table that leaves the drawings no room") << paperOf(QPageSize::A4) << longTable;
    WorksheetMeasures overfull = usual;
    overfull.tableHeight = 5000;
    QTest::newRow("a table taller than the page") << paperOf(QPageSize::A4) << overfull;
    WorksheetMeasures tallTitle = usual;
    tallTitle.titleHeight = 2000;
    QTest::newRow("a title taller than the page") << paperOf(QPageSize::A4) << tallTitle;
    // The shapes pull in opposite directions: the diagrams are nine times as tall as wide, while
    // the chart is 30 to 1 and so under 20 points high even across the whole width of A4.
    QTest::newRow("a wide chart, tall diagrams")
        << paperOf(QPageSize::A4) << WorksheetMeasures{{100, 900}, {100, 900}, {3000, 100}, 19, 24, 160};
    // The empty braces make a default QSizeF, which is -1 by -1 and not 0 by 0, so the layout also
    // meets negative extents.
    QTest::newRow("a drawing with no size")
        << paperOf(QPageSize::A4) << WorksheetMeasures{{}, transmissionShown, chartShown, 19, 24, 160};
}

// Every part within the margins, none over another, top to bottom in the
// page's order, each drawing in its own proportions.
void TestWorksheetLayout::partsStayInsideTheMargins()
{
    QFETCH(QSizeF, paper);
    QFETCH(WorksheetMeasures, measures);
    const WorksheetLayout layout = layOutWorksheet(paper, measures);
    const QRectF inside = QRectF(QPointF(0, 0), paper).adjusted(worksheetMargin, worksheetMargin, -worksheetMargin,
                                                                -worksheetMargin);
    QCOMPARE(layout.content, inside);
    const QList<QRectF> parts{layout.title, layout.parameters, layout.reflection, layout.transmission,
                              layout.chart, layout.table};
    // A rectangle's edges are compared with a hair's tolerance.
    const QRectF tolerated = inside.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    for (const QRectF &part : parts) {
        QVERIFY2(part.width() >= 0 && part.height() >= 0, qPrintable(QString::number(part.height())));
        QVERIFY2(tolerated.contains(part.topLeft()) && tolerated.contains(part.bottomRight()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(part.x())
                                .arg(part.y())
                                .arg(part.width())
                                .arg(part.height())));
    }
    // Each pair is compared once. Rectangles that only share an edge do not intersect, nor does
    // one with no width or height, so drawings without room pass.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].intersects(parts[j]), qPrintable(QStringLiteral("%1 over %2").arg(i).arg(j)));
    }
    QVERIFY(layout.title.bottom() <= layout.parameters.top());
    // A chart that got no room has no place in the order, so its top edge is not held against the
    // diagrams.
    QVERIFY(layout.reflection.bottom() <= layout.chart.top() || layout.chart.isEmpty());
    QVERIFY(layout.chart.bottom() <= layout.table.top());
    QVERIFY(layout.reflection.right() <= layout.transmission.left());
    QVERIFY(keepsProportions(layout.reflection.size(), measures.reflection));
    QVERIFY(keepsProportions(layout.transmission.size(), measures.transmission));
    QVERIFY(keepsProportions(layout.chart.size(), measures.chart));
}

// On A4 the window's pictures fill the height the texts leave, down to the
// table, the diagrams side by side at the most half the width each.
void TestWorksheetLayout::drawingsFillTheRoomLeft()
{
    const QSizeF a4 = paperOf(QPageSize::A4);
    const WorksheetLayout layout =
        layOutWorksheet(a4, WorksheetMeasures{reflectionShown, transmissionShown, chartShown, 19, 24, 160});
    // One gap separates the two diagrams, so it comes off the width before halving.
    const qreal half = (layout.content.width() - worksheetGap) / 2;
    QVERIFY(layout.reflection.width() <= half + 1e-9);
    // Lower bounds, since tiny drawings would also satisfy the rules on margins, overlap and
    // proportions.
    QVERIFY(layout.reflection.height() > 150);
    QVERIFY(layout.chart.width() > layout.content.width() * 0.6);
    QCOMPARE(layout.table.bottom(), layout.content.bottom());
    // The room is shared out: the chart ends a gap above the table.
    QVERIFY(qAbs(layout.chart.bottom() + worksheetGap - layout.table.top()) < 1e-6);
    // Only the higher of the two diagrams has to start a gap below the parameters; the other may
    // sit lower.
    QCOMPARE(std::min(layout.reflection.top(), layout.transmission.top()), layout.parameters.bottom() + worksheetGap);
}

void TestWorksheetLayout::paper_data()
{
    QTest::addColumn<std::optional<QPageSize>>("printerDefault");
    QTest::addColumn<QLocale::MeasurementSystem>("system");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("no printer, metric") << std::optional<QPageSize>() << QLocale::MetricSystem << QPageSize::A4;
    QTest::newRow("no printer, British") << std::optional<QPageSize>() << QLocale::ImperialUKSystem << QPageSize::A4;
    QTest::newRow("no printer, American") << std::optional<QPageSize>() << QLocale::ImperialUSSystem
                                          << QPageSize::Letter;
    // The region asks for A4 here and the printer for Letter, so the row shows which one wins; the
    // next row swaps them.
    QTest::newRow("a printer's Letter over a metric region")
        << std::optional<QPageSize>(QPageSize(QPageSize::Letter)) << QLocale::MetricSystem << QPageSize::Letter;
    QTest::newRow("a printer's A4 over an American region")
        << std::optional<QPageSize>(QPageSize(QPageSize::A4)) << QLocale::ImperialUSSystem << QPageSize::A4;
    // The optional holds a value, but a default QPageSize is not a valid one. Testing only whether
    // the optional is filled would miss this case, which falls back to the region.
    QTest::newRow("a printer that names no paper")
        << std::optional<QPageSize>(QPageSize()) << QLocale::MetricSystem << QPageSize::A4;
}

void TestWorksheetLayout::paper()
{
    QFETCH(std::optional<QPageSize>, printerDefault);
    QFETCH(QLocale::MeasurementSystem, system);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(paperFor(printerDefault, system).id(), paper);
}

// No application object is created, so the code under test must manage without one.
QTEST_APPLESS_MAIN(TestWorksheetLayout)

#include "tst_worksheetlayout.moc"
