// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tedit.h"
#include "widgets/tupdown.h"

#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace widgets;

// Lets the data tables carry a direction in a column and QFETCH read it back.
Q_DECLARE_METATYPE(TUpDownDirection)

namespace {

// What OnChangingEx saw of one step request.
struct Request
{
    // Read while the handler runs, so it holds the text from before the step.
    QString fieldText;
    int newValue;
    TUpDownDirection direction;
};

}

// Drives a spin button and its associated field by step(), by keys and by mouse. A step is
// followed through two logs: m_requests holds what OnChangingEx was asked, m_changes what the
// field then showed at each OnChange. Together they tell a step that was never asked for from one
// that was asked for and carried out.
class TestTUpDown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void step_data();
    void step();
    void refusedStepLeavesTheField();
    void handlerErrorIsReportedAndTheStepStillHappens();
    void fieldErrorDuringAStepIsReportedOnce();
    void arrowKeysInTheField_data();
    void arrowKeysInTheField();
    void arrowButtons_data();
    void arrowButtons();
    void heldArrowStopsAtTheReport();
    void firstShowCountsAsAChange_data();
    void firstShowCountsAsAChange();

private:
    void showWindow();
    void placeAt(int position);
    void recordRequests();

    // Owns the field and the spin button, which the two pointers below only borrow.
    std::unique_ptr<QWidget> m_window;
    TEdit *m_field = nullptr;
    TUpDown *m_upDown = nullptr;
    QList<Request> m_requests;
    QStringList m_changes;
};

void TestTUpDown::initTestCase()
{
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
}

void TestTUpDown::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_field = new TEdit(m_window.get());
    m_field->setGeometry(10, 10, 50, 21);
    m_upDown = new TUpDown(m_window.get());
    m_upDown->setGeometry(60, 10, 17, 21);
    m_upDown->setRange(0, 100);
    m_upDown->setAssociate(m_field);
    m_requests.clear();
    m_changes.clear();
}

void TestTUpDown::cleanup()
{
    m_window.reset();
}

// Keys and the focus checks need a window that is active, not merely exposed, so this waits for
// activation before it gives the field the focus.
void TestTUpDown::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_field->setFocus();
    QTRY_VERIFY(m_field->hasFocus());
}

// Leaves the spin button's own position at the given number.
void TestTUpDown::placeAt(int position)
{
    // One step down from position + 1 ends at position: for 10 the field gets 11. The number above
    // must lie within the range, so 99 is the highest start for a maximum of 100. Call this before
    // recordRequests(), or the preparation is logged as well.
    m_field->setText(QString::number(position + 1));
    m_upDown->step(TUpDownDirection::updDown);
    QCOMPARE(m_upDown->position(), position);
}

void TestTUpDown::recordRequests()
{
    // The checks in this handler end only the handler when they fail, not the test. The test is
    // still marked as failed, and the request is then missing from the log.
    m_upDown->OnChangingEx = [this](QObject *sender, bool &allowChange, short newValue, TUpDownDirection direction) {
        QCOMPARE(sender, m_upDown);
        // The step is allowed unless the handler says otherwise.
        QVERIFY(allowChange);
        m_requests.append({m_field->text(), newValue, direction});
    };
    m_field->OnChange = [this](QObject *) { m_changes.append(m_field->text()); };
}

