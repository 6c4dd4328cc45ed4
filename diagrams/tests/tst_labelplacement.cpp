// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagrams/labelplacement.h"

#include <QTest>

using diagrams::LabelRequest;
using diagrams::LabelRoom;

// Checks where placeLabels puts labels that leave the area or cover one another. Each row gives
// the rectangles to keep clear, the labels in placing order with the direction each may slide in,
// and the corners expected in that same order.
class TestLabelPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placements_data();
    void placements();
};

// A 100 x 100 area with, in some rows, a rectangle kept clear.
void TestLabelPlacement::placements_data()
{
    QTest::addColumn<std::vector<QRect>>("keptClear");
    QTest::addColumn<std::vector<LabelRequest>>("labels");
    QTest::addColumn<std::vector<QPoint>>("expected");

    const std::vector<QRect> none;
    const std::vector<QRect> square = {QRect(60, 8, 10, 10)};
    QTest::newRow("inside and free: kept, even over what moved labels keep clear")
        << square << std::vector<LabelRequest>{{QRect(62, 10, 10, 5), QPoint(-50, 0)}}
        << std::vector<QPoint>{{62, 10}};
    // The label would span x 95 to 105, so it slides back 5 pixels until its right edge meets the
    // area's.
    QTest::newRow("beyond the right edge: back along the ray")
        << none << std::vector<LabelRequest>{{QRect(95, 10, 10, 5), QPoint(-10, 0)}} << std::vector<QPoint>{{90, 10}};
    // It needs 6 pixels left and 4 down; the slant moves both alike, so the larger need decides:
    // (96 - 6, -4 + 6).
    QTest::newRow("beyond a corner: along a slanted ray")
        << none << std::vector<LabelRequest>{{QRect(96, -4, 10, 5), QPoint(-40, 40)}} << std::vector<QPoint>{{90, 2}};
    QTest::newRow("over the label placed before: along the ray past it")
        << none
        << std::vector<LabelRequest>{{QRect(10, 10, 10, 10), QPoint(0, 50)}, {QRect(15, 12, 10, 10), QPoint(50, 0)}}
        << std::vector<QPoint>{{10, 10}, {20, 12}};
    // The same two labels in the other order: now the second slides down, to y = 22 where the
    // first one ends.
    QTest::newRow("placed first, kept first")
        << none
        << std::vector<LabelRequest>{{QRect(15, 12, 10, 10), QPoint(50, 0)}, {QRect(10, 10, 10, 10), QPoint(0, 50)}}
        << std::vector<QPoint>{{15, 12}, {10, 22}};
    // Sliding to x = 90 would fit the area but cover the rectangle at 85 to 95, so the label goes
    // on until it ends at 85.
    QTest::newRow("a moved label passes what is kept clear")
        << std::vector<QRect>{QRect(85, 8, 10, 10)} << std::vector<LabelRequest>{{QRect(100, 10, 10, 5), QPoint(-50, 0)}}
        << std::vector<QPoint>{{75, 10}};
    // Sliding sideways leaves the label below the area, so it also has to rise from 100 to 95.
    QTest::newRow("a ray along the edge outside: beside it, nearest first")
        << none << std::vector<LabelRequest>{{QRect(120, 100, 10, 5), QPoint(-100, 0)}}
        << std::vector<QPoint>{{90, 95}};
    // The first label fills the whole width from y = 40 to 60, so no slide along the second's
    // horizontal ray frees it.
    QTest::newRow("no room along the ray: beside it")
        << none
        << std::vector<LabelRequest>{{QRect(0, 40, 100, 20), QPoint(0, 1)},
                                     {QRect(40, 45, 10, 10), QPoint(30, 0)}}
        << std::vector<QPoint>{{0, 40}, {40, 60}};
    // One zero dimension is enough to be empty: the 0 x 13 label shares its corner with the third,
    // which still stays put.
    QTest::newRow("an empty label stays and takes no room")
        << none
        << std::vector<LabelRequest>{{QRect(200, 10, 0, 0), QPoint(-10, 0)}, {QRect(10, 10, 0, 13), QPoint(-10, 0)},
                                     {QRect(10, 10, 10, 5), QPoint(-10, 0)}}
        << std::vector<QPoint>{{200, 10}, {10, 10}, {10, 10}};
}

void TestLabelPlacement::placements()
{
    QFETCH(std::vector<QRect>, keptClear);
    QFETCH(std::vector<LabelRequest>, labels);
    QFETCH(std::vector<QPoint>, expected);

    QCOMPARE(diagrams::placeLabels(LabelRoom{QRect(0, 0, 100, 100), keptClear}, labels), expected);
}

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "tst_labelplacement.moc"
