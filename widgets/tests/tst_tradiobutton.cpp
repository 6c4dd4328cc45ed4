// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tradiobutton.h"

#include <array>
#include <utility>
#include <memory>
#include <stdexcept>

using namespace widgets;

// Three buttons of one parent, named A, B and C; a case gives the checked
// button by its letter, or "" for none.
class TestTRadioButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The title set here is the caption that
    // clickErrorOfTheUserIsReportedOnce() expects on a report.
    void initTestCase();
    void init();
    void cleanup();

    void assignChecked_data();
    void assignChecked();
    void clickErrorOfAnAssignmentReachesTheCaller();
    void groupStaysExclusiveAfterAssignments();
    void userClick_data();
    void userClick();
    void clickErrorOfTheUserIsReportedOnce();
    void groupsOfOtherParentsAreLeftAlone_data();
    void groupsOfOtherParentsAreLeftAlone();

private:
    // Turns a letter into an index by its distance from 'A', so 'C' gives 2. There is no range
    // check: a letter other than A, B or C reads outside the array.
    TRadioButton *button(QChar letter) const { return m_buttons[std::size_t(letter.unicode() - 'A')]; }
    QString checkedLetters() const;
    void checkOnly(const QString &letter);
    void clickOnIndicator(TRadioButton *radio);

    // Owns the three buttons as their parent, so resetting it in cleanup() deletes them too.
    std::unique_ptr<QWidget> m_window;
    // Borrowed pointers. They dangle between cleanup() and the next init().
    std::array<TRadioButton *, 3> m_buttons{};
    // Letters of the buttons whose OnClick ran, in order. A test that puts its own handler on a
    // button gets no letter from it.
    QString m_clicks;
    // What checkedLetters() gave inside each OnClick, one entry per letter of m_clicks, so a test
    // can see the group's state while the handler runs.
    QStringList m_checkedDuringClick;
};

void TestTRadioButton::initTestCase()
{
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
}

// Runs before each test function and each data row, so every case gets new buttons and empty logs.
void TestTRadioButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(240, 120);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const QChar letter(char16_t(u'A' + i));
        m_buttons[i] = new TRadioButton(QStringLiteral("Choix ") + letter, m_window.get());
        // Tops at 10, 40 and 70, each 21 high: the rows do not overlap and all fit in the window's
        // 120, so a click reaches just one button.
        m_buttons[i]->setGeometry(10, 10 + 30 * int(i), 200, 21);
        // The letter is captured by value because the loop's variable is gone when the handler
        // runs.
        m_buttons[i]->OnClick = [this, letter](QObject *sender) {
            QCOMPARE(sender, button(letter));
            m_clicks += letter;
            m_checkedDuringClick.append(checkedLetters());
        };
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Cleared after the window is up, so that the logs start empty whatever happened while it was
    // being shown.
    m_clicks.clear();
    m_checkedDuringClick.clear();
}

void TestTRadioButton::cleanup()
{
    m_window.reset();
}

// Letters come out in the order A, B, C whatever the order of the clicks. Two letters, such as
// "AB", would mean that the group is no longer exclusive.
QString TestTRadioButton::checkedLetters() const
{
    QString letters;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            letters += QChar(char16_t(u'A' + i));
    }
    return letters;
}

// Sets the starting state quietly.
void TestTRadioButton::checkOnly(const QString &letter)
{
    for (TRadioButton *radio : m_buttons) {
        // The handler is taken out while the state is set and put back after it, so that no letter
        // reaches m_clicks from the preparation.
        const auto handler = std::exchange(radio->OnClick, {});
        // Qt refuses to uncheck the checked button of an exclusive group, so a start with none
        // checked needs the exclusiveness off during setChecked(). The loop visits each button, so
        // it clears the siblings itself.
        radio->setAutoExclusive(false);
        // The empty test comes first because front() must not be called on an empty string.
        radio->setChecked(!letter.isEmpty() && radio == button(letter.front()));
        radio->setAutoExclusive(true);
        radio->OnClick = handler;
    }
    // On failure this returns from checkOnly() only. The calling test still goes on, though it is
    // marked as failed.
    QCOMPARE(checkedLetters(), letter);
}

void TestTRadioButton::clickOnIndicator(TRadioButton *radio)
{
    // Eight pixels from the left edge at half height, (8, 10) for a button 21 high: on the round
    // mark rather than on the caption.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

void TestTRadioButton::assignChecked_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clicks");

    // B alone is logged: A loses its check as a sibling without an OnClick of its own.
    QTest::newRow("checking an unchecked button") << "A" << "B" << true << "B" << "B";
    QTest::newRow("checking when none is checked") << "" << "C" << true << "C" << "C";
    QTest::newRow("checking the checked button") << "A" << "A" << true << "A" << "";
    // Code may leave the group with none checked, which a user's click cannot do. Unchecking gives
    // no OnClick.
    QTest::newRow("unchecking the checked button") << "A" << "A" << false << "" << "";
    QTest::newRow("unchecking an unchecked button") << "A" << "B" << false << "A" << "";
}

