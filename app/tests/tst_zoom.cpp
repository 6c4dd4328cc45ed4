// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom and full screen: the content scales by its geometry and
// fonts, the drawings paint at the device's resolution, and zoom 100 % is
// the window exactly as it is without zoom.
#include "app/tests/buildform.h"
#include "app/tests/slanteddiagram.h"

#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tcanvas.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"

#include <QMenuBar>
#include <QTabBar>
#include <QWheelEvent>

// Drives a complete window through its Zoom object and checks what comes out: widget sizes and
// positions, canvas bitmaps, grabbed pixels and the percent and factor it reports. Each test row
// works on a window of its own, built and shown before the row and destroyed after it, so zoom,
// text and active page never carry over. Functions ending in _data fill a table whose columns the
// test of the same name fetches by name, so column names and types must agree on both sides. Two
// tests build a second window, one as an unzoomed reference and one that is measured without being
// shown.
class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }

    void pageGrabIsTwiceTheSize_data();
    void pageGrabIsTwiceTheSize();
    void raysAreNotPixelDoubled_data();
    void raysAreNotPixelDoubled();
    void labelsLieAtTwiceTheirPosition();
    void typingRedrawsAsAtActualSize();
    void actualSizeRestoresEveryPixel();
    void stepsStopAtTheEnds_data();
    void stepsStopAtTheEnds();
    void controlWheelZooms();
    void fullScreenFitsAndCentres();
    void zoomKeysInFullScreenZoomTheFit();
    void rememberedZoomIsLoweredToFit_data();
    void rememberedZoomIsLoweredToFit();

private:
    void showPage(widgets::TTabSheet *page);
    std::unique_ptr<TForm1> m_form;
};

void TestZoom::init()
{
    m_form = buildForm();
    m_form->show();
    // Sizes and grabs are only meaningful once the window is really on screen; a failure here also
    // keeps the test body from running.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Activates a page and handles the pending events, so that a grab or a wheel event that follows
// meets the page already laid out.
void TestZoom::showPage(widgets::TTabSheet *page)
{
    m_form->PageControl1->setActivePage(page);
    QCoreApplication::processEvents();
}

void TestZoom::pageGrabIsTwiceTheSize_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("reflection") << 0;
    QTest::newRow("chart") << 1;
    QTest::newRow("transmission") << 2;
}

void TestZoom::pageGrabIsTwiceTheSize()
{
    QFETCH(int, page);
    // The row's number is the index into this array, so the order here must match the rows of the
    // data function.
    widgets::TTabSheet *sheet = std::array{m_form->TabSheet1, m_form->TabSheet2, m_form->TabSheet3}[std::size_t(page)];
    showPage(sheet);
    const QSize actual = sheet->grab().size();
    // Pins the unzoomed page size, so that doubling a wrong size cannot pass. A grab is measured
    // in device pixels, so these numbers hold at a device pixel ratio of 1.
    QCOMPARE(actual, QSize(768, 442));
    m_form->Zoom->setPercent(200);
    QCoreApplication::processEvents();
    QCOMPARE(sheet->grab().size(), 2 * actual);
    QCOMPARE(m_form->PageControl1->size(), QSize(2 * 776, 2 * 470));
    // Only the content doubles: the menu bar's height is added once, as it is at the moment.
    QCOMPARE(m_form->size(), QSize(2 * 776, 2 * 470 + m_form->MainMenu1->height()));
}

void TestZoom::raysAreNotPixelDoubled_data()
{
    addSlantedDiagramRows();
}

void TestZoom::raysAreNotPixelDoubled()
{
    QFETCH(bool, reflection);
    QFETCH(QSize, doubled);
    showPage(reflection ? m_form->TabSheet1 : m_form->TabSheet3);
    m_form->Zoom->setPercent(200);
    const SlantedDiagram diagram = drawSlanted(*m_form, reflection);
    // The canvas bitmap keeps the unzoomed size even at 200 %, so the grab below, twice as large,
    // cannot be a plain copy of it; sharp rays have to be painted anew at the larger size.
    QCOMPARE(diagram.drawing->existingCanvas()->bitmap().size(), doubled / 2);
    const QImage grabbed = diagram.drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), doubled);
    const QString doubledRay = doubledRays(grabbed, diagram);
    // The helper returns a description of the offending ray, or an empty string if there is none,
    // which then serves as the failure message.
    QVERIFY2(doubledRay.isEmpty(), qPrintable(doubledRay));
}

void TestZoom::labelsLieAtTwiceTheirPosition()
{
    m_form->alphatxt->setText(QStringLiteral("30"));
    std::vector<QPoint> actual;
    const RayPage &tab = m_form->reflectionTab();
    const std::array labels = {tab.incidentLabel, tab.rayLabels[0], tab.rayLabels[1], tab.rayLabels[2]};
    for (const widgets::TLabel *label : labels)
        actual.push_back(label->pos());
    m_form->Zoom->setPercent(200);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->pos(), 2 * actual[i]);
        // pos() is where the widget really lies, while left() and top() still answer in unzoomed
        // pixels; code that places labels through them therefore need not know the zoom.
        QCOMPARE(QPoint(labels[i]->left(), labels[i]->top()), actual[i]);
    }
    // The label's text is rendered at the zoomed font, not enlarged.
    QCOMPARE(labels[1]->font().pixelSize(), 22);
}

