// SPDX-License-Identifier: GPL-3.0-or-later
// The incident ray taken by the mouse and the wheel over a drawing: the
// angle they give, what follows at each step, and the one report.

#include "buildform.h"

#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "widgets/tcanvas.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tupdown.h"
#include "widgets/zoom.h"

#include <QWheelEvent>

#include <cmath>
#include <numbers>

using namespace widgets;

namespace {

// Where the pointer stands for an angle, in the drawing's own coordinates
// at the window's zoom: `radius` pixels at zoom 1 from the meeting point.
QPoint pointerAt(const RayPage &page, double degrees, double radius)
{
    const double side = page.row.diagram->incidentSide;
    const double radians = degrees * std::numbers::pi / 180;
    // The normal meets the grating at a different height in the two drawings: 400 in Form1->pic,
    // 200 in the other.
    const QPointF meeting(300, page.drawing == Form1->pic ? 400 : 200);
    // The angle is counted from the upward normal, and y grows downwards, hence the minus. For 30
    // degrees and a radius of 200 the offset is 100 sideways, on the side given by the sign, and
    // about 173 up; a zoom of 2 doubles the whole position.
    const QPointF design = meeting + QPointF(side * radius * std::sin(radians), -radius * std::cos(radians));
    return (design * zoom::factorOf(page.drawing)).toPoint();
}

void turnWheel(QWidget *over, int delta, Qt::KeyboardModifiers modifiers = {})
{
    // The event is sent straight to the widget at its centre and handled before the call returns,
    // so the field can be read at once.
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

}

// Drives the mouse and the wheel by angles: pointerAt turns an angle into a point of the drawing,
// and the tests compare the field, the labels, the cursor or the reports with what that angle
// should give. A test takes its page from pageOf, sets the starting angle with setQuietly and
// calls draw(), so that the ray is in place before it is pressed. The drag is also compared with a
// second form in which the same angle is typed.
class TestIncidenceDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dragFollowsThePointerAsTyping_data();
    void dragFollowsThePointerAsTyping();
    void pressOffTheRayTakesNothing();
    void cursorShowsWhereTheRayIsTaken();
    void failureIsReportedOnceAtTheRelease_data();
    void failureIsReportedOnceAtTheRelease();
    void wheelStepsAsTheArrows_data();
    void wheelStepsAsTheArrows();

private:
    RayPage &pageOf(bool transmission) const;

    std::unique_ptr<TForm1> m_form;
};

void TestIncidenceDrag::init()
{
    m_form = buildFormWithChart();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestIncidenceDrag::cleanup()
{
    m_form.reset();
}

// Also brings the page to the front, so that the widgets the tests send events to are shown.
RayPage &TestIncidenceDrag::pageOf(bool transmission) const
{
    const RayPage &page = transmission ? m_form->transmissionTab() : m_form->reflectionTab();
    m_form->PageControl1->setActivePage(page.page);
    return const_cast<RayPage &>(page);
}

void TestIncidenceDrag::dragFollowsThePointerAsTyping_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<bool>("fromLabel");
    QTest::addColumn<int>("percent");
    // "to" is where the pointer ends, which may lie outside 0 to 90; "alpha" is the whole angle
    // the field must then show.
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("alpha");

    QTest::newRow("reflection, up to 40") << false << false << 100 << 40.0 << 40;
    QTest::newRow("reflection, from the label") << false << true << 100 << 40.0 << 40;
    QTest::newRow("reflection at 200 %") << false << false << 200 << 40.0 << 40;
    QTest::newRow("reflection, below the grating: kept at 90") << false << false << 100 << 120.0 << 90;
    QTest::newRow("reflection, past the normal: kept at 0") << false << false << 100 << -25.0 << 0;
    QTest::newRow("transmission, up to 40") << true << false << 100 << 40.0 << 40;
    QTest::newRow("transmission at 150 %, 61.6 rounds up") << true << false << 150 << 61.6 << 62;
}

