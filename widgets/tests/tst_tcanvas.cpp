// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/tcanvas.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using namespace widgets;

namespace {

// Lime differs from the red outline and the white interior, so rectangle() can tell covered from
// untouched pixels.
constexpr TColor background = clLime;

// The canvas calls the function at each change. It holds the pointer, not the count, so the
// caller's int must outlive the canvas; the tests declare it first. Without a pointer, changes are
// not counted.
TCanvas canvasOf(QSize size, int *changes = nullptr)
{
    return TCanvas(size, [changes]() {
        if (changes)
            ++*changes;
    });
}

// Covers the whole bitmap with a colour other than the brush's white, so
// that the interior of a rectangle shows.
void paintBackground(TCanvas &canvas)
{
    QImage cover(canvas.bitmap().size(), QImage::Format_RGB32);
    cover.fill(toQColor(background));
    canvas.draw(0, 0, cover);
}

// Whatever is not white counts as drawn, so white drawing goes unseen here. The pixels come row by
// row from the top, each row from the left, an order clippedLine relies on when it compares two
// lists.
QList<QPoint> drawnPixels(const TCanvas &canvas)
{
    QList<QPoint> drawn;
    for (int y = 0; y < canvas.bitmap().height(); ++y) {
        for (int x = 0; x < canvas.bitmap().width(); ++x) {
            if (canvas.pixel(x, y) != clWhite)
                drawn.append(QPoint(x, y));
        }
    }
    return drawn;
}

QString where(QPoint at)
{
    return QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
}

}

// Each test draws on a fresh white canvas and then checks one of two results: the pixels of the
// bitmap, or the list of drawn items that drawing() gives. Pixels are compared with a rule worked
// out in the test itself or with the same line drawn on a larger canvas. The list tests check
// which items are kept, clipped, left out or dropped once a later rectangle hides them. Several
// tests also count the change notices, one per drawing call.
class TestTCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newBitmapIsWhite();
    void colourOrder_data();
    void colourOrder();
    void rectangle_data();
    void rectangle();
    void line_data();
    void line();
    void clippedLine_data();
    void clippedLine();
    void drawPicture_data();
    void drawPicture();
    void clearingLeavesNothingBehind_data();
    void clearingLeavesNothingBehind();
    void listHoldsWhatWasDrawn();
    void listNeverGrows_data();
    void listNeverGrows();
};

void TestTCanvas::newBitmapIsWhite()
{
    const TCanvas canvas = canvasOf(QSize(7, 5));
    QCOMPARE(canvas.bitmap().size(), QSize(7, 5));
    QVERIFY(drawnPixels(canvas).isEmpty());
    QCOMPARE(canvas.penColor(), clBlack);
    QCOMPARE(canvas.brushColor(), clWhite);
}

// Red and blue sit at opposite ends in TColor and QRgb, so a swap shows at once: clRed is 0x0000FF
// here and 0xFF0000 as QRgb. Money green, 192, 220, 192, reads the same both ways and checks the
// intermediate values.
void TestTCanvas::colourOrder_data()
{
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("red") << clRed << qRgb(255, 0, 0);
    QTest::newRow("blue") << clBlue << qRgb(0, 0, 255);
    QTest::newRow("navy") << clNavy << qRgb(0, 0, 128);
    QTest::newRow("aqua") << clAqua << qRgb(0, 255, 255);
    QTest::newRow("money green") << clMoneyGreen << qRgb(192, 220, 192);
}

void TestTCanvas::colourOrder()
{
    QFETCH(TColor, pen);
    QFETCH(QRgb, rgb);

    TCanvas canvas = canvasOf(QSize(4, 4));
    canvas.setPenColor(pen);
    // The end point is not drawn, so this colours (1, 1) and (2, 1); the checks read the start.
    canvas.polyline(QPoint(1, 1), QPoint(3, 1));
    QCOMPARE(canvas.bitmap().pixel(1, 1), rgb);
    QCOMPARE(canvas.pixel(1, 1), pen);
}

