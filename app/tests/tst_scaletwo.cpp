// SPDX-License-Identifier: GPL-3.0-or-later
// Run with QT_SCALE_FACTOR=2: the window as a HiDPI screen shows it.
#include "app/tests/buildform.h"
#include "app/tests/slanteddiagram.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "optics/calcstate.h"
#include "widgets/tbitmap.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"

// Checks that a window at twice the pixel density shows both diagrams and the group box logo in
// full detail, not as enlarged single-size pictures. The scale factor is verified once for the run
// and the resulting ratio again on each freshly shown form, since the expected sizes depend on it.
// Each test then grabs a widget and sets the image's ratio back to 1, so that its coordinates
// count physical pixels, two for each widget unit.
class TestScaleTwo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_form.reset(); }

    void drawingAreas_data();
    void drawingAreas();
    void logoPaintsItsSharperArtwork();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestScaleTwo::initTestCase()
{
    // Qt reads the variable when the application starts, so it can only be checked here, not set.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
}

void TestScaleTwo::init()
{
    m_form = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->devicePixelRatioF(), 2.0);
}

void TestScaleTwo::drawingAreas_data()
{
    addSlantedDiagramRows();
}

void TestScaleTwo::drawingAreas()
{
    QFETCH(bool, reflection);
    QFETCH(QSize, doubled);

    const SlantedDiagram diagram = drawSlanted(*m_form, reflection);
    // The bitmap itself stays at single size, so the finer detail in the grab has to come from
    // elsewhere.
    QCOMPARE(diagram.drawing->existingCanvas()->bitmap().size(), doubled / 2);
    const QImage grabbed = diagram.drawing->grab().toImage();
    QCOMPARE(grabbed.size(), doubled);
    QImage picture = grabbed.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    const QString doubledRay = doubledRays(picture, diagram);
    QVERIFY2(doubledRay.isEmpty(), qPrintable(doubledRay));

    // Halfway along, the red ray is there, in its colour, its edges blended.
    const QPoint meeting = reflection ? QPoint(300, 400) : QPoint(300, 200);
    // Halfway is (meeting + end) / 2, and doubling the scale cancels the division, leaving the
    // plain sum. The extra (1, 1) steps into the doubled stroke.
    const QRgb halfway = picture.pixel(meeting + QPoint(m_form->calculation.xdif, m_form->calculation.ydif) + QPoint(1, 1));
    QVERIFY2(qRed(halfway) == 255 && qGreen(halfway) < 96 && qBlue(halfway) < 96, qPrintable(QColor(halfway).name()));
}

// Where the artwork has its white key the group box shows through, and
// everywhere else the 2x artwork lands pixel for pixel.
void TestScaleTwo::logoPaintsItsSharperArtwork()
{
    const widgets::TImage &logo = *m_form->Image1;
    const QImage sharper = widgets::TBitmap::fromResource(QStringLiteral("mirlak")).sharper().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sharper.size(), QSize(92, 90));

    QImage shown = m_form->GroupBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    const QPoint at = 2 * logo.pos();
    // Row 98 lies below the 90 rows of artwork, so this samples the bare group box.
    const QRgb groupBox = shown.pixel(at + QPoint(2, 98));
    QVERIFY(groupBox != qRgb(255, 255, 255));
    int keyed = 0;
    for (int y = 0; y < sharper.height(); ++y) {
        for (int x = 0; x < sharper.width(); ++x) {
            const QRgb drawn = sharper.pixel(x, y);
            const QRgb expected = drawn == qRgb(255, 255, 255) ? groupBox : drawn;
            keyed += drawn == qRgb(255, 255, 255) ? 1 : 0;
            QVERIFY2(shown.pixel(at + QPoint(x, y)) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // Both kinds of pixel must occur, or the loop has tested only one of its two rules.
    QVERIFY(keyed > 0 && keyed < 92 * 90);
    QImage logoShown = shown.copy(QRect(at, QSize(92, 90)));
    // Enlarged single-size artwork would consist of 46 by 45 blocks of four equal pixels.
    const int uneven = checks::unevenBlocks(logoShown, QRect(0, 0, 46, 45));
    QVERIFY2(uneven > 100, qPrintable(QString::number(uneven)));
}

TALVIN_GUI_TEST_MAIN(TestScaleTwo)

#include "tst_scaletwo.moc"