// At each step of the drag the field, the incident label and the chart's
// marker show the angle under the pointer; at the end the page is the one
// typing that angle gives, ray for ray and label for label.
void TestIncidenceDrag::dragFollowsThePointerAsTyping()
{
    QFETCH(bool, transmission);
    QFETCH(bool, fromLabel);
    QFETCH(int, percent);
    QFETCH(double, to);
    QFETCH(int, alpha);

    // Set before any point is computed, since pointerAt reads the zoom factor at each call.
    m_form->Zoom->setPercent(percent);
    RayPage &page = pageOf(transmission);
    setQuietly(page.incidence, QStringLiteral("20"));
    page.draw();
    // Both radii are shorter than the height of the meeting point, 400 or 200, so at 0 degrees the
    // pointer is still inside the drawing.
    const double radius = transmission ? 150 : 300;
    // The ray's middle, or its label's; the moves go where the press went,
    // as the mouse's grab sends them.
    QWidget *held = fromLabel ? static_cast<QWidget *>(page.incidentLabel) : page.drawing;
    // Goes through global coordinates at each call, because the label held may itself move as the
    // angle changes.
    const auto onHeld = [&](double degrees) {
        return held->mapFromGlobal(page.drawing->mapToGlobal(pointerAt(page, degrees, radius)));
    };
    if (fromLabel)
        QTest::mousePress(held, Qt::LeftButton, {}, held->rect().center());
    else
        QTest::mousePress(held, Qt::LeftButton, {}, pointerAt(page, 20, page.row.diagram->rayLength / 2.0));
    const double steps = 5;
    for (int i = 1; i <= steps; ++i) {
        // Five equal moves from 20. Up to 40 they are 24, 28, 32, 36 and 40; towards 120 they are
        // 40, 60, 80, 100 and 120, of which the last two must show 90.
        const double degrees = 20 + (to - 20) * i / steps;
        QTest::mouseMove(held, onHeld(degrees));
        // Rounded first, then kept in range: 61.6 becomes 62, and -7 becomes 0.
        const int shown = std::clamp(static_cast<int>(std::lround(degrees)), 0, 90);
        QCOMPARE(page.incidence->text(), QString::number(shown));
        QCOMPARE(page.incidentLabel->caption(), QStringLiteral("incident: %1 °").arg(shown));
        if (!transmission)
            QCOMPARE(m_form->Chart1->markedX(), std::optional<double>(shown));
    }
    QTest::mouseRelease(held, Qt::LeftButton, {}, onHeld(to));
    QCOMPARE(page.incidence->text(), QString::number(alpha));

    // The reference is a form of its own, so nothing left by the drag can reach it. It needs the
    // same zoom, or the bitmaps would differ in size.
    std::unique_ptr<TForm1> typed = buildFormWithChart();
    typed->show();
    QVERIFY(QTest::qWaitForWindowExposed(typed.get()));
    typed->Zoom->setPercent(percent);
    const RayPage &typedPage = transmission ? typed->transmissionTab() : typed->reflectionTab();
    typed->PageControl1->setActivePage(typedPage.page);
    // 2 is neither an angle of the table nor the first digit of one, so the first key typed
    // already changes the text.
    setQuietly(typedPage.incidence, QStringLiteral("2"));
    typedPage.incidence->setFocus();
    QTest::keyClick(typedPage.incidence, Qt::Key_End);
    // Selects the whole text, so the digits replace it. 40 is typed as 4 and then 40, and the page
    // passes through both.
    QTest::keyClick(typedPage.incidence, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(typedPage.incidence, QString::number(alpha));
    QCOMPARE(typedPage.incidence->text(), QString::number(alpha));

    // Pixel for pixel: a ray left over from an earlier step of the drag would show here.
    QCOMPARE(page.drawing->canvas().bitmap(), typedPage.drawing->canvas().bitmap());
    QCOMPARE(page.incidentLabel->pos(), typedPage.incidentLabel->pos());
    for (std::size_t i = 0; i < optics::rayCount; ++i) {
        QCOMPARE(page.rayLabels[i]->caption(), typedPage.rayLabels[i]->caption());
        QCOMPARE(page.rayLabels[i]->pos(), typedPage.rayLabels[i]->pos());
    }
    // Checked for both tabs, though the loop above follows the marker for reflection only.
    QCOMPARE(m_form->Chart1->markedX(), typed->Chart1->markedX());
}

void TestIncidenceDrag::pressOffTheRayTakesNothing()
{
    RayPage &page = pageOf(false);
    setQuietly(page.incidence, QStringLiteral("20"));
    page.draw();
    // Beside the ray's middle, a few pixels more than the reach.
    QTest::mousePress(page.drawing, Qt::LeftButton, {}, pointerAt(page, 22, 200));
    // Had the press taken the ray, this move would set 40. The press at 22 degrees and 200 pixels
    // was about 7 pixels beside the ray at 20.
    QTest::mouseMove(page.drawing, pointerAt(page, 40, 300));
    QTest::mouseRelease(page.drawing, Qt::LeftButton, {}, pointerAt(page, 40, 300));
    QCOMPARE(page.incidence->text(), QStringLiteral("20"));
}

void TestIncidenceDrag::cursorShowsWhereTheRayIsTaken()
{
    RayPage &page = pageOf(false);
    setQuietly(page.incidence, QStringLiteral("30"));
    page.draw();
    QCOMPARE(page.incidentLabel->cursor().shape(), Qt::OpenHandCursor);
    // A move with no button held: the cursor must follow the hovering alone.
    QTest::mouseMove(page.drawing, pointerAt(page, 30, 250));
    QCOMPARE(page.drawing->cursor().shape(), Qt::OpenHandCursor);
    // 60 degrees is far from the ray at 30, so the hand must go again.
    QTest::mouseMove(page.drawing, pointerAt(page, 60, 250));
    QCOMPARE(page.drawing->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(page.drawing, pointerAt(page, 30, 250));
    QTest::mousePress(page.drawing, Qt::LeftButton, {}, pointerAt(page, 30, 250));
    QCOMPARE(page.drawing->cursor().shape(), Qt::ClosedHandCursor);
    // Released while still over the ray, so the open hand comes back and not the arrow.
    QTest::mouseRelease(page.drawing, Qt::LeftButton, {}, pointerAt(page, 30, 250));
    QCOMPARE(page.drawing->cursor().shape(), Qt::OpenHandCursor);
}

void TestIncidenceDrag::failureIsReportedOnceAtTheRelease_data()
{
    // The angles are passed in order and the last one is where the button is released; only that
    // one decides the report.
    QTest::addColumn<QList<int>>("through");
    QTest::addColumn<QStringList>("reported");

    // At 1200 lines/mm, 1000 nm has no first order below α = 12.
    const QString noSolution = QStringLiteral("Opération en virgule flottante incorrecte.");
    QTest::newRow("no step fails") << QList<int>{30, 40, 50} << QStringList();
    // The sine of 11 degrees is 0.19 and that of 12 is 0.21, on either side of the 0.2 needed, so
    // 10, 5 and 2 fail while 20 does not.
    QTest::newRow("released where there is none") << QList<int>{20, 10, 5, 2} << QStringList{noSolution};
    QTest::newRow("through failures back to a solution") << QList<int>{10, 5, 2, 10, 20} << QStringList();
}

// No step reports: the one report, if any, is the release's, as the angle
// typed there would give it; the rays that exist are drawn meanwhile.
void TestIncidenceDrag::failureIsReportedOnceAtTheRelease()
{
    QFETCH(QList<int>, through);
    QFETCH(QStringList, reported);

    RayPage &page = pageOf(false);
    setQuietly(page.wavelengths[2], QStringLiteral("1000"));
    setQuietly(page.incidence, QStringLiteral("30"));
    page.draw();
    // Made after the setup, so that it counts only what the drag brings.
    ReportSpy reports;
    QTest::mousePress(page.drawing, Qt::LeftButton, {}, pointerAt(page, 30, 200));
    for (int alpha : through) {
        QTest::mouseMove(page.drawing, pointerAt(page, alpha, 300));
        QCOMPARE(page.incidence->text(), QString::number(alpha));
        QVERIFY(!page.rayLabels[0]->caption().isEmpty());
        // Ray 2 has the 1000 nm: its label must empty below 12 and fill again on the way back,
        // while ray 0 keeps its own throughout.
        QCOMPARE(page.rayLabels[2]->caption().isEmpty(), alpha < 12);
        QVERIFY(reports.reports().isEmpty());
    }
    QTest::mouseRelease(page.drawing, Qt::LeftButton, {}, pointerAt(page, through.back(), 300));
    // The whole list is compared, so a second report of the same failure would be found too.
    QCOMPARE(reports.messages(), reported);
}

void TestIncidenceDrag::wheelStepsAsTheArrows_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<QString>("from");
    // Each number is one wheel event, in eighths of a degree of the wheel's turn; 120 makes a
    // notch.
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");

    const Qt::KeyboardModifiers none;
    QTest::newRow("one notch up") << false << false << "20" << QList<int>{120} << none << "21";
    QTest::newRow("one notch down, transmission") << true << false << "20" << QList<int>{-120} << none << "19";
    QTest::newRow("over a ray's label") << false << true << "20" << QList<int>{120} << none << "21";
    // The first 60 gives no step but must be kept, as the second completes the 120.
    QTest::newRow("two half notches make one") << false << false << "20" << QList<int>{60, 60} << none << "21";
    QTest::newRow("a half notch does nothing") << false << false << "20" << QList<int>{60} << none << "20";
    QTest::newRow("three notches at once") << false << false << "20" << QList<int>{360} << none << "23";
    // Three notches from 89 would be 92; the range cuts them to 90.
    QTest::newRow("stops at 90") << false << false << "89" << QList<int>{360} << none << "90";
    // 120 is first brought to 90, then one notch down gives 89, not 119.
    QTest::newRow("from a typed angle past the range") << false << false << "120" << QList<int>{-120} << none << "89";
    QTest::newRow("Ctrl+wheel is the zoom's") << false << false << "20" << QList<int>{120}
                                              << Qt::KeyboardModifiers(Qt::ControlModifier) << "20";
}

void TestIncidenceDrag::wheelStepsAsTheArrows()
{
    QFETCH(bool, transmission);
    QFETCH(bool, onLabel);
    QFETCH(QString, from);
    QFETCH(QList<int>, turns);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);

    RayPage &page = pageOf(transmission);
    setQuietly(page.incidence, from);
    page.draw();
    for (int delta : turns)
        turnWheel(onLabel ? static_cast<QWidget *>(page.rayLabels[0]) : page.drawing, delta, modifiers);
    // Read after the last turn, with no waiting, since turnWheel returns once the event is
    // handled.
    QCOMPARE(page.incidence->text(), shown);
    // The label must agree with the field, also in the rows where nothing moves.
    QCOMPARE(page.incidentLabel->caption(), QStringLiteral("incident: %1 °").arg(shown));
}

TALVIN_GUI_TEST_MAIN(TestIncidenceDrag)
#include "tst_incidencedrag.moc"