// The right and bottom edges are not part of a rectangle: "ordinary", from (2, 3) to (10, 8),
// covers columns 2 to 9 and rows 3 to 7.
void TestTCanvas::rectangle_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");

    QTest::newRow("ordinary") << 2 << 3 << 10 << 8;
    QTest::newRow("corners given the other way round") << 10 << 8 << 2 << 3;
    QTest::newRow("one pixel wide") << 5 << 2 << 6 << 9;
    QTest::newRow("two pixels high") << 2 << 5 << 12 << 7;
    QTest::newRow("three by three") << 4 << 4 << 7 << 7;
    QTest::newRow("single pixel") << 4 << 4 << 5 << 5;
    // Equal coordinates cover nothing, yet the call must still give one change notice.
    QTest::newRow("no width") << 5 << 2 << 5 << 9;
    QTest::newRow("no height") << 2 << 5 << 9 << 5;
    QTest::newRow("over the top left corner") << -3 << -2 << 4 << 5;
    QTest::newRow("over the bottom right corner") << 15 << 10 << 25 << 20;
    // The outline would lie on columns -1 and 20 and rows -1 and 15, all outside 20 by 15, so only
    // the white interior shows.
    QTest::newRow("outline just outside the bitmap") << -1 << -1 << 21 << 16;
    QTest::newRow("ending on the bitmap's edge") << 12 << 7 << 20 << 15;
    QTest::newRow("wholly to the right") << 30 << 3 << 40 << 8;
    QTest::newRow("wholly to the left") << -10 << 3 << -2 << 8;
    QTest::newRow("wholly below") << 3 << 15 << 8 << 30;
}

void TestTCanvas::rectangle()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);

    int changes = 0;
    TCanvas canvas = canvasOf(QSize(20, 15), &changes);
    paintBackground(canvas);
    // The background picture was itself a change, so the count starts again before the call under
    // test.
    changes = 0;
    canvas.setPenColor(clRed);
    canvas.rectangle(x1, y1, x2, y2);
    QCOMPARE(changes, 1);

    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool covered = x >= left && x < right && y >= top && y < bottom;
            // In a rectangle one or two pixels wide or high each covered pixel is outline: from 5
            // to 6, left and right - 1 are both 5, and no interior is left.
            const bool outline = x == left || x == right - 1 || y == top || y == bottom - 1;
            const TColor expected = !covered ? background : outline ? clRed : canvas.brushColor();
            QVERIFY2(canvas.pixel(x, y) == expected, qPrintable(where(QPoint(x, y))));
        }
    }
}

void TestTCanvas::line_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // The longest line reaches 25 pixels from here, so each stays within the 60 by 60 canvas and
    // clipping plays no part.
    const QPoint centre(30, 30);
    QTest::newRow("horizontal, rightwards") << centre << centre + QPoint(20, 0);
    QTest::newRow("horizontal, leftwards") << centre << centre + QPoint(-20, 0);
    QTest::newRow("vertical, downwards") << centre << centre + QPoint(0, 20);
    QTest::newRow("vertical, upwards") << centre << centre + QPoint(0, -20);
    QTest::newRow("45 degrees, down right") << centre << centre + QPoint(15, 15);
    QTest::newRow("45 degrees, down left") << centre << centre + QPoint(-15, 15);
    QTest::newRow("45 degrees, up right") << centre << centre + QPoint(15, -15);
    QTest::newRow("45 degrees, up left") << centre << centre + QPoint(-15, -15);
    QTest::newRow("shallow, octant 0") << centre << centre + QPoint(23, 7);
    QTest::newRow("steep, octant 1") << centre << centre + QPoint(7, 23);
    QTest::newRow("steep, octant 2") << centre << centre + QPoint(-7, 23);
    QTest::newRow("shallow, octant 3") << centre << centre + QPoint(-23, 7);
    QTest::newRow("shallow, octant 4") << centre << centre + QPoint(-23, -7);
    QTest::newRow("steep, octant 5") << centre << centre + QPoint(-7, -23);
    QTest::newRow("steep, octant 6") << centre << centre + QPoint(7, -23);
    QTest::newRow("shallow, octant 7") << centre << centre + QPoint(23, -7);
    // On odd columns the ideal lies exactly between two rows: at x = 31 it is 30.5. The tolerance
    // of half a pixel accepts either row.
    QTest::newRow("half slope, halves met exactly") << centre << centre + QPoint(20, 10);
    QTest::newRow("half slope backwards") << centre << centre + QPoint(-20, -10);
    QTest::newRow("nearly horizontal") << centre << centre + QPoint(25, 1);
    QTest::newRow("nearly vertical") << centre << centre + QPoint(-1, -25);
    QTest::newRow("one pixel long") << centre << centre + QPoint(1, 0);
    QTest::newRow("one diagonal step") << centre << centre + QPoint(-1, 1);
    QTest::newRow("no length") << centre << centre;
}

