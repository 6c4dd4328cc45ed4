// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/timage.h"
#include "widgets/zoom.h"

#include <QMouseEvent>

#include <memory>
#include <stdexcept>

using namespace widgets;

namespace {

// Differs from the white, blue and green used in the drawings, so a pixel's colour tells whether
// the window or the bitmap was seen there.
constexpr TColor parentColour = clRed;

// The arguments of one OnMouseMove call, kept so that they can be compared once the event has been
// handled.
struct Move
{
    Qt::KeyboardModifiers shift;
    int x;
    int y;
};

}

class TestTImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void canvasIsMadeOnFirstUse();
    void transparentDrawing_data();
    void transparentDrawing();
    void groundShowsWhereTheDrawingEnds_data();
    void groundShowsWhereTheDrawingEnds();
    void autoSizeFollowsTheBitmap();
    void click_data();
    void click();
    void mouseMove_data();
    void mouseMove();
    void handlerErrorsAreReportedOnce();

private:
    TColor shownAt(int x, int y) const;

    std::unique_ptr<QWidget> m_window;
    TImage *m_image = nullptr;
};

void TestTImage::initTestCase()
{
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
}

void TestTImage::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(100, 60);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, toQColor(parentColour));
    m_window->setPalette(palette);
    // With the palette set above, the window fills its own ground in red, which then shows
    // wherever the image paints nothing.
    m_window->setAutoFillBackground(true);
    m_image = new TImage(m_window.get());
    // The expected values below rest on this size: the last pixel inside the image is (29, 19).
    m_image->setGeometry(10, 10, 30, 20);
    // Without tracking, Qt sends move events only while a button is held, and
    // handlerErrorsAreReportedOnce moves the mouse with none pressed.
    m_image->setMouseTracking(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTImage::cleanup()
{
    m_window.reset();
}

// What the window shows at a point of the image.
TColor TestTImage::shownAt(int x, int y) const
{
    // Renders the window together with its children, so the result shows the image over the
    // ground. The picture has the window's coordinates, hence the image's position added below.
    const QImage shown = m_window->grab().toImage();
    return fromQColor(shown.pixelColor(m_image->x() + x, m_image->y() + y));
}

void TestTImage::canvasIsMadeOnFirstUse()
{
    QVERIFY(!m_image->hasPicture());
    // Asking for the existing canvas must not create one: the image still shows the ground
    // afterwards.
    QVERIFY(!m_image->existingCanvas());
    QCOMPARE(shownAt(0, 0), parentColour);
    QCOMPARE(shownAt(29, 19), parentColour);

    // The first call makes a white bitmap of the widget's current size, 30 by 20. Later calls
    // return the same object, so references to it can be kept.
    TCanvas &canvas = m_image->canvas();
    QVERIFY(m_image->hasPicture());
    QCOMPARE(m_image->existingCanvas(), &canvas);
    QCOMPARE(&m_image->canvas(), &canvas);
    QCOMPARE(canvas.bitmap().size(), QSize(30, 20));
    QCOMPARE(shownAt(0, 0), clWhite);
    QCOMPARE(shownAt(29, 19), clWhite);
}

void TestTImage::transparentDrawing_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("greenBottomRow");
    QTest::addColumn<TColor>("white");
    QTest::addColumn<TColor>("green");

    QTest::newRow("opaque") << false << true << clWhite << clGreen;
    // The bitmap's bottom left pixel decides which colour turns transparent. Without the green
    // bottom row it is white, so white gives way to the red ground and green stays; with that row,
    // the roles are reversed.
    QTest::newRow("transparent white below left") << true << false << parentColour << clGreen;
    QTest::newRow("transparent green below left") << true << true << clWhite << parentColour;
}

