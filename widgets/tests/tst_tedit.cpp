// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tedit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>
#include <QTestEventList>

#include <memory>
#include <stdexcept>

using namespace widgets;

namespace {

// Records why a widget lost the focus, to show which case a row exercised.
class FocusOutLog : public QObject
{
public:
    // Installs the filter without taking ownership of the watched widget. In exitOnDeparture the
    // log is a local, so it dies before the field does; Qt then drops the filter from the field by
    // itself.
    explicit FocusOutLog(QWidget *watched) { watched->installEventFilter(this); }

    // In order of arrival, one entry per FocusOut. Comparing with a one-element list therefore
    // checks both the reason and that the focus left exactly once.
    QList<Qt::FocusReason> reasons;

protected:
    // Returns false so that the event still reaches the field. Returning true would swallow the
    // FocusOut, and the field could not react to the loss it is being tested for.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type check is what makes the cast below valid: Qt delivers FocusOut as a
        // QFocusEvent.
        if (event->type() == QEvent::FocusOut)
            reasons.append(static_cast<QFocusEvent *>(event)->reason());
        return false;
    }
};

// The ways in which exitOnDeparture takes the focus from the first field. The first four are
// expected to run OnExit once; the last two, where the field is due to get the focus back, not at
// all.
enum class Departure { Tab, Backtab, ClickOnOtherField, FocusFromCode, OtherWindowActivated, PopupMenu };

}

// The test table stores this enum in a column, which needs it known to Qt's meta-type system. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Departure)

class TestTEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init() before, and cleanup() after, each row of a data-driven test, so no text
    // or handler carries over from one row to the next.
    void init();
    void cleanup();

    void changeOnTyping_data();
    void changeOnTyping();
    void changeOnAssignment_data();
    void changeOnAssignment();
    void keyFilter_data();
    void keyFilter();
    void longTextIsHeldWhole_data();
    void longTextIsHeldWhole();

    void changeErrorWhileTypingIsReportedOnce();
    void keyFilterErrorIsReportedOnce();
    void changeErrorOfAnAssignmentReachesTheCaller();

    void exitOnDeparture_data();
    void exitOnDeparture();
    void exitErrorIsReportedOnce();

private:
    // Owns both fields as their Qt parent. The raw pointers below are valid from init() until
    // cleanup() resets this one.
    std::unique_ptr<QWidget> m_window;
    TEdit *m_first = nullptr;
    TEdit *m_second = nullptr;
};

void TestTEdit::initTestCase()
{
    // The caption that changeErrorWhileTypingIsReportedOnce expects on its reports.
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
}

void TestTEdit::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_first = new TEdit(m_window.get());
    m_first->setGeometry(10, 10, 80, 21);
    m_second = new TEdit(m_window.get());
    m_second->setGeometry(10, 40, 80, 21);
    m_window->show();
    // A widget has the keyboard focus only while its window is active, so the activation has to be
    // complete before the focus is requested below.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Every test starts with the focus in the first field. The departure tests depend on it:
    // without the focus there would be none to lose.
    m_first->setFocus();
    QTRY_VERIFY(m_first->hasFocus());
}

void TestTEdit::cleanup()
{
    m_window.reset();
}