// Checks the line against its ideal: one pixel on each column (or row, when
// steep) from the start up to the end, each within half a pixel of the line.
void TestTCanvas::line()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    int changes = 0;
    TCanvas canvas = canvasOf(QSize(60, 60), &changes);
    canvas.polyline(from, to);
    QCOMPARE(changes, 1);

    const QList<QPoint> drawn = drawnPixels(canvas);
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int length = std::max(std::abs(dx), std::abs(dy));
    // The longer side gives the number of pixels, as the end is left out: a line by (23, 7) has
    // 23.
    QCOMPARE(drawn.size(), length);
    QCOMPARE(canvas.pixel(to.x(), to.y()), clWhite);
    // A line of no length draws nothing, not even its start, and the slope below would divide by
    // zero.
    if (length == 0)
        return;
    QCOMPARE(canvas.pixel(from.x(), from.y()), clBlack);

    // The major axis is the one along which the line advances by one each pixel. For (7, 23) that
    // is y, with a slope of 7/23; an exact diagonal counts as not steep.
    const bool steep = std::abs(dy) > std::abs(dx);
    const auto major = [steep](QPoint p) { return steep ? p.y() : p.x(); };
    const auto minor = [steep](QPoint p) { return steep ? p.x() : p.y(); };
    const double slope = double(minor(to) - minor(from)) / double(major(to) - major(from));
    // Makes the steps count upwards from 0 whichever way the line runs.
    const int direction = major(to) > major(from) ? 1 : -1;
    std::map<int, int> onMajor;
    for (const QPoint &pixel : drawn) {
        const int step = (major(pixel) - major(from)) * direction;
        QVERIFY2(step >= 0 && step < length, qPrintable(where(pixel)));
        // emplace refuses a step already present. Since the number of pixels equals the length and
        // each step lies within it, no step can be doubled or missing.
        QVERIFY2(onMajor.emplace(step, minor(pixel)).second, qPrintable(where(pixel)));
        const double ideal = minor(from) + slope * (major(pixel) - major(from));
        QVERIFY2(std::fabs(minor(pixel) - ideal) <= 0.5, qPrintable(where(pixel)));
    }
}

// The part of a line inside the bitmap is the part of the whole line that
// falls there, as drawn on a bitmap large enough to hold it all.
void TestTCanvas::clippedLine_data()
{
    // The pixels of the line that fall on the 600 by 400 bitmap, counted by hand.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("inside");

    // The start lies on row 400, just outside, and the end on row 0 is not drawn, which leaves
    // rows 399 down to 1.
    QTest::newRow("from just below the bitmap straight up") << QPoint(300, 400) << QPoint(300, 0) << 399;
    QTest::newRow("along the row just below the bitmap") << QPoint(300, 400) << QPoint(0, 400) << 0;
    QTest::newRow("along the column just right of it") << QPoint(600, 0) << QPoint(600, 399) << 0;
    QTest::newRow("from above to below") << QPoint(100, -50) << QPoint(200, 450) << 400;
    // The line advances one column at a time and stays between rows 10 and 390, so it crosses all
    // 600 columns.
    QTest::newRow("from far left to far right") << QPoint(-300, 10) << QPoint(900, 390) << 600;
    // Columns 550 to 599 lie inside: 50 pixels.
    QTest::newRow("leaving by the right edge") << QPoint(550, 200) << QPoint(650, 250) << 50;
    QTest::newRow("through the top left corner") << QPoint(-10, -10) << QPoint(10, 10) << 10;
    QTest::newRow("wholly outside") << QPoint(-100, -100) << QPoint(-10, -50) << 0;
    QTest::newRow("ending just outside the bottom right") << QPoint(590, 390) << QPoint(600, 400) << 10;
}

void TestTCanvas::clippedLine()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, inside);

    // Moves every row's line wholly onto the large canvas: x from -300 to 900 becomes 100 to 1300,
    // below 1400, and y from -100 to 450 becomes 300 to 850, below 1200.
    const QPoint offset(400, 400);
    TCanvas whole = canvasOf(QSize(1400, 1200));
    whole.polyline(from + offset, to + offset);
    TCanvas canvas = canvasOf(QSize(600, 400));
    canvas.polyline(from, to);

    QList<QPoint> expected;
    for (const QPoint &pixel : drawnPixels(whole)) {
        if (canvas.bitmap().rect().contains(pixel - offset))
            expected.append(pixel - offset);
    }
    // The hand count guards the reference too: if both canvases lost the same pixels, the
    // comparison below would still pass.
    QCOMPARE(expected.size(), inside);
    QCOMPARE(drawnPixels(canvas), expected);
}

void TestTCanvas::drawPicture_data()
{
    QTest::addColumn<QPoint>("at");

    QTest::newRow("inside") << QPoint(5, 6);
    QTest::newRow("at the origin") << QPoint(0, 0);
    QTest::newRow("over the top left corner") << QPoint(-2, -1);
    QTest::newRow("over the bottom right corner") << QPoint(18, 13);
    QTest::newRow("wholly outside") << QPoint(25, 3);
}

