// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of the angle of incidence: its pace, its turns at the ends, what
// stops it and what does not, its silence on steps without a solution, and
// its speed chosen and remembered.

#include "buildform.h"

#include "app/appsettings.h"
#include "app/incidenceanimation.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tupdown.h"

#include <QAction>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QWheelEvent>

#include <cstdlib>

using namespace widgets;

// Runs the sweep in real time on a shown form and reads its course from the angle's field, the
// labels and the chart's marker. A test sets the speed and the starting angle, starts the sweep by
// the button, the menu entry, Space or a direct call, then waits for the field to change. Where
// the order of steps matters, the field's OnChange is wrapped by a recorder that still calls the
// form's own handler. Each test has a new form, but the remembered speed outlives the form, so the
// test that changes it puts it back.
class TestIncidenceAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keepsItsPace();
    void turnsAtTheEnds_data();
    void turnsAtTheEnds();
    void stoppedBy_data();
    void stoppedBy();
    void goesOnThrough_data();
    void goesOnThrough();
    void stepsWithoutASolutionAreShownUnreported();
    void speedIsChosenAndRemembered();

private:
    // The name is the action's object name; findChild gives null for one that does not exist, and
    // the callers use the result at once.
    QAction *action(const char *name) const { return m_form->findChild<QAction *>(QLatin1String(name)); }

    std::unique_ptr<TForm1> m_form;
};

void TestIncidenceAnimation::initTestCase()
{
    // Turns the writable places of QStandardPaths to separate test directories, before the first
    // form is built.
    QStandardPaths::setTestModeEnabled(true);
}

void TestIncidenceAnimation::init()
{
    m_form = buildFormWithChart();
    m_form->show();
    // Key clicks and focus need an active window, not merely a visible one.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestIncidenceAnimation::cleanup()
{
    m_form.reset();
}

// From 0 at 10 degrees per second, 10 after a second, the chart's marker
// with it; the button and the menu entry show it running.
void TestIncidenceAnimation::keepsItsPace()
{
    const RayPage &page = m_form->reflectionTab();
    m_form->Animation->setSpeed(10);
    QElapsedTimer clock;
    // Started before the click, so the time measured is never shorter than the sweep's own.
    clock.start();
    QTest::mouseClick(page.animate, Qt::LeftButton);
    QVERIFY(m_form->Animation->running());
    QVERIFY(action("animateAction")->isChecked());
    QTest::qWait(1000);
    // A busy machine may wake the test late: the angle is the time's.
    const qint64 elapsed = clock.elapsed();
    // At 10 degrees per second a degree takes 100 ms, so elapsed / 100 is the angle expected.
    // Woken after 1370 ms, the test expects 13 and takes 12 to 14, as the click and the last step
    // may fall on either side of a boundary.
    const int alpha = page.incidence->text().toInt();
    QVERIFY2(alpha >= 9 && std::abs(alpha - int(elapsed / 100)) <= 1,
             qPrintable(QStringLiteral("%1 after %2 ms").arg(page.incidence->text()).arg(elapsed)));
    QCOMPARE(page.incidentLabel->caption(), QStringLiteral("incident: %1 °").arg(alpha));
    QCOMPARE(m_form->Chart1->markedX(), std::optional<double>(alpha));
    // Counting from 0 with no turn yet, each degree passed was either shown or dropped, so the two
    // counts add up to the angle.
    QCOMPARE(m_form->Animation->stepsShown() + m_form->Animation->stepsDropped(), alpha);
    QTest::mouseClick(page.animate, Qt::LeftButton);
    QVERIFY(!m_form->Animation->running());
    QVERIFY(!action("animateAction")->isChecked());
}

void TestIncidenceAnimation::turnsAtTheEnds_data()
{
    // The angles are the first texts the field takes after the start; the starting angle itself is
    // not among them.
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("angles");

    // 90 appears once: the sweep turns on it without showing it twice.
    QTest::newRow("up to 90 and back") << false << "88" << QStringList{"89", "90", "89", "88"};
    QTest::newRow("from 90, down first") << true << "90" << QStringList{"89", "88", "87"};
    // 140 is first brought back to 90, the end of the range, so the next step is 89 and not 139.
    QTest::newRow("past the range, from 90") << false << "140" << QStringList{"89", "88"};
    QTest::newRow("from a field that does not parse, from the arrows' place")
        << false << "-" << QStringList{"1", "2"};
}

void TestIncidenceAnimation::turnsAtTheEnds()
{
    QFETCH(bool, transmission);
    QFETCH(QString, from);
    QFETCH(QStringList, angles);

    const RayPage &page = transmission ? m_form->transmissionTab() : m_form->reflectionTab();
    m_form->PageControl1->setActivePage(page.page);
    setQuietly(page.incidence, from);
    // Shared with the handler, which stays in the field until cleanup drops the form, after this
    // method's locals are gone.
    auto recorded = std::make_shared<QStringList>();
    auto handler = page.incidence->OnChange;
    // Notes the text before the form's handler runs, so a step is recorded even if that handler
    // throws.
    page.incidence->OnChange = [recorded, handler, field = page.incidence](QObject *sender) {
        *recorded << field->text();
        handler(sender);
    };
    // Slow enough that a busy machine drops no step.
    m_form->Animation->setSpeed(8);
    // The menu entry is given no page: it must take the active one, which is compared by address
    // below.
    action("animateAction")->trigger();
    QCOMPARE(m_form->Animation->page(), &page);
    // More steps may come before the stop, hence at least as many here and only the first ones
    // compared below.
    QTRY_VERIFY_WITH_TIMEOUT(recorded->size() >= angles.size(), 5000);
    m_form->Animation->stop();
    // A dropped step would leave a gap in the angles; this tells that cause apart from a wrong
    // turn.
    QCOMPARE(m_form->Animation->stepsDropped(), 0);
    QCOMPARE(recorded->mid(0, angles.size()), angles);
}

enum class Input { KeyInTheField, ClickOnARadio, WheelOnTheDrawing, SecondPress, SpaceOnTheDrawing, DragOfTheRay,
                   MenuEntry };
// Lets the test data carry an Input through QVariant.
Q_DECLARE_METATYPE(Input)

void TestIncidenceAnimation::stoppedBy_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("a key in the angle's field") << Input::KeyInTheField;
    QTest::newRow("a click on the quantity") << Input::ClickOnARadio;
    QTest::newRow("the wheel on the drawing") << Input::WheelOnTheDrawing;
    QTest::newRow("a second press of the button") << Input::SecondPress;
    QTest::newRow("Space on the drawing") << Input::SpaceOnTheDrawing;
    QTest::newRow("a drag of the incident ray") << Input::DragOfTheRay;
    QTest::newRow("the menu entry") << Input::MenuEntry;
}