// The diagram computes in the design's pixels whatever the zoom.
void TestZoom::typingRedrawsAsAtActualSize()
{
    const std::unique_ptr<TForm1> actual = buildForm();
    actual->show();
    m_form->Zoom->setPercent(200);
    for (TForm1 *form : {actual.get(), m_form.get()}) {
        form->alphatxt->setFocus();
        // With the old text selected, the first key replaces it and the second is appended, which
        // gives 42 and a redraw in between, as with real typing.
        form->alphatxt->selectAll();
        QTest::keyClicks(form->alphatxt, QStringLiteral("4"));
        QTest::keyClicks(form->alphatxt, QStringLiteral("2"));
        QCOMPARE(form->alphatxt->text(), QStringLiteral("42"));
    }
    // The bitmaps must be equal without any scaling, as both windows draw at the unzoomed size;
    // only the widget positions below differ by the factor 2.
    QCOMPARE(m_form->pic->existingCanvas()->bitmap(), actual->pic->existingCanvas()->bitmap());
    const RayPage &zoomed = m_form->reflectionTab();
    const RayPage &plain = actual->reflectionTab();
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(zoomed.rayLabels[i]->caption(), plain.rayLabels[i]->caption());
        QCOMPARE(zoomed.rayLabels[i]->pos(), 2 * plain.rayLabels[i]->pos());
    }
}

void TestZoom::actualSizeRestoresEveryPixel()
{
    m_form->alphatxt->setText(QStringLiteral("30"));
    QCoreApplication::processEvents();
    const QImage before = m_form->grab().toImage();
    std::vector<QRect> geometries;
    QList<QWidget *> controls = m_form->findChildren<QWidget *>();
    // Drops hidden controls, such as those on inactive pages, before the geometries are taken.
    // Both lists are then matched by index, so neither may change afterwards.
    controls.removeIf([](const QWidget *control) { return !control->isVisible(); });
    for (const QWidget *control : controls)
        geometries.push_back(control->geometry());
    // 67 % gives fractions (776 * 0.67 = 519.92), so rounding errors would pile up if each zoom
    // started from the previous geometry. The list has to end at 100 for the comparison.
    for (int percent : {200, 67, 400, 100}) {
        m_form->Zoom->setPercent(percent);
        QCoreApplication::processEvents();
    }
    for (std::size_t i = 0; i < geometries.size(); ++i)
        QVERIFY2(controls[qsizetype(i)]->geometry() == geometries[i], qPrintable(controls[qsizetype(i)]->objectName()));
    QCOMPARE(m_form->grab().toImage(), before);
}

void TestZoom::stepsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("expected");
    QTest::newRow("in from 100") << 100 << true << 110;
    QTest::newRow("out from 100") << 100 << false << 90;
    QTest::newRow("in at the top") << 400 << true << 400;
    QTest::newRow("out at the bottom") << 50 << false << 50;
}

void TestZoom::stepsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    QFETCH(int, expected);
    m_form->Zoom->setPercent(start);
    in ? m_form->Zoom->zoomIn() : m_form->Zoom->zoomOut();
    QCOMPARE(m_form->Zoom->percent(), expected);
    QCOMPARE(m_form->Zoom->factor(), expected / 100.0);
    // Holds in the end rows too, where the step leaves the percent at 400 or 50.
    QVERIFY(m_form->Zoom->isChosen());
}

// Over the chart too, which would scroll itself with the wheel.
void TestZoom::controlWheelZooms()
{
    showPage(m_form->TabSheet2);
    const QPointF at(50, 50);
    // One notch of the wheel is an angle delta of 120, which with Control held takes 100 to the
    // next step, 110.
    QWheelEvent turned(at, m_form->PageControl1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_form->Chart1->viewport(), &turned);
    QCOMPARE(m_form->Zoom->percent(), 110);
    // Turned the other way and without Control: if this were taken for a zoom as well, the percent
    // would fall back to 100.
    QWheelEvent plain(at, m_form->Chart1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_form->Chart1->viewport(), &plain);
    QCOMPARE(m_form->Zoom->percent(), 110);
}