void TestTCanvas::drawPicture()
{
    QFETCH(QPoint, at);

    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Each pixel gets a colour of its own, none of them white, so a picture shifted, flipped
        // or cut on the wrong side shows.
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x, 60 * y, 100));
    }
    int changes = 0;
    TCanvas canvas = canvasOf(QSize(20, 15), &changes);
    canvas.draw(at.x(), at.y(), picture);
    // One notice is due even when the picture lies wholly outside the bitmap.
    QCOMPARE(changes, 1);

    const QRect placed(at, picture.size());
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 20; ++x) {
            // At (-2, -1) the pixel (0, 0) of the canvas shows the picture's pixel (2, 1); at (18,
            // 13) only the picture's first two columns and rows are seen.
            const QRgb expected = placed.contains(x, y) ? picture.pixel(x - at.x(), y - at.y()) : qRgb(255, 255, 255);
            QVERIFY2(canvas.bitmap().pixel(x, y) == expected, qPrintable(where(QPoint(x, y))));
        }
    }
}

void TestTCanvas::clearingLeavesNothingBehind_data()
{
    // Names of drawing steps, separated by commas and carried out in that order.
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QRect>("cleared");

    const QRect whole(0, 0, 20, 15);
    QTest::newRow("line") << QStringLiteral("line") << whole;
    QTest::newRow("line leaving the bitmap") << QStringLiteral("long line") << whole;
    QTest::newRow("coloured rectangle") << QStringLiteral("rectangle") << whole;
    QTest::newRow("picture") << QStringLiteral("picture") << whole;
    QTest::newRow("everything") << QStringLiteral("line,long line,rectangle,picture") << whole;
    QTest::newRow("part cleared, then a line") << QStringLiteral("line,part,long line") << whole;
    QTest::newRow("beyond the bitmap") << QStringLiteral("line,picture") << QRect(-3, -2, 30, 25);
    QTest::newRow("a part only") << QStringLiteral("line,long line,rectangle,picture") << QRect(4, 3, 9, 8);
}

// A white rectangle leaves white wherever it lies, over whatever was drawn
// before it, and leaves what lies outside it as it was.
void TestTCanvas::clearingLeavesNothingBehind()
{
    QFETCH(QString, drawn);
    QFETCH(QRect, cleared);

    TCanvas canvas = canvasOf(QSize(20, 15));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const QString &what : drawn.split(u',')) {
        // Set again for every step, since "part" leaves the pen white and a line after it would
        // not show.
        canvas.setPenColor(clRed);
        if (what == u"line") {
            canvas.polyline(QPoint(2, 3), QPoint(17, 12));
        } else if (what == u"long line") {
            canvas.polyline(QPoint(-5, 14), QPoint(40, 0));
        } else if (what == u"rectangle") {
            canvas.rectangle(12, 1, 19, 6);
        } else if (what == u"picture") {
            canvas.draw(1, 10, picture);
        } else {
            // Reached by "part": with pen and brush both white, the rectangle clears columns 0 to
            // 9 over the full height.
            canvas.setPenColor(clWhite);
            canvas.rectangle(0, 0, 10, 15);
        }
    }
    const QImage before = canvas.bitmap().copy();
    canvas.setPenColor(clWhite);
    // QRect's right() and bottom() are the last column and row inside, while rectangle() takes the
    // first ones outside. QRect(4, 3, 9, 8) ends at 12 and 10, so the call is rectangle(4, 3, 13,
    // 11).
    canvas.rectangle(cleared.left(), cleared.top(), cleared.right() + 1, cleared.bottom() + 1);

    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QRgb expected = cleared.contains(x, y) ? qRgb(255, 255, 255) : before.pixel(x, y);
            QVERIFY2(canvas.bitmap().pixel(x, y) == expected, qPrintable(where(QPoint(x, y))));
        }
    }
    // Drawn again after the clearing, and cleared again, the bitmap is white.
    canvas.setPenColor(clBlue);
    canvas.polyline(QPoint(19, 14), QPoint(0, 0));
    canvas.setPenColor(clWhite);
    canvas.rectangle(0, 0, 20, 15);
    QVERIFY(drawnPixels(canvas).isEmpty());
}