// Stopped where it stood, or where the input put the angle, and stays.
void TestIncidenceAnimation::stoppedBy()
{
    QFETCH(Input, input);
    const RayPage &page = m_form->reflectionTab();
    setQuietly(page.incidence, QStringLiteral("30"));
    page.draw();
    m_form->Animation->setSpeed(30);
    // Space goes to the widget that has the focus; here it starts the sweep, and in one of the
    // rows it also stops it.
    page.drawing->setFocus();
    QTest::keyClick(page.drawing, Qt::Key_Space);
    QVERIFY(m_form->Animation->running());
    // Waits for a first step, so that the input meets a sweep already moving.
    QTRY_VERIFY(page.incidence->text() != QLatin1String("30"));
    switch (input) {
    case Input::KeyInTheField:
        page.incidence->setFocus();
        // End leaves the text as it is: the key alone must stop the sweep, not an edit.
        QTest::keyClick(page.incidence, Qt::Key_End);
        break;
    case Input::ClickOnARadio:
        // Clicks near the left edge at mid-height, where a radio button has its mark, and not in
        // the middle of a wide widget.
        QTest::mouseClick(page.diffraction, Qt::LeftButton, {}, QPoint(8, page.diffraction->height() / 2));
        break;
    case Input::WheelOnTheDrawing: {
        // A delta of 120 is one notch of an ordinary wheel, here without a modifier.
        QWheelEvent wheel(QPointF(10, 10), page.drawing->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page.drawing, &wheel);
        break;
    }
    case Input::SecondPress:
        QTest::mouseClick(page.animate, Qt::LeftButton);
        break;
    case Input::SpaceOnTheDrawing:
        QTest::keyClick(page.drawing, Qt::Key_Space);
        break;
    case Input::DragOfTheRay:
        // Pressed and released at one point: taking the ray is enough, without a move.
        QTest::mousePress(page.incidentLabel, Qt::LeftButton, {}, page.incidentLabel->rect().center());
        QTest::mouseRelease(page.incidentLabel, Qt::LeftButton, {}, page.incidentLabel->rect().center());
        break;
    case Input::MenuEntry:
        action("animateAction")->trigger();
        break;
    }
    QVERIFY(!m_form->Animation->running());
    QVERIFY(!action("animateAction")->isChecked());
    const QString stopped = page.incidence->text();
    // At 30 degrees per second 200 ms would bring about six steps, so an unchanged text means that
    // nothing runs on.
    QTest::qWait(200);
    QCOMPARE(page.incidence->text(), stopped);
}

void TestIncidenceAnimation::goesOnThrough_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Shift alone") << "shift";
    QTest::newRow("a click on a tab") << "tab";
    QTest::newRow("Ctrl+wheel, the zoom's") << "ctrl wheel";
}

