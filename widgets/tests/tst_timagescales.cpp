// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"
#include "tests/support/svgcontents.h"
#include "tests/support/widgetpictures.h"

#include "widgets/timage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

using namespace widgets;

namespace {

// Checks that what is drawn on a TImage's canvas comes out with real detail at twice the
// resolution, and as strokes in SVG and PDF. The tests draw on the canvas of an 80 by 60 image
// placed at (10, 10) in a red window, then render the image alone or the whole window and look at
// the pixels or the text produced. The canvas's own 1x bitmap is the reference for where ink
// belongs. QtTest runs init() before and cleanup() after each test row, so no drawing carries over
// to the next.
constexpr TColor parentColour = clRed;
const QPoint imageAt(10, 10);

// The points may come in either order: a ray from (5, 50) up to (75, 20) gives a height of 20 - 50
// + 1 = -29, which normalized() makes positive before the rectangle is intersected and measured.
QRect between(QPoint from, QPoint to)
{
    return QRect(from, to).normalized();
}

}

// An image painted at twice its logical resolution and onto vector devices:
// the drawing, not its 1x bitmap stretched.
class TestTImageScales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void doubledRenderIsNotPixelDoubled_data();
    void doubledRenderIsNotPixelDoubled();
    void doubledRenderKeepsTheGeometry();
    void svgHoldsStrokesAndNoImage();
    void pdfHoldsNoImage();
    void transparentAtTwiceTheResolution();
    void sharperPicture_data();
    void sharperPicture();

private:
    std::unique_ptr<QWidget> m_window;
    // Child of m_window, which deletes it; not to be used between cleanup() and the next init().
    TImage *m_image = nullptr;
};

void TestTImageScales::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(100, 80);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, toQColor(parentColour));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    m_image = new TImage(m_window.get());
    m_image->setGeometry(QRect(imageAt, QSize(80, 60)));
}

void TestTImageScales::cleanup()
{
    m_window.reset();
}

void TestTImageScales::doubledRenderIsNotPixelDoubled_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("shallow") << QPoint(5, 50) << QPoint(75, 20);
    QTest::newRow("steep") << QPoint(40, 58) << QPoint(20, 2);
    // x = 140 lies outside the bitmap, so the checked area is cut to columns 40 to 79, and 40 / 2
    // = 20 uneven blocks are enough.
    QTest::newRow("leaving the image") << QPoint(40, 30) << QPoint(140, 10);
}

void TestTImageScales::doubledRenderIsNotPixelDoubled()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clBlue);
    canvas.polyline(from, to);
    const QRect ray = between(from, to) & canvas.bitmap().rect();

    // Scaling without smoothing copies each pixel into a uniform 2 by 2 block, so the count must
    // be 0 here; without this control, a high count for the native render would prove nothing.
    const QImage doubled = canvas.bitmap().scaled(canvas.bitmap().size() * 2);
    QCOMPARE(checks::unevenBlocks(doubled, ray), 0);
    const QImage native = checks::renderedAtTwice(*m_image);
    QCOMPARE(native.size(), QSize(160, 120));
    // Half the ray's longer side is the least accepted: the shallow ray is 71 columns wide, so 35
    // blocks must be uneven.
    QVERIFY2(checks::unevenBlocks(native, ray) >= std::max(ray.width(), ray.height()) / 2,
             qPrintable(QString::number(checks::unevenBlocks(native, ray))));
}