void TestTCanvas::listHoldsWhatWasDrawn()
{
    TCanvas canvas = canvasOf(QSize(20, 15));
    canvas.setPenColor(clBlue);
    canvas.rectangle(12, 9, 2, 3);
    canvas.setPenColor(clRed);
    canvas.polyline(QPoint(18, 1), QPoint(25, 4));
    canvas.polyline(QPoint(4, 4), QPoint(4, 4));
    canvas.polyline(QPoint(30, 1), QPoint(40, 4));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    canvas.draw(-1, 13, picture);

    using Rectangle = DrawingList::Rectangle;
    using Line = DrawingList::Line;
    const auto &items = canvas.drawing().items();
    // Five drawing calls follow the creation, two of which leave no item. The white of the new
    // bitmap is itself the first item, so rectangle, line and picture make four.
    QCOMPARE(items.size(), std::size_t(4));
    const auto *fresh = std::get_if<Rectangle>(&items[0]);
    QVERIFY(fresh);
    QCOMPARE(fresh->area, QRect(0, 0, 20, 15));
    QCOMPARE(fresh->brush, qRgb(255, 255, 255));
    const auto *rectangle = std::get_if<Rectangle>(&items[1]);
    QVERIFY(rectangle);
    // The corners were given the other way round, (12, 9) to (2, 3); the list holds them in order,
    // 10 wide and 6 high.
    QCOMPARE(rectangle->area, QRect(2, 3, 10, 6));
    QCOMPARE(rectangle->pen, qRgb(0, 0, 255));
    QCOMPARE(rectangle->brush, qRgb(255, 255, 255));
    // The line leaving the bitmap keeps its whole length; the one of no
    // length and the one wholly outside are left out.
    const auto *line = std::get_if<Line>(&items[2]);
    QVERIFY(line);
    QCOMPARE(line->from, QPoint(18, 1));
    QCOMPARE(line->to, QPoint(25, 4));
    QCOMPARE(line->pen, qRgb(255, 0, 0));
    const auto *placed = std::get_if<DrawingList::Picture>(&items[3]);
    QVERIFY(placed);
    QCOMPARE(placed->at, QPoint(0, 13));
    // Unlike the line, the picture is cut to the bitmap: drawn at (-1, 13), it loses its first
    // column and its last row, and its place moves to (0, 13).
    QCOMPARE(placed->image, picture.copy(1, 0, 3, 2));
}

void TestTCanvas::listNeverGrows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("cleared");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<std::size_t>("kept");

    // Cleared, then four rays to the bottom row's middle.
    QTest::newRow("clearing the whole bitmap") << QSize(600, 400) << QRect(0, 0, 600, 400) << QPoint(300, 400)
                                               << std::size_t(5);
    // Rows 400 to 431 are never cleared, so the initial white rectangle is not hidden entirely and
    // stays: it, the last clearing and four rays make six.
    QTest::newRow("clearing its upper part") << QSize(600, 432) << QRect(0, 0, 600, 400) << QPoint(300, 200)
                                             << std::size_t(6);
    // The end point is not drawn, so the rays stop at row 399 and the next clearing still hides
    // them.
    QTest::newRow("rays ending on the first row below it")
        << QSize(600, 432) << QRect(0, 0, 600, 400) << QPoint(300, 400) << std::size_t(6);
    // Now the rays touch row 400, which no clearing covers. The four rays of each of the nine
    // earlier rounds stay in the list as well: 6 + 36 = 42 items.
    QTest::newRow("rays reaching below it") << QSize(600, 432) << QRect(0, 0, 600, 400) << QPoint(300, 401)
                                            << std::size_t(6 + 4 * 9);
}

// Each round clears, then draws four rays; what a later clearing hides
// entirely leaves the list.
void TestTCanvas::listNeverGrows()
{
    QFETCH(QSize, size);
    QFETCH(QRect, cleared);
    QFETCH(QPoint, end);
    QFETCH(std::size_t, kept);

    TCanvas canvas = canvasOf(size);
    for (int round = 0; round < 10; ++round) {
        canvas.setPenColor(clWhite);
        canvas.rectangle(cleared.left(), cleared.top(), cleared.right() + 1, cleared.bottom() + 1);
        for (const TColor colour : {clBlack, clBlue, clGreen, clRed}) {
            canvas.setPenColor(colour);
            // The remainder applies to 100 * round only, so the rays start at x = 100, 200, 300,
            // 400 and then 100 again, on the top row.
            canvas.polyline(QPoint(100 + 100 * round % 400, 0), end);
        }
    }
    // Counted after ten rounds, when anything wrongly kept by each clearing would have piled up.
    QCOMPARE(canvas.drawing().items().size(), kept);
}

TALVIN_GUI_TEST_MAIN(TestTCanvas)

#include "tst_tcanvas.moc"