void TestTRadioButton::assignChecked()
{
    QFETCH(QString, initial);
    QFETCH(QString, target);
    QFETCH(bool, checked);
    QFETCH(QString, result);
    QFETCH(QString, clicks);

    checkOnly(initial);
    button(target.front())->assignChecked(checked);
    QCOMPARE(checkedLetters(), result);
    QCOMPARE(m_clicks, clicks);
    // OnClick ran before the assignment returned, with the siblings already
    // unchecked.
    for (const QString &state : std::as_const(m_checkedDuringClick))
        QCOMPARE(state, result);
}

void TestTRadioButton::clickErrorOfAnAssignmentReachesTheCaller()
{
    ReportSpy reports;
    checkOnly(QStringLiteral("A"));
    button(u'B')->OnClick = [](QObject *) { throw std::runtime_error("Choix impossible"); };
    // The exception passes through assignChecked() to the caller. B is checked before its handler
    // runs and stays so after the throw, and no report is shown, since the caller has the error.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, button(u'B')->assignChecked(true));
    QCOMPARE(checkedLetters(), QStringLiteral("B"));
    QVERIFY(reports.reports().isEmpty());
}

// Alternates assignments and clicks on one group, so an assignment that left the exclusiveness off
// would show as two letters at the next step. The final log holds no letter for the unchecking of
// A.
void TestTRadioButton::groupStaysExclusiveAfterAssignments()
{
    checkOnly(QStringLiteral("A"));
    button(u'A')->assignChecked(false);
    QCOMPARE(checkedLetters(), QString());
    clickOnIndicator(button(u'B'));
    QCOMPARE(checkedLetters(), QStringLiteral("B"));
    button(u'C')->assignChecked(true);
    QCOMPARE(checkedLetters(), QStringLiteral("C"));
    clickOnIndicator(button(u'A'));
    QCOMPARE(checkedLetters(), QStringLiteral("A"));
    QCOMPARE(m_clicks, QStringLiteral("BCA"));
}

void TestTRadioButton::userClick_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clicks");

    QTest::newRow("click on an unchecked button") << "A" << "B" << "B" << "B";
    QTest::newRow("click when none is checked") << "" << "C" << "C" << "C";
    // Clicking the checked button neither unchecks it nor runs OnClick.
    QTest::newRow("click on the checked button") << "A" << "A" << "A" << "";
}

void TestTRadioButton::userClick()
{
    QFETCH(QString, initial);
    QFETCH(QString, target);
    QFETCH(QString, result);
    QFETCH(QString, clicks);

    checkOnly(initial);
    clickOnIndicator(button(target.front()));
    QCOMPARE(checkedLetters(), result);
    QCOMPARE(m_clicks, clicks);
    for (const QString &state : std::as_const(m_checkedDuringClick))
        QCOMPARE(state, result);
}

void TestTRadioButton::clickErrorOfTheUserIsReportedOnce()
{
    ReportSpy reports;
    checkOnly(QStringLiteral("A"));
    button(u'B')->OnClick = [](QObject *) { throw std::runtime_error("Choix impossible"); };
    clickOnIndicator(button(u'B'));
    // A user's click has no caller to catch the error, so it ends in one report, whose text has a
    // full stop added to the exception's.
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Choix impossible.")});
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvin"));
    QCOMPARE(checkedLetters(), QStringLiteral("B"));
}

void TestTRadioButton::groupsOfOtherParentsAreLeftAlone_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("byUser");

    QTest::newRow("sibling container, checked by code") << false << false;
    QTest::newRow("sibling container, checked by the user") << false << true;
    QTest::newRow("child container, checked by code") << true << false;
    QTest::newRow("child container, checked by the user") << true << true;
}

// A second group X, Y, in a container beside the parent of A, B, C or inside
// it; while none of A, B, C is checked, X is the only checked button around.
void TestTRadioButton::groupsOfOtherParentsAreLeftAlone()
{
    QFETCH(bool, nested);
    QFETCH(bool, byUser);

    // Declared outside the choice because it must outlive the container. It owns the container in
    // the sibling cases; in the nested ones m_window does, and cleanup() deletes it.
    QWidget sibling;
    auto *container = new QWidget(nested ? m_window.get() : &sibling);
    // Starts at 100, below the last button's bottom edge at 91, so that a nested container cannot
    // cover B and take its click.
    container->setGeometry(0, 100, 240, 20);
    auto *x = new TRadioButton(QStringLiteral("X"), container);
    new TRadioButton(QStringLiteral("Y"), container);
    x->setChecked(true);
    container->show();
    // Touches only A, B and C, so X stays checked.
    checkOnly(QString());

    if (byUser)
        clickOnIndicator(button(u'B'));
    else
        button(u'B')->assignChecked(true);
    QCOMPARE(checkedLetters(), QStringLiteral("B"));
    QVERIFY(x->isChecked());
}

TALVIN_GUI_TEST_MAIN(TestTRadioButton)

#include "tst_tradiobutton.moc"