void TestTEdit::changeOnTyping_data()
{
    QTest::addColumn<QString>("initial");
    // The keystrokes are recorded here and replayed by the test function. A row keeps its own
    // copy, so one list can serve several rows, as backspace does below.
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");

    QTestEventList abc;
    abc.addKeyClicks(QStringLiteral("abc"));
    // Each character counts as a change of its own: the handler sees "a", "ab" and "abc", hence 3.
    QTest::newRow("three characters typed") << QString() << abc << QStringLiteral("abc") << 3;

    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace removes the last character") << QStringLiteral("12") << backspace << QStringLiteral("1")
                                                          << 1;
    // The key arrives but has nothing to remove: OnChange follows the text, not the keystroke.
    QTest::newRow("backspace in an empty field") << QString() << backspace << QString() << 0;

    QTestEventList deleteLast;
    // The cursor stands at the end after the initial text is set. Left moves it between 1 and 2,
    // and Delete then removes the 2, leaving "1".
    deleteLast.addKeyClick(Qt::Key_Left);
    deleteLast.addKeyClick(Qt::Key_Delete);
    QTest::newRow("Delete before the last character") << QStringLiteral("12") << deleteLast << QStringLiteral("1")
                                                      << 1;

    QTestEventList deleteAtEnd;
    deleteAtEnd.addKeyClick(Qt::Key_Delete);
    QTest::newRow("Delete at the end") << QStringLiteral("12") << deleteAtEnd << QStringLiteral("12") << 0;

    QTestEventList overSelection;
    // Home, then Shift+End, selects all of "12". The 7 replaces it in a single change: the removal
    // of the old text is not announced separately.
    overSelection.addKeyClick(Qt::Key_Home);
    overSelection.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    overSelection.addKeyClick(Qt::Key_7);
    QTest::newRow("typing over the selected text") << QStringLiteral("12") << overSelection << QStringLiteral("7")
                                                   << 1;

    // Backspace gives "1" and Ctrl+Z restores "12". The final text equals the initial one, so only
    // the count of 2 shows that both steps were announced.
    QTestEventList undo;
    undo.addKeyClick(Qt::Key_Backspace);
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("undo of a backspace") << QStringLiteral("12") << undo << QStringLiteral("12") << 2;

    QTestEventList cursorOnly;
    cursorOnly.addKeyClick(Qt::Key_Home);
    cursorOnly.addKeyClick(Qt::Key_Right);
    cursorOnly.addKeyClick(Qt::Key_End);
    QTest::newRow("moving the cursor") << QStringLiteral("12") << cursorOnly << QStringLiteral("12") << 0;
}

void TestTEdit::changeOnTyping()
{
    QFETCH(QString, initial);
    QFETCH(QTestEventList, events);
    QFETCH(QString, text);
    QFETCH(int, changes);

    // The initial text goes in before the handler is set, so that seen holds nothing but the
    // changes made by the replayed keys.
    m_first->setText(initial);
    QStringList seen;
    // The text is read inside the handler, which checks that the field already holds the new text
    // when it announces the change. A failing QCOMPARE in here leaves just the lambda, but still
    // marks the test as failed.
    m_first->OnChange = [&](QObject *sender) {
        QCOMPARE(sender, m_first);
        seen.append(m_first->text());
    };
    events.simulate(m_first);
    QCOMPARE(m_first->text(), text);
    QCOMPARE(seen.size(), changes);
    // back() needs a list that is not empty, and rows without changes leave it empty.
    if (changes > 0)
        QCOMPARE(seen.back(), text);
}

void TestTEdit::changeOnAssignment_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<int>("changes");

    QTest::newRow("different text") << QStringLiteral("12") << QStringLiteral("13") << 1;
    // Assigning the text already held is no change; the rows around it show that emptying the
    // field or altering nothing but the case is one.
    QTest::newRow("same text") << QStringLiteral("12") << QStringLiteral("12") << 0;
    QTest::newRow("empty over empty") << QString() << QString() << 0;
    QTest::newRow("emptying the field") << QStringLiteral("12") << QString() << 1;
    QTest::newRow("text differing in case only") << QStringLiteral("abc") << QStringLiteral("ABC") << 1;
}

void TestTEdit::changeOnAssignment()
{
    QFETCH(QString, initial);
    QFETCH(QString, assigned);
    QFETCH(int, changes);

    m_first->setText(initial);
    QStringList seen;
    m_first->OnChange = [&](QObject *) { seen.append(m_first->text()); };
    // The whole text goes in as one step, so at most one change is expected, whatever the length.
    // That is why comparing the first entry of seen is enough below.
    m_first->assignText(assigned);
    QCOMPARE(m_first->text(), assigned);
    QCOMPARE(seen.size(), changes);
    if (changes > 0)
        QCOMPARE(seen.front(), assigned);
}