void TestZoom::fullScreenFitsAndCentres()
{
    m_form->Zoom->setPercent(150);
    m_form->Zoom->setFullScreen(true);
    // The window system may resize the window later than the call returns, so the size is polled;
    // everything measured below depends on it.
    QTRY_COMPARE(m_form->size(), m_form->screen()->geometry().size());
    const QSize screen = m_form->size();
    const QRect content = m_form->PageControl1->geometry();
    const int menu = m_form->MainMenu1->height();
    QVERIFY(content.width() <= screen.width() && content.bottom() < screen.height());
    // The fit must use up the width or the height below the menu bar, to within 2 pixels;
    // otherwise a content that is merely too small would pass.
    QVERIFY2(content.width() >= screen.width() - 2 || content.height() >= screen.height() - menu - 2,
             qPrintable(QStringLiteral("%1 x %2").arg(content.width()).arg(content.height())));
    // right() and bottom() name the last pixel inside, hence the - 1. On a screen 1920 wide,
    // content from 100 to 1819 has margins of 100 and 100. An odd remainder cannot be halved, so 1
    // pixel of difference is allowed.
    QVERIFY(std::abs(content.left() - (screen.width() - content.right() - 1)) <= 1);
    QVERIFY(std::abs(content.top() - menu - (screen.height() - content.bottom() - 1)) <= 1);
    QCOMPARE(m_form->Zoom->percent(), 150);
    m_form->Zoom->setFullScreen(false);
    // 150 % of 776 x 470 is 1164 x 705, with the menu bar added unscaled.
    QTRY_COMPARE(m_form->size(), QSize(1164, 705 + m_form->MainMenu1->height()));
    QCOMPARE(m_form->Zoom->factor(), 1.5);
}

// Out of the fit and back, never beyond it, by the keys and the wheel; the
// window's zoom stays what it was.
void TestZoom::zoomKeysInFullScreenZoomTheFit()
{
    WindowZoom &zoom = *m_form->Zoom;
    zoom.setPercent(150);
    zoom.setFullScreen(true);
    QTRY_COMPARE(m_form->size(), m_form->screen()->geometry().size());
    const qreal fit = zoom.factor();
    const QRect fitted = m_form->PageControl1->geometry();
    zoom.zoomOut();
    // Steps in full screen are relative to the fit, so one step out is 90 % of it, not 90 % of the
    // actual size.
    QCOMPARE(zoom.factor(), fit * 0.9);
    const QRect smaller = m_form->PageControl1->geometry();
    QVERIFY(fitted.contains(smaller) && smaller.size() != fitted.size());
    QVERIFY(std::abs(smaller.center().x() - fitted.center().x()) <= 1);
    zoom.zoomIn();
    QCOMPARE(zoom.factor(), fit);
    zoom.zoomIn();
    QCOMPARE(zoom.factor(), fit);
    QCOMPARE(m_form->PageControl1->geometry(), fitted);
    zoom.zoomOut();
    zoom.zoomOut();
    // In full screen this returns to the fit, here from two steps out, and not to a factor of 1.
    zoom.actualSize();
    QCOMPARE(zoom.factor(), fit);
    const QPointF at(50, 50);
    QWheelEvent turned(at, m_form->PageControl1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_form->PageControl1, &turned);
    QCOMPARE(zoom.factor(), fit * 0.9);
    QCOMPARE(zoom.percent(), 150);
    QVERIFY(!zoom.isChosen());
    zoom.setFullScreen(false);
    QCOMPARE(zoom.factor(), 1.5);
    // The next full screen opens at the fit again.
    zoom.setFullScreen(true);
    QTRY_COMPARE(m_form->size(), m_form->screen()->geometry().size());
    QCOMPARE(zoom.factor(), fit);
}

void TestZoom::rememberedZoomIsLoweredToFit_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("expected");
    // 125 % is 970 wide and fits 1024, while 150 % would be 1164.
    QTest::newRow("400 % on 1024 x 768") << 400 << QSize(1024, 768) << 125;
    QTest::newRow("400 % on 1920 x 1080") << 400 << QSize(1920, 1080) << 200;
    // At 200 % the width of 1552 would fit, but the height of 940 does not; 150 % needs 705 plus
    // the menu bar.
    QTest::newRow("by the height, menu bar included") << 200 << QSize(2000, 800) << 150;
    // 137 % is about 1063 wide, too much for 1024, so it drops to the step below.
    QTest::newRow("between two steps") << 137 << QSize(1024, 768) << 125;
    QTest::newRow("fitting already") << 110 << QSize(1024, 768) << 110;
    // Even 50 % is 388 wide and overflows 300, but there is no smaller step to go to.
    QTest::newRow("the smallest step at most") << 100 << QSize(300, 200) << 50;
}

// The largest step that fits, and not the user's choice: it is not
// remembered.
void TestZoom::rememberedZoomIsLoweredToFit()
{
    QFETCH(int, remembered);
    QFETCH(QSize, area);
    QFETCH(int, expected);
    const std::unique_ptr<TForm1> form = buildForm();
    form->Zoom->setPercent(remembered);
    form->Zoom->fitWithin(QRect(QPoint(10, 20), area));
    QCOMPARE(form->Zoom->percent(), expected);
    QCOMPARE(form->Zoom->factor(), expected / 100.0);
    QVERIFY(!form->Zoom->isChosen());
    if (expected > WindowZoom::steps().front())
        QVERIFY(form->width() <= area.width() && form->height() <= area.height());
    // One step further must overflow, which proves the step is the largest that fits. This holds
    // only where the zoom was lowered: from an untouched 110 %, even 125 % would still fit in 1024
    // x 768. It comes last because it changes the zoom.
    if (expected < remembered && expected > WindowZoom::steps().front()) {
        form->Zoom->zoomIn();
        QVERIFY(form->width() > area.width() || form->height() > area.height());
    }
}

TALVIN_GUI_TEST_MAIN(TestZoom)

#include "tst_zoom.moc"