// Rectangles land on the same pixels, twice as large; a ray starts where its
// 1x pixels start and stays beside them up to its end point.
void TestTImageScales::doubledRenderKeepsTheGeometry()
{
    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clGreen);
    canvas.rectangle(4, 6, 30, 25);
    canvas.setPenColor(clBlue);
    const QPoint from(50, 55);
    const QPoint to(70, 10);
    canvas.polyline(from, to);
    const QImage native = checks::renderedAtTwice(*m_image);
    const QImage &bitmap = canvas.bitmap();

    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 35; ++x) {
            const QRgb expected = bitmap.pixel(x, y);
            for (const QPoint device : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)})
                QVERIFY2(native.pixel(device) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }

    // Every pixel the bitmap inks has ink in its block, and every device
    // pixel more than half inked lies beside the block of an inked 1x pixel.
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);
    // Blue ink on white lowers red and leaves blue at 255, so red below 128 means more than half
    // inked; a quarter inked pixel has red near 191 and does not count.
    const auto strong = [](QRgb rgb) { return qRed(rgb) < 128 && qBlue(rgb) > 128; };
    for (int y = 0; y < bitmap.height(); ++y) {
        // Column 40 lies between the rectangle, which ends by x = 30, and the ray, which starts at
        // x = 50. The device loop below starts at 2 * 40 = 80 for the same reason.
        for (int x = 40; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) != blue)
                continue;
            const QRect block(2 * x, 2 * y, 2, 2);
            bool blockInked = false;
            for (const QPoint device : {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()})
                blockInked = blockInked || native.pixel(device) != white;
            QVERIFY2(blockInked, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    for (int y = 0; y < native.height(); ++y) {
        for (int x = 80; x < native.width(); ++x) {
            if (!strong(native.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    // Device x = 101 reaches logical columns 50 and 51 through its neighbours. At
                    // y = 0 the division -1 / 2 gives 0, so the top row stays inside, but past the
                    // last column or row the result is 80 or 60, hence contains() before pixel().
                    const QPoint logical((x + dx) / 2, (y + dy) / 2);
                    near = logical == to || (bitmap.rect().contains(logical) && bitmap.pixel(logical) == blue);
                }
            }
            QVERIFY2(near, qPrintable(QStringLiteral("device (%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(strong(native.pixel(2 * from)));
    // This is device pixel (141, 18), just above the end point's block at (140, 20) in the
    // direction the ray travels: ink here would mean that the stroke overshoots.
    QCOMPARE(native.pixel(2 * to + QPoint(1, -2)), white);
}

void TestTImageScales::svgHoldsStrokesAndNoImage()
{
    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clWhite);
    canvas.rectangle(0, 0, 80, 60);
    const std::pair<TColor, QString> rays[] = {{clBlack, QStringLiteral("#000000")}, {clBlue, QStringLiteral("#0000ff")},
                                               {clGreen, QStringLiteral("#008000")}, {clRed, QStringLiteral("#ff0000")}};
    // The rays end at x = -30, 10, 50 and 90, all at y = -20, so each one leaves the image.
    int end = -30;
    for (const auto &[colour, text] : rays) {
        canvas.setPenColor(colour);
        canvas.polyline(QPoint(40, 59), QPoint(end, -20));
        end += 40;
    }

    const checks::SvgContents content = checks::readSvg(checks::renderedAsSvg(*m_image));
    QVERIFY2(content.error.isEmpty(), qPrintable(content.error));
    QCOMPARE(content.images, 0);
    for (const auto &[colour, text] : rays)
        QVERIFY2(content.strokes.contains(text), qPrintable(text));
    // Lines leaving the image are cut at its edge: SVG has no clipping here.
    QCOMPARE(content.polylines.size(), 4);
    const QRectF bounds = QRectF(m_image->rect()).adjusted(-0.001, -0.001, 0.001, 0.001);
    for (const QPolygonF &line : content.polylines) {
        QCOMPARE(line.size(), 2);
        QVERIFY(bounds.contains(line.front()) && bounds.contains(line.back()));
        QCOMPARE(line.front(), QPointF(40.5, 59.5));
    }
    // The first ray leaves through the left edge at about y = 13.8, the last through the top at
    // about x = 78.2. Both checks rely on the polylines keeping the drawing order.
    QCOMPARE(content.polylines.front().back().x(), 0.0);
    QCOMPARE(content.polylines.back().back().y(), 0.0);
}

// A PDF page draws its images from image objects, which are not compressed
// away: the drawing must not be one.
void TestTImageScales::pdfHoldsNoImage()
{
    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clBlue);
    canvas.polyline(QPoint(0, 0), QPoint(79, 59));

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer and so is destroyed first; the document is
        // complete once both are gone, which is why the buffer is read after this block.
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        m_image->render(&painter);
    }
    // An empty buffer would pass the next check, so this one makes sure a document was written.
    QVERIFY(pdf.data().startsWith("%PDF"));
    QVERIFY(!pdf.data().contains("/Subtype /Image"));
}

// The key's colour shows the parent, and clears what it is drawn over, at
// twice the resolution as on the bitmap.
void TestTImageScales::transparentAtTwiceTheResolution()
{
    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clBlue);
    canvas.polyline(QPoint(0, 30), QPoint(80, 30));
    canvas.setPenColor(clWhite);
    canvas.rectangle(20, 20, 40, 40);
    m_image->setTransparent(true);

    QImage shown(m_window->size() * 2, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    m_window->render(&shown);
    shown.setDevicePixelRatio(1);
    const auto at = [&](int x, int y) { return fromQColor(shown.pixelColor(2 * (imageAt.x() + x), 2 * (imageAt.y() + y))); };
    QCOMPARE(at(10, 30), clBlue);
    // The white box was drawn over the blue line here: red shows that it wiped the line, where
    // blue would mean that the line survived beneath it.
    QCOMPARE(at(30, 30), parentColour);
    QCOMPARE(at(50, 30), clBlue);
    QCOMPARE(at(5, 5), parentColour);
    QCOMPARE(at(79, 59), parentColour);
}

void TestTImageScales::sharperPicture_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("opaque") << false << QPoint(3, 2);
    QTest::newRow("transparent") << true << QPoint(3, 2);
    QTest::newRow("over the top left corner") << false << QPoint(-2, -1);
}

// At ratio 1 the picture lands pixel for pixel; at ratio 2 its sharper
// version does, where the 1x picture would be doubled.
void TestTImageScales::sharperPicture()
{
    QFETCH(bool, transparent);
    QFETCH(QPoint, at);

    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QImage sharper(12, 8, QImage::Format_RGB32);
    // White falls on every third diagonal, to test the transparent colour; the other pixels have
    // blue 90, so none is white or the 1x picture's black. A doubled 1x picture would therefore
    // fail at the first pixel compared.
    for (int y = 0; y < sharper.height(); ++y) {
        for (int x = 0; x < sharper.width(); ++x)
            sharper.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(20 * x, 30 * y, 90));
    }
    TCanvas &canvas = m_image->canvas();
    canvas.draw(at.x(), at.y(), TBitmap(picture, sharper));
    m_image->setTransparent(transparent);
    QCOMPARE(canvas.bitmap().pixel(at.x() + 4, at.y() + 3), qRgb(0, 0, 0));

    const QRgb beneath = transparent ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
    QImage shown(m_window->size() * 2, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    m_window->render(&shown);
    shown.setDevicePixelRatio(1);
    for (int y = 0; y < sharper.height(); ++y) {
        for (int x = 0; x < sharper.width(); ++x) {
            // Placed at (-2, -1), the picture starts at device (16, 18) while the image starts at
            // (20, 20): its first four columns and two rows fall outside and are skipped.
            const QPoint device = 2 * (imageAt + at) + QPoint(x, y);
            if (device.x() < 2 * imageAt.x() || device.y() < 2 * imageAt.y())
                continue;
            const QRgb drawn = sharper.pixel(x, y);
            const QRgb expected = drawn == qRgb(255, 255, 255) ? beneath : drawn;
            QVERIFY2(shown.pixel(device) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

TALVIN_GUI_TEST_MAIN(TestTImageScales)

#include "tst_timagescales.moc"