void TestTEdit::keyFilter_data()
{
    // The filter column names the rule that keyFilter() applies; a name it does not know would let
    // all keys through. The seen column holds the characters handed to OnKeyPress, as they were
    // before the rule altered them.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("changes");

    QTestEventList mixed;
    mixed.addKeyClicks(QStringLiteral("a1b2"));
    // The handler gets all four characters "a1b2". It discards a and b, so the text becomes "1",
    // then "12": two changes for four keystrokes.
    QTest::newRow("letters discarded, digits kept")
        << QStringLiteral("no letters") << QString() << mixed << QStringLiteral("12") << QStringLiteral("a1b2") << 2;

    QTestEventList decimal;
    decimal.addKeyClicks(QStringLiteral(",5"));
    // The comma reaches the handler as typed but enters the text as a point: "4" becomes "4.",
    // then "4.5".
    QTest::newRow("comma replaced by a point") << QStringLiteral("comma to point") << QStringLiteral("4") << decimal
                                               << QStringLiteral("4.5") << QStringLiteral(",5") << 2;

    QTestEventList letters;
    letters.addKeyClicks(QStringLiteral("ab"));
    QTest::newRow("letters replaced by capitals") << QStringLiteral("capitals") << QString() << letters
                                                  << QStringLiteral("AB") << QStringLiteral("ab") << 2;
    QTest::newRow("every character discarded") << QStringLiteral("nothing") << QStringLiteral("12") << letters
                                               << QStringLiteral("12") << QStringLiteral("ab") << 0;

    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    // Backspace passes through OnKeyPress as the character \b. It is not a letter, so this filter
    // lets it act; in the next row the filter discards it and the text stays "12".
    QTest::newRow("backspace passes a letter filter") << QStringLiteral("no letters") << QStringLiteral("12")
                                                      << backspace << QStringLiteral("1") << QStringLiteral("\b") << 1;
    QTest::newRow("backspace discarded") << QStringLiteral("nothing") << QStringLiteral("12") << backspace
                                         << QStringLiteral("12") << QStringLiteral("\b") << 0;

    QTestEventList deleteFirst;
    deleteFirst.addKeyClick(Qt::Key_Home);
    deleteFirst.addKeyClick(Qt::Key_Delete);
    // Delete acts without consulting OnKeyPress, so even the filter that discards everything
    // cannot stop it: the first character goes and nothing is recorded as seen.
    QTest::newRow("Delete is not filtered") << QStringLiteral("nothing") << QStringLiteral("12") << deleteFirst
                                            << QStringLiteral("2") << QString() << 1;

    QTestEventList arrows;
    // The cursor goes to 0, 1, 2 and back to 1, where Delete removes the 2. The result "1" thus
    // proves that the arrows really moved it, and the empty seen column that they bypassed the
    // filter.
    arrows.addKeyClick(Qt::Key_Home);
    arrows.addKeyClick(Qt::Key_Right);
    arrows.addKeyClick(Qt::Key_Right);
    arrows.addKeyClick(Qt::Key_Left);
    arrows.addKeyClick(Qt::Key_Delete);
    QTest::newRow("arrow keys are not filtered") << QStringLiteral("nothing") << QStringLiteral("12") << arrows
                                                 << QStringLiteral("1") << QString() << 1;
}