void TestIncidenceAnimation::goesOnThrough()
{
    QFETCH(QString, input);
    const RayPage &page = m_form->reflectionTab();
    m_form->Animation->setSpeed(30);
    // Started by a direct call, so that the input under test is the only one the window gets.
    m_form->Animation->start(page);
    if (input == QLatin1String("shift")) {
        QTest::keyClick(page.incidence, Qt::Key_Shift);
    } else if (input == QLatin1String("tab")) {
        QTabBar *tabs = m_form->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    } else {
        // The same notch that stops the sweep in stoppedBy, but with Ctrl held.
        QWheelEvent wheel(QPointF(10, 10), page.drawing->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page.drawing, &wheel);
    }
    QVERIFY(m_form->Animation->running());
    // Read after the input, so the change awaited next shows a sweep that still moves and not just
    // one still marked as running.
    const QString before = page.incidence->text();
    QTRY_VERIFY(page.incidence->text() != before);
    m_form->Animation->stop();
}

// At 1200 lines/mm, 1000 nm has no first order below α = 12: the sweep
// goes through without a report, its label empty there, the others shown.
void TestIncidenceAnimation::stepsWithoutASolutionAreShownUnreported()
{
    const RayPage &page = m_form->reflectionTab();
    setQuietly(page.wavelengths[2], QStringLiteral("1000"));
    setQuietly(page.incidence, QStringLiteral("5"));
    // Each step's angle, and whether red and blue are labelled after it.
    auto shown = std::make_shared<QStringList>();
    auto handler = page.incidence->OnChange;
    page.incidence->OnChange = [shown, handler, &page](QObject *sender) {
        // A line such as "6 0 1" reads: angle 6, the label of ray 2 empty, that of ray 0 filled.
        // The flags are bools, which arg() writes as 0 or 1.
        const auto note = [&]() {
            *shown << QStringLiteral("%1 %2 %3")
                          .arg(page.incidence->text())
                          .arg(!page.rayLabels[2]->caption().isEmpty())
                          .arg(!page.rayLabels[0]->caption().isEmpty());
        };
        // The form's handler throws on a step without a solution. The step is noted all the same,
        // then the exception goes on, so the sweep meets it as it would without the recorder.
        try {
            handler(sender);
        } catch (...) {
            note();
            throw;
        }
        note();
    };
    ReportSpy reports;
    m_form->Animation->setSpeed(30);
    m_form->Animation->start(page);
    QTRY_VERIFY(page.incidence->text().toInt() >= 14);
    // From 5 to 14 there are nine steps; fewer would mean that some were dropped.
    QVERIFY(shown->size() >= 9);
    // 1200 lines/mm times 1000 nm is 1.2, so the first order needs a sine of at least 0.2, or
    // about 11.5 degrees: 11 has no solution and 12 is the first whole degree that has one.
    const QStringList expected = {"6 0 1", "7 0 1", "8 0 1", "9 0 1", "10 0 1", "11 0 1", "12 1 1", "13 1 1", "14 1 1"};
    QCOMPARE(shown->mid(0, expected.size()), expected);
    QVERIFY(m_form->Animation->running());
    m_form->Animation->stop();
    QVERIFY(reports.reports().isEmpty());

    // Outside the sweep a failure is reported as ever.
    page.incidence->setFocus();
    // End, then Shift+Home, selects the whole text, so the one key typed replaces it: a single
    // change to 5, which fails, and a single report.
    QTest::keyClick(page.incidence, Qt::Key_End);
    QTest::keyClick(page.incidence, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(page.incidence, QStringLiteral("5"));
    QCOMPARE(reports.reports().size(), 1);
}

void TestIncidenceAnimation::speedIsChosenAndRemembered()
{
    // Sets a known value, so that the 25 chosen below is a real change.
    rememberAnimationSpeed(10);
    int offered = 0;
    // Set up before the trigger, so that the answer is ready when the dialog opens. The value
    // offered is carried out and compared after the dialog has closed.
    checks::whenDialogOpens([&offered](QDialog &dialog) {
        auto *field = dialog.findChild<QSpinBox *>();
        offered = field->value();
        QCOMPARE(field->minimum(), 1);
        QCOMPARE(field->maximum(), 30);
        field->setValue(25);
        static_cast<QInputDialog &>(dialog).accept();
    });
    action("animationSpeedAction")->trigger();
    QCOMPARE(offered, 10);
    QCOMPARE(m_form->Animation->speed(), 25);
    QCOMPARE(rememberedAnimationSpeed(), 25);
    // A second form, built while the first still lives, must take its speed from what was stored.
    std::unique_ptr<TForm1> next = buildFormWithChart();
    QCOMPARE(next->Animation->speed(), 25);
    rememberAnimationSpeed(10);
}

TALVIN_GUI_TEST_MAIN(TestIncidenceAnimation)
#include "tst_incidenceanimation.moc"