void TestTUpDown::step_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TUpDownDirection>("direction");
    QTest::addColumn<QString>("shown");

    const auto up = TUpDownDirection::updUp;
    const auto down = TUpDownDirection::updDown;
    // A null string, which step() tells apart by isNull(): no step is expected at all.
    const QString unchanged;
    QTest::newRow("up from the field's number") << 0 << 100 << 10 << QStringLiteral("41") << up
                                                << QStringLiteral("42");
    QTest::newRow("down from the field's number") << 0 << 100 << 10 << QStringLiteral("41") << down
                                                  << QStringLiteral("40");
    QTest::newRow("up at the top end") << 0 << 100 << 10 << QStringLiteral("100") << up << unchanged;
    QTest::newRow("down at the bottom end") << 0 << 100 << 10 << QStringLiteral("0") << down << unchanged;
    // A number outside the range is first brought to the nearest end: 120 counts as 100, and one
    // down gives 99.
    QTest::newRow("down from a number above the range") << 0 << 100 << 10 << QStringLiteral("120") << down
                                                        << QStringLiteral("99");
    // From 100, where 120 is brought, there is no step up. The field keeps its 120, as nothing is
    // written without a step.
    QTest::newRow("up from a number above the range") << 0 << 100 << 10 << QStringLiteral("120") << up
                                                      << unchanged;
    // The same at the lower end: -7 counts as 0, and one up gives 1.
    QTest::newRow("up from a number below the range") << 0 << 100 << 10 << QStringLiteral("-7") << up
                                                      << QStringLiteral("1");
    QTest::newRow("down from a number below the range") << 0 << 100 << 10 << QStringLiteral("-7") << down
                                                        << unchanged;
    // Text that is not a whole number is passed over and the step starts from the spin button's
    // own position: 10 and one up gives 11.
    QTest::newRow("decimal number: from the last position") << 0 << 100 << 10 << QStringLiteral("4.5") << up
                                                            << QStringLiteral("11");
    QTest::newRow("decimal comma: from the last position") << 0 << 100 << 10 << QStringLiteral("4,5") << down
                                                           << QStringLiteral("9");
    QTest::newRow("empty field: from the last position") << 0 << 100 << 10 << QString() << down
                                                         << QStringLiteral("9");
    QTest::newRow("letters: from the last position") << 0 << 100 << 10 << QStringLiteral("abc") << up
                                                     << QStringLiteral("11");
    // The last position obeys the range too: 99 may still go up to 100.
    QTest::newRow("last position at the top end") << 0 << 100 << 99 << QStringLiteral("x") << up
                                                  << QStringLiteral("100");
    QTest::newRow("negative numbers") << -90 << 90 << 0 << QStringLiteral("-5") << down << QStringLiteral("-6");
    QTest::newRow("up through zero") << -90 << 90 << 0 << QStringLiteral("-1") << up << QStringLiteral("0");
    // Would fail if the number were written with a thousands separator.
    QTest::newRow("four digits without separator") << 0 << 2000 << 10 << QStringLiteral("999") << up
                                                   << QStringLiteral("1000");
}

void TestTUpDown::step()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(TUpDownDirection, direction);
    QFETCH(QString, shown);

    // The order matters: the range must be set before placeAt() steps within it, and the typed
    // text must come after placeAt(), which overwrites the field. Recording starts last, so that
    // only the step under test is logged.
    m_upDown->setRange(min, max);
    placeAt(position);
    m_field->setText(typed);
    recordRequests();
    m_upDown->step(direction);

    // At an end of the range the handler is not even asked, and both the field and the position
    // stay as they were.
    if (shown.isNull()) {
        QVERIFY(m_requests.isEmpty());
        QVERIFY(m_changes.isEmpty());
        QCOMPARE(m_field->text(), typed);
        QCOMPARE(m_upDown->position(), position);
        return;
    }
    QCOMPARE(m_requests.size(), 1);
    // The handler is asked before the field changes, so it still sees the typed text.
    QCOMPARE(m_requests.front().fieldText, typed);
    QCOMPARE(m_requests.front().newValue, shown.toInt());
    QCOMPARE(m_requests.front().direction, direction);
    QCOMPARE(m_field->text(), shown);
    // One step gives one OnChange, already with the new number.
    QCOMPARE(m_changes, QStringList{shown});
    QCOMPARE(m_upDown->position(), shown.toInt());
}

void TestTUpDown::refusedStepLeavesTheField()
{
    m_field->setText(QStringLiteral("41"));
    int changes = 0;
    m_field->OnChange = [&](QObject *) { ++changes; };
    m_upDown->OnChangingEx = [](QObject *, bool &allowChange, short, TUpDownDirection) { allowChange = false; };
    m_upDown->step(TUpDownDirection::updUp);
    QCOMPARE(m_field->text(), QStringLiteral("41"));
    // A refused step does not take over the field's number either: the position stays at 0, not
    // 41.
    QCOMPARE(m_upDown->position(), 0);
    QCOMPARE(changes, 0);
}

void TestTUpDown::handlerErrorIsReportedAndTheStepStillHappens()
{
    ReportSpy reports;
    m_field->setText(QStringLiteral("41"));
    recordRequests();
    // Replaces the recorder set just above, so only the field's changes are still logged here.
    m_upDown->OnChangingEx = [](QObject *, bool &, short, TUpDownDirection) {
        throw std::runtime_error("Angle hors limites");
    };
    m_upDown->step(TUpDownDirection::updUp);
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Angle hors limites.")});
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvin"));
    // An exception is not a refusal: allowChange is still true, so the step goes on from 41 to 42
    // after the report.
    QCOMPARE(m_field->text(), QStringLiteral("42"));
    QCOMPARE(m_changes, QStringList{QStringLiteral("42")});
}

void TestTUpDown::fieldErrorDuringAStepIsReportedOnce()
{
    ReportSpy reports;
    showWindow();
    m_field->setText(QStringLiteral("41"));
    m_field->OnChange = [](QObject *) { throw std::runtime_error("Valeur incorrecte"); };
    // Goes through a real click, so the error in the field's handler arises within the handling of
    // a mouse event and must still give a single report.
    QTest::mouseClick(m_upDown->upButton(), Qt::LeftButton);
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Valeur incorrecte.")});
    // The new number was in the field before its handler threw, and it is kept.
    QCOMPARE(m_field->text(), QStringLiteral("42"));
}

