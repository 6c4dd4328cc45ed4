// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/timage.h"
#include "widgets/tshape.h"

#include <memory>

using namespace widgets;

namespace {

// The window's ground colour. A pixel of this colour inside the shape's bounds shows that the
// shape left it unpainted.
constexpr TColor beneath = clRed;

QString where(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

}

// Checks the shape by its effect on the window: the drawing tests grab the whole window and
// compare it pixel by pixel, so x and y are window coordinates throughout, and the last test sends
// a click through the shape.
class TestTShape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void solid();
    void verticalHatch_data();
    void verticalHatch();
    void clicksReachWhatLiesBeneath();

private:
    std::unique_ptr<QWidget> m_window;
    TShape *m_shape = nullptr;
};

void TestTShape::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(120, 60);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, toQColor(beneath));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    m_shape = new TShape(m_window.get());
}

void TestTShape::cleanup()
{
    m_window.reset();
}

void TestTShape::solid()
{
    m_shape->setGeometry(13, 5, 20, 10);
    m_shape->setBrush(clMoneyGreen, TShape::BrushStyle::Solid);
    const QImage shown = m_window->grab().toImage();
    // The shape covers columns 13 to 32 and rows 5 to 14. Two more pixels are read on each side,
    // to catch painting outside its bounds.
    for (int y = 3; y < 17; ++y) {
        for (int x = 11; x < 35; ++x) {
            const bool inside = x >= 13 && x < 33 && y >= 5 && y < 15;
            const bool outline = x == 13 || x == 32 || y == 5 || y == 14;
            const TColor expected = !inside ? beneath : outline ? clBlack : clMoneyGreen;
            QVERIFY2(fromQColor(shown.pixelColor(x, y)) == expected, qPrintable(where(x, y)));
        }
    }
}

void TestTShape::verticalHatch_data()
{
    QTest::addColumn<int>("left");

    QTest::newRow("left at 13") << 13;
    QTest::newRow("left on a multiple of 8") << 16;
    // The left outline takes column 7, so the first hatch line, at 8, stands right beside it.
    QTest::newRow("first inside column on a multiple of 8") << 7;
    QTest::newRow("left at the origin") << 0;
}

// The hatch lines stand on the window's columns 0, 8, 16... whatever the
// shape's own position.
void TestTShape::verticalHatch()
{
    QFETCH(int, left);

    m_shape->setGeometry(left, 5, 40, 12);
    m_shape->setBrush(clNavy, TShape::BrushStyle::Vertical);
    const QImage shown = m_window->grab().toImage();
    const int right = left + 39;
    for (int y = 5; y < 17; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool outline = x == left || x == right || y == 5 || y == 16;
            // The outline wins where it meets a hatch line. With left at 13, lines are due at 16,
            // 24, 32, 40 and 48, between the outline's columns 13 and 52; with left at 16, column
            // 16 is black and the first line is at 24.
            const TColor expected = outline ? clBlack : x % TShape::hatchSpacing == 0 ? clNavy : beneath;
            QVERIFY2(fromQColor(shown.pixelColor(x, y)) == expected, qPrintable(where(x, y)));
        }
    }
}

void TestTShape::clicksReachWhatLiesBeneath()
{
    auto *picture = new TImage(m_window.get());
    picture->setGeometry(0, 0, 120, 60);
    m_shape->setGeometry(10, 10, 40, 20);
    // The shape must lie above the picture, or the click would reach the picture without passing
    // the shape.
    m_shape->raise();
    int clicks = 0;
    picture->OnClick = [&](QObject *) { ++clicks; };
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Sent to the window rather than to a widget, so that Qt itself finds the widget under (20,
    // 20), a point within both the shape and the picture. A click sent straight to the picture
    // would prove nothing.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks, 1);
}

TALVIN_GUI_TEST_MAIN(TestTShape)

#include "tst_tshape.moc"