// The bitmap is white with a blue outline, and a green line along its top
// row, and, in some cases, along its bottom row too.
void TestTImage::transparentDrawing()
{
    QFETCH(bool, transparent);
    QFETCH(bool, greenBottomRow);
    QFETCH(TColor, white);
    QFETCH(TColor, green);

    TCanvas &canvas = m_image->canvas();
    canvas.setPenColor(clBlue);
    // The right and bottom bounds are exclusive: the outline runs through columns 5 to 14 and rows
    // 5 to 11, which is why (14, 11) is checked for blue below.
    canvas.rectangle(5, 5, 15, 12);
    canvas.setPenColor(clGreen);
    // The end point lies just beyond the 30-pixel-wide bitmap, so that the line covers the row up
    // to its last column.
    canvas.polyline(QPoint(0, 0), QPoint(30, 0));
    if (greenBottomRow)
        canvas.polyline(QPoint(0, 19), QPoint(30, 19));
    m_image->setTransparent(transparent);

    QCOMPARE(shownAt(5, 5), clBlue);
    QCOMPARE(shownAt(14, 11), clBlue);
    // This point is enclosed by the blue outline, the next one lies outside it. Both must change
    // alike: the transparent colour vanishes wherever it occurs, not just where it joins the
    // corner.
    QCOMPARE(shownAt(8, 8), white);
    QCOMPARE(shownAt(25, 15), white);
    QCOMPARE(shownAt(3, 0), green);
    // The bitmap itself keeps its colours.
    QCOMPARE(canvas.pixel(8, 8), clWhite);
    QCOMPARE(canvas.pixel(3, 0), clGreen);
}

void TestTImage::groundShowsWhereTheDrawingEnds_data()
{
    QTest::addColumn<QSize>("grownTo");
    QTest::addColumn<qreal>("zoom");

    QTest::newRow("as drawn") << QSize(30, 20) << 1.0;
    QTest::newRow("wider") << QSize(36, 20) << 1.0;
    QTest::newRow("taller") << QSize(30, 26) << 1.0;
    // At this zoom the right edge lies at (3 + 30) * 0.75 = 24.75 and the bottom edge at (3 + 20)
    // * 0.75 = 17.25, so neither meets a pixel boundary.
    QTest::newRow("zoomed out, edge within a pixel") << QSize(30, 20) << 0.75;
}

// A drawing paints only its own bitmap: beyond it, and through its edges
// when zoomed, the window's ground shows, never a pixel left unpainted.
void TestTImage::groundShowsWhereTheDrawingEnds()
{
    QFETCH(QSize, grownTo);
    QFETCH(qreal, zoom);

    // The bitmap takes its 30 by 20 size here, before the widget grows. In the "wider" row this
    // leaves 6 columns that the drawing does not cover.
    m_image->canvas();
    // At 0.75, the drawing's right edge falls within the image's last column.
    zoom::setDesignGeometry(m_image, QRect(QPoint(3, 3), grownTo));
    zoom::setFactor(m_window.get(), zoom);
    zoom::zoomPage(m_window.get(), 1, zoom);
    // Lets events still pending from the new geometry be handled before the window is rendered.
    QCoreApplication::processEvents();

    // Painted over what lay there before: black.
    QImage shown(m_window->size(), QImage::Format_RGB32);
    // A pixel that nobody paints stays black and so fails the check below, whose lower limit is
    // the red ground.
    shown.fill(Qt::black);
    m_window->render(&shown);
    const QRect image = m_image->geometry();
    QCOMPARE(fromQColor(shown.pixelColor(image.topLeft() + QPoint(5, 5))), clWhite);
    // Along the last row and column, each pixel is the drawing's white, the
    // ground's colour or a blend of the two.
    const QColor groundColour = toQColor(parentColour);
    // White is at the maximum in all three channels, so a blend of it with the ground cannot fall
    // below the ground in any of them. Black does, in the red channel.
    const auto onGroundOrWhite = [&](QPoint at) {
        const QColor pixel = shown.pixelColor(at);
        return pixel.red() >= groundColour.red() && pixel.green() >= groundColour.green()
               && pixel.blue() >= groundColour.blue();
    };
    for (int x = image.left(); x <= image.right(); ++x)
        QVERIFY2(onGroundOrWhite(QPoint(x, image.bottom())), qPrintable(QString::number(x)));
    for (int y = image.top(); y <= image.bottom(); ++y)
        QVERIFY2(onGroundOrWhite(QPoint(image.right(), y)), qPrintable(QString::number(y)));
    zoom::setFactor(m_window.get(), 1);
}