void TestTUpDown::arrowKeysInTheField_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<TUpDownDirection>("direction");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Up key") << Qt::Key_Up << TUpDownDirection::updUp << QStringLiteral("42");
    QTest::newRow("Down key") << Qt::Key_Down << TUpDownDirection::updDown << QStringLiteral("40");
}

void TestTUpDown::arrowKeysInTheField()
{
    QFETCH(Qt::Key, key);
    QFETCH(TUpDownDirection, direction);
    QFETCH(QString, shown);

    showWindow();
    m_field->setText(QStringLiteral("41"));
    recordRequests();
    QString filtered;
    m_field->OnKeyPress = [&](QObject *, QChar &typed) { filtered += typed; };
    QTest::keyClick(m_field, key);
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests.front().direction, direction);
    QCOMPARE(m_field->text(), shown);
    // The arrow key is used up by the step and gives OnKeyPress no character.
    QCOMPARE(filtered, QString());

    // Other keys still edit the field.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    // Backspace takes the last digit, 42 becoming 4, without asking for a step.
    QCOMPARE(m_field->text(), shown.chopped(1));
    QCOMPARE(m_requests.size(), 1);
}

void TestTUpDown::arrowButtons_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");

    QTest::newRow("up arrow") << true << QStringLiteral("42");
    QTest::newRow("down arrow") << false << QStringLiteral("40");
}

void TestTUpDown::arrowButtons()
{
    QFETCH(bool, up);
    QFETCH(QString, shown);

    showWindow();
    m_field->setText(QStringLiteral("41"));
    recordRequests();
    QToolButton *arrow = up ? m_upDown->upButton() : m_upDown->downButton();
    QCOMPARE(arrow->arrowType(), up ? Qt::UpArrow : Qt::DownArrow);
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_field->text(), shown);
    // The arrows leave the focus in the field.
    QVERIFY(m_field->hasFocus());
}

// An arrow held down repeats; a report stops it, so that the box is not
// followed by a run of further steps and reports.
void TestTUpDown::heldArrowStopsAtTheReport()
{
    ReportSpy reports;
    showWindow();
    m_field->setText(QStringLiteral("10"));
    int requests = 0;
    m_upDown->OnChangingEx = [&](QObject *, bool &, short, TUpDownDirection) { ++requests; };
    QTest::mousePress(m_upDown->upButton(), Qt::LeftButton);
    // Long enough for the step of the press itself and at least two repeats. This half shows that
    // the arrow does repeat, without which the single request below would prove nothing.
    QTest::qWait(800);
    QTest::mouseRelease(m_upDown->upButton(), Qt::LeftButton);
    QVERIFY2(requests >= 3, qPrintable(QString::number(requests)));

    requests = 0;
    m_field->setText(QStringLiteral("10"));
    m_upDown->OnChangingEx = [&](QObject *, bool &, short, TUpDownDirection) {
        ++requests;
        throw std::runtime_error("Angle hors limites");
    };
    QTest::mousePress(m_upDown->upButton(), Qt::LeftButton);
    QTest::qWait(800);
    // Checked while the mouse button is still down: the first throw ended the repeating.
    QCOMPARE(requests, 1);
    QCOMPARE(reports.reports().size(), 1);
    // The arrow has come up by itself, before any release was sent.
    QVERIFY(!m_upDown->upButton()->isDown());
    // The step whose handler threw was still made, once.
    QCOMPARE(m_field->text(), QStringLiteral("11"));
    // The late release must not count as another click.
    QTest::mouseRelease(m_upDown->upButton(), Qt::LeftButton);
    QCOMPARE(requests, 1);
}

void TestTUpDown::firstShowCountsAsAChange_data()
{
    QTest::addColumn<QString>("typed");

    // The field's text would not differ, yet the change must still be announced.
    QTest::newRow("field already shows the position") << QStringLiteral("0");
    QTest::newRow("field shows another number") << QStringLiteral("55");
}

void TestTUpDown::firstShowCountsAsAChange()
{
    QFETCH(QString, typed);

    // Set before the recording starts, so that this text is not among the logged changes.
    m_field->setText(typed);
    recordRequests();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // On first show the spin button writes its position, 0, into the field, even over 55. OnChange
    // runs once, but OnChangingEx is not asked, as this is no step.
    QCOMPARE(m_field->text(), QStringLiteral("0"));
    QCOMPARE(m_changes, QStringList{QStringLiteral("0")});
    QVERIFY(m_requests.isEmpty());

    m_window->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Only the first show counts; showing the window again adds no change.
    QCOMPARE(m_changes.size(), 1);
}

TALVIN_GUI_TEST_MAIN(TestTUpDown)

#include "tst_tupdown.moc"