void TestTEdit::keyFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, initial);
    QFETCH(QTestEventList, events);
    QFETCH(QString, text);
    QFETCH(QString, seen);
    QFETCH(int, changes);

    m_first->setText(initial);
    QString filtered;
    // The key comes by reference: what the handler leaves in it is what the field enters, and a
    // null QChar discards the keystroke.
    m_first->OnKeyPress = [&](QObject *sender, QChar &key) {
        QCOMPARE(sender, m_first);
        // Recorded before the rules below change the key, so that the list shows what the field
        // offered and not what the filter made of it.
        filtered += key;
        if (filter == QLatin1String("no letters") && key.isLetter())
            key = QChar();
        else if (filter == QLatin1String("comma to point") && key == QLatin1Char(','))
            key = QLatin1Char('.');
        else if (filter == QLatin1String("capitals"))
            key = key.toUpper();
        else if (filter == QLatin1String("nothing"))
            key = QChar();
    };
    int changeCount = 0;
    m_first->OnChange = [&](QObject *) { ++changeCount; };
    events.simulate(m_first);
    QCOMPARE(m_first->text(), text);
    QCOMPARE(filtered, seen);
    QCOMPARE(changeCount, changes);
}

void TestTEdit::longTextIsHeldWhole_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");

    // The lengths lie on both sides of 2^15, then further above it, up to 1 << 20, which is
    // 1048576 characters.
    for (const qsizetype length : {32767, 32768, 40001, 1 << 20}) {
        // The last character differs from the rest, so the end of the text can be recognised. Its
        // total length is exactly the one named in the row.
        const QString text = QString(length - 1, QLatin1Char('0')) + QLatin1Char('5');
        // addRow formats like printf. The width of qsizetype depends on the platform, so the cast
        // is needed to match %lld.
        QTest::addRow("%lld characters pasted", qlonglong(length)) << true << text;
        QTest::addRow("%lld characters assigned", qlonglong(length)) << false << text;
    }
}

// The field has no length limit of its own: a cut text would be another value.
void TestTEdit::longTextIsHeldWhole()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);

    QStringList seen;
    m_first->OnChange = [&](QObject *) { seen.append(m_first->text()); };
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        m_first->paste();
    } else {
        m_first->assignText(text);
    }
    QCOMPARE(m_first->text(), text);
    // One entry holding the whole text: neither way may announce the text in pieces or in a
    // shortened form.
    QCOMPARE(seen, QStringList{text});
}

void TestTEdit::changeErrorWhileTypingIsReportedOnce()
{
    ReportSpy reports;
    // The exception leaves the handler while Qt is delivering a key event. It must not travel on
    // through keyClick, but end as a single report.
    m_first->OnChange = [](QObject *) { throw std::runtime_error("Valeur incorrecte"); };
    QTest::keyClick(m_first, Qt::Key_4);
    QCOMPARE(reports.reports().size(), 1);
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvin"));
    // The report closes the exception's message with a full stop, which the thrown text lacks.
    QCOMPARE(reports.reports().front().text, QStringLiteral("Valeur incorrecte."));
    // The error does not take the edit back: the handler ran after the character had gone in, and
    // the 4 stays.
    QCOMPARE(m_first->text(), QStringLiteral("4"));

    // The field goes on working after the report.
    QTest::keyClick(m_first, Qt::Key_5);
    // Two in total, one per keystroke: the first error neither disables the handler nor is
    // repeated.
    QCOMPARE(reports.reports().size(), 2);
    QCOMPARE(m_first->text(), QStringLiteral("45"));
}

void TestTEdit::keyFilterErrorIsReportedOnce()
{
    ReportSpy reports;
    int changes = 0;
    m_first->OnChange = [&](QObject *) { ++changes; };
    // The handler fails before the key is decided on, so the character is dropped: the text stays
    // empty and OnChange does not run. The accented message also checks that it is decoded
    // correctly for the report.
    m_first->OnKeyPress = [](QObject *, QChar &) { throw std::runtime_error("Touche refusée"); };
    QTest::keyClick(m_first, Qt::Key_A);
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Touche refusée.")});
    QCOMPARE(m_first->text(), QString());
    QCOMPARE(changes, 0);
}