void TestTImage::autoSizeFollowsTheBitmap()
{
    m_image->setAutoSize(true);
    TCanvas &canvas = m_image->canvas();
    // A size that contradicts the bitmap in both directions. After drawing on the canvas, the
    // widget must be back at the bitmap's 30 by 20.
    m_image->resize(80, 10);
    canvas.polyline(QPoint(0, 0), QPoint(5, 5));
    QCOMPARE(m_image->size(), QSize(30, 20));
}

void TestTImage::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("released");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left button inside") << Qt::LeftButton << QPoint(12, 8) << QPoint(12, 8) << 1;
    // A click needs the release inside the image, not at the point of the press. (29, 19) is the
    // last pixel inside; (30, 8) and (12, 20) below are the first ones outside.
    QTest::newRow("released elsewhere inside") << Qt::LeftButton << QPoint(12, 8) << QPoint(29, 19) << 1;
    QTest::newRow("released on the top left pixel") << Qt::LeftButton << QPoint(12, 8) << QPoint(0, 0) << 1;
    QTest::newRow("released just right of the image") << Qt::LeftButton << QPoint(12, 8) << QPoint(30, 8) << 0;
    QTest::newRow("released just below the image") << Qt::LeftButton << QPoint(12, 8) << QPoint(12, 20) << 0;
    QTest::newRow("released left of the image") << Qt::LeftButton << QPoint(12, 8) << QPoint(-3, 8) << 0;
    // Pressed and released at the same inner point as the first row, so the button alone makes the
    // difference.
    QTest::newRow("right button") << Qt::RightButton << QPoint(12, 8) << QPoint(12, 8) << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << QPoint(12, 8) << QPoint(12, 8) << 0;
}

void TestTImage::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, released);
    QFETCH(int, clicks);

    int clickCount = 0;
    m_image->OnClick = [&](QObject *sender) {
        QCOMPARE(sender, m_image);
        ++clickCount;
    };
    QTest::mousePress(m_image, button, {}, pressed);
    QTest::mouseRelease(m_image, button, {}, released);
    QCOMPARE(clickCount, clicks);

    // A release alone, without its press, is no click.
    QTest::mouseRelease(m_image, Qt::LeftButton, {}, QPoint(12, 8));
    QCOMPARE(clickCount, clicks);
}

void TestTImage::mouseMove_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");

    QTest::newRow("top left pixel") << QPoint(0, 0) << Qt::KeyboardModifiers();
    QTest::newRow("inside") << QPoint(12, 7) << Qt::KeyboardModifiers();
    QTest::newRow("bottom right pixel") << QPoint(29, 19) << Qt::KeyboardModifiers();
    QTest::newRow("with Shift held") << QPoint(12, 7) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("with Ctrl held") << QPoint(3, 4) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestTImage::mouseMove()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::KeyboardModifiers, shift);

    QList<Move> moves;
    m_image->OnMouseMove = [&](QObject *sender, Qt::KeyboardModifiers modifiers, int x, int y) {
        QCOMPARE(sender, m_image);
        moves.append({modifiers, x, y});
    };
    // Built by hand because QTest::mouseMove cannot pass modifiers. No button is held, so this is
    // plain hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), m_image->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, shift);
    // sendEvent delivers the event before it returns, so the handler's record can be checked at
    // once, without waiting.
    QCoreApplication::sendEvent(m_image, &move);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.front().shift, shift);
    QCOMPARE(moves.front().x, at.x());
    QCOMPARE(moves.front().y, at.y());
}

void TestTImage::handlerErrorsAreReportedOnce()
{
    ReportSpy reports;
    m_image->OnClick = [](QObject *) { throw std::runtime_error("Adresse introuvable"); };
    m_image->OnMouseMove = [](QObject *, Qt::KeyboardModifiers, int, int) {
        throw std::runtime_error("Hors de l'image");
    };
    QTest::mouseClick(m_image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Adresse introuvable.")});

    // Drops the click's report, so that the list compared below can hold only what the move
    // produced.
    reports.clear();
    QTest::mouseMove(m_image, QPoint(6, 6));
    // The simulated move may arrive through the event loop, so the report is waited for; the
    // click's report above is expected immediately.
    QTRY_COMPARE(reports.texts(), QStringList{QStringLiteral("Hors de l'image.")});
}

TALVIN_GUI_TEST_MAIN(TestTImage)

#include "tst_timage.moc"