// Our own code's assignment runs the handler directly: its error travels
// back to the code that assigned, which decides where it is reported.
void TestTEdit::changeErrorOfAnAssignmentReachesTheCaller()
{
    ReportSpy reports;
    m_first->OnChange = [](QObject *) { throw std::runtime_error("Valeur incorrecte"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_first->assignText(QStringLiteral("7")));
    // The new text is in place before the handler runs, so a caller that catches the error finds
    // "7" in the field, not the former text.
    QCOMPARE(m_first->text(), QStringLiteral("7"));
    QVERIFY(reports.reports().isEmpty());
}

void TestTEdit::exitOnDeparture_data()
{
    QTest::addColumn<Departure>("departure");
    // The reason expected on the FocusOut event. It proves that a row took the path it is named
    // for; otherwise a row expecting 0 exits would also pass if the focus had never moved.
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<int>("exits");

    QTest::newRow("Tab to the next field") << Departure::Tab << Qt::TabFocusReason << 1;
    // The window has just two fields, so going back from the first wraps round to the second.
    QTest::newRow("Shift+Tab to the previous field") << Departure::Backtab << Qt::BacktabFocusReason << 1;
    QTest::newRow("click on the other field") << Departure::ClickOnOtherField << Qt::MouseFocusReason << 1;
    QTest::newRow("focus moved by code") << Departure::FocusFromCode << Qt::OtherFocusReason << 1;
    QTest::newRow("another window activated") << Departure::OtherWindowActivated << Qt::ActiveWindowFocusReason << 0;
    QTest::newRow("popup menu opened") << Departure::PopupMenu << Qt::PopupFocusReason << 0;
}

void TestTEdit::exitOnDeparture()
{
    QFETCH(Departure, departure);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(int, exits);

    int exitCount = 0;
    m_first->OnExit = [&](QObject *sender) {
        QCOMPARE(sender, m_first);
        ++exitCount;
    };
    const FocusOutLog log(m_first);
    // Both are declared ahead of the switch because a case label may not jump past an
    // initialisation, and because the menu is still needed after it.
    QWidget otherWindow;
    QMenu menu;
    menu.addAction(QStringLiteral("Copier"));

    switch (departure) {
    case Departure::Tab:
        QTest::keyClick(m_first, Qt::Key_Tab);
        break;
    case Departure::Backtab:
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift held.
        QTest::keyClick(m_first, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Departure::ClickOnOtherField:
        QTest::mouseClick(m_second, Qt::LeftButton);
        break;
    case Departure::FocusFromCode:
        m_second->setFocus();
        break;
    case Departure::OtherWindowActivated:
        otherWindow.resize(100, 100);
        otherWindow.show();
        QApplication::setActiveWindow(&otherWindow);
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        break;
    case Departure::PopupMenu:
        // popup() returns at once, whereas exec() would block the test until the menu closed.
        menu.popup(m_first->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        break;
    }
    // Under an open popup the field may still report hasFocus(), although it has received its
    // FocusOut. The second condition keeps the wait from timing out in that row.
    QTRY_VERIFY(!m_first->hasFocus() || QApplication::activePopupWidget());
    QCOMPARE(log.reasons, QList<Qt::FocusReason>{reason});
    QCOMPARE(exitCount, exits);

    // Coming back to the window or closing the popup is no departure either.
    menu.close();
    // For the last two departures this gives the field its focus back. The count has to stay the
    // same, so an exit put off until the return would show here.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(exitCount, exits);
}

void TestTEdit::exitErrorIsReportedOnce()
{
    ReportSpy reports;
    m_first->OnExit = [](QObject *) { throw std::runtime_error("Angle hors limites"); };
    QTest::keyClick(m_first, Qt::Key_Tab);
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Angle hors limites.")});
    // An error in OnExit does not hold the user in the field: the focus has moved on as Tab asked.
    QVERIFY(m_second->hasFocus());
}

TALVIN_GUI_TEST_MAIN(TestTEdit)

#include "tst_tedit.moc"
