// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "app/ouvrelien.h"

#include "tests/support/browserstub.h"
#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tupdown.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

using namespace widgets;

namespace {

// The pattern of the message for text that does not parse as a whole number; %1 takes the refused
// text. With an empty text it reads '' n'est pas une valeur entière correcte.
const QString parseError = QStringLiteral("'%1' n'est pas une valeur entière correcte.");

// Clicks 8 pixels from the left edge at mid-height. Without a position QTest would click the
// widget's centre, and the hit would then depend on how wide the button is compared with its
// caption.
void clickRadio(TRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}

// Drives the real form with mouse and key events and checks what the user would see. Qt Test runs
// each private slot as a test, once per row of the matching _data slot, with init() and cleanup()
// around every row, so each row starts from a fresh form. The log helpers wrap the form's own
// handlers, which then append to m_work; a test sets up its fields first, installs the log, acts,
// and compares m_work with the expected order of work. Helpers stay outside the slots section, or
// Qt Test would run them as tests.
class TestInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void selection_data();
    void selection();
    void checkingTheCheckedButtonDoesNothing();
    void selectionFailureEndsTheCascade_data();
    void selectionFailureEndsTheCascade();
    void selectionWithoutARayFollowsEverywhere();

    void keyFilter_data();
    void keyFilter();
    void enterComputes_data();
    void enterComputes();
    void editingShortcutsWorkInTheFields_data();
    void editingShortcutsWorkInTheFields();
    void typingRecomputesAtEachChange();
    void minusSignAloneIsAnErrorUntilADigitFollows();
    void emptyingTheAngleReportsAtOnce();
    void pastedTextReachesTheReportWhole_data();
    void pastedTextReachesTheReportWhole();
    void longPasteIsTakenWhole_data();
    void longPasteIsTakenWhole();

    void spinStepRecomputesBeforeAndAfter_data();
    void spinStepRecomputesBeforeAndAfter();
    void spinErrorIsReportedBeforeTheStep();
    void spinStopsAtTheEndsOfItsRange_data();
    void spinStopsAtTheEndsOfItsRange();
    void spinRepeatsWhileHeld();

    void leavingAFieldCopiesItsTab_data();
    void leavingAFieldCopiesItsTab();
    void copyingRecomputesNothing();
    void changingTabLeavesTheFocusedField();

    void logoOpensTheMakerPage();
    void logoIsALinkForAssistiveTechnology();
    void linkAddress_data();
    void linkAddress();

private:
    void logAngleWork();
    void logSelectionWork();
    QString drawnDiagrams() const;
    void switchTab(int index);

    // Owned here and rebuilt for every row. Tests that read its widgets depend on init() having
    // succeeded.
    std::unique_ptr<TForm1> m_form;
    // What the wrapped handlers noted, in the order they ran. It stays empty if no wrapper is
    // installed, so a check that it is empty means something only after logAngleWork() or
    // logSelectionWork().
    QStringList m_work;
    // Receives the addresses the form opens, in place of the browser. It outlives each form, so
    // its list has to be emptied between rows.
    BrowserStub m_browser;
};

void TestInteraction::init()
{
    // The form must be shown and its window active before a test begins: Qt gives keyboard focus
    // only within the active window, and the typing, Tab key and focus tests depend on it. If the
    // wait fails, the test function is not run.
    m_form = buildForm();
    m_form->ensurePageMade(m_form->TabSheet2);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Cleared last, so nothing noted while the form was built and shown, or left by the row
    // before, counts for this one.
    m_work.clear();
    m_browser.opened.clear();
}

void TestInteraction::cleanup()
{
    // URL handlers are registered for the whole process, so one set by a test would still catch
    // addresses in the next. Removing it also when none was set does no harm.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The wrapped handlers belong to the form's widgets and go with it, so log wrappers do not
    // pile up from one row to the next.
    m_form.reset();
}

// Wraps the handlers the angle fields and spin buttons run, to see what
// each one saw in its field.
void TestInteraction::logAngleWork()
{
    for (TEdit *field : {m_form->alphatxt, m_form->alpha2txt}) {
        // The original handler is copied into the wrapper, since OnChange is about to be
        // overwritten and the loop variable ends with the iteration. Calling this helper twice on
        // one form would note every change twice.
        auto handler = field->OnChange;
        field->OnChange = [this, field, handler](QObject *sender) {
            // Noted before the handler runs, so the entry is there even when the handler ends with
            // an error, and shows the text the handler is about to read.
            m_work << field->objectName() + QStringLiteral(" changed to ") + field->text();
            handler(sender);
        };
    }
    for (TUpDown *spin : {m_form->updown, m_form->UpDown1}) {
        auto handler = spin->OnChangingEx;
        spin->OnChangingEx = [this, spin, handler](QObject *sender, bool &allow, short value, TUpDownDirection d) {
            // Both spin buttons note the text of alphatxt, even UpDown1 of the transmission tab,
            // because a step request recomputes the reflection tab whichever arrow was pressed.
            m_work << spin->objectName() + QStringLiteral(" asks, angle ") + m_form->alphatxt->text();
            // The allow flag is handed on by reference, so the form's handler keeps its say over
            // whether the step is made.
            handler(sender, allow, value, d);
        };
    }
}

// Clicks the tab itself, as a user does, rather than setting the active page, so the focus moves
// as it would in use. Index 0 is TabSheet1 and index 2 is TabSheet3, the transmission tab.
void TestInteraction::switchTab(int index)
{
    QTabBar *tabs = m_form->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Each radio handler notes, when it ends, which diagrams have been drawn
// and the chart's title; a handler an error ended notes nothing.
void TestInteraction::logSelectionWork()
{
    // Parks both incident labels at -500, a place no drawing puts them. Drawing a diagram moves
    // its label back, and drawnDiagrams() reads that as the sign that it was drawn. Call this
    // after the set-up and just before the action, or earlier drawing is forgotten and later
    // drawing is mistaken for the action's.
    m_form->etikincident->move(-500, -500);
    m_form->etikincident2->move(-500, -500);
    for (TRadioButton *radio : {m_form->optdev, m_form->optdisp, m_form->optdev2, m_form->optdisp2}) {
        auto handler = radio->OnClick;
        radio->OnClick = [this, handler, radio](QObject *sender) {
            // The handler runs before the note is made. With nested handlers the inner one is
            // therefore noted first, and an exception leaves this wrapper before the append.
            handler(sender);
            m_work << radio->objectName() + QStringLiteral(": ") + drawnDiagrams() + QStringLiteral(", title ")
                    + m_form->Chart1->leftAxisTitle();
        };
    }
}

// Names the diagrams whose incident label has left its parking place. The order is fixed,
// reflection then transmission, and says nothing about which was drawn first; the result is empty
// when neither was. It has a meaning only after logSelectionWork().
QString TestInteraction::drawnDiagrams() const
{
    QStringList drawn;
    if (m_form->etikincident->x() != -500)
        drawn << QStringLiteral("reflection");
    if (m_form->etikincident2->x() != -500)
        drawn << QStringLiteral("transmission");
    return drawn.join(QLatin1Char(' '));
}

void TestInteraction::selection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstDrawn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reflectionBlue");
    QTest::addColumn<QString>("transmissionBlue");

    // At 30° with 450 nm and 1200 lines/mm, sin β = 450 × 1200 × 10⁻⁶ − sin 30° = 0.54 − 0.5 =
    // 0.04, so β = 2.29°. The transmission tab shows the same angle with the opposite sign. The
    // deviation is 30 + 2.29 = 32.29° on both.
    QTest::newRow("angle on the reflection tab") << "optdisp" << "transmission" << "Angle de diffraction (°)" << "02,29°" << "-02,29°";
    QTest::newRow("angle on the transmission tab") << "optdisp2" << "reflection" << "Angle de diffraction (°)" << "02,29°" << "-02,29°";
    QTest::newRow("deviation on the reflection tab") << "optdev" << "transmission" << "Déviation (°)" << "32,29°" << "32,29°";
    QTest::newRow("deviation on the transmission tab") << "optdev2" << "reflection" << "Déviation (°)" << "32,29°" << "32,29°";
}

// Both tabs and the chart follow a selection made on either tab: the twin's
// handler runs nested to its end, drawing the other tab's diagram and titling
// the chart, before the chosen button's handler goes on.
void TestInteraction::selection()
{
    QFETCH(QString, button);
    QFETCH(QString, firstDrawn);
    QFETCH(QString, title);
    QFETCH(QString, reflectionBlue);
    QFETCH(QString, transmissionBlue);

    if (button.endsWith(QLatin1Char('2')))
        m_form->PageControl1->setActivePage(m_form->TabSheet3);
    setQuietly(m_form->alphatxt, QStringLiteral("30"));
    setQuietly(m_form->alpha2txt, QStringLiteral("30"));
    auto *chosen = m_form->findChild<TRadioButton *>(button);
    // The deviation buttons are the ones checked at the start, and clicking a checked button
    // starts nothing. These rows first move both tabs and the title to the diffraction angle, so
    // that the click is a real change.
    if (button.startsWith(QLatin1String("optdev"))) {
        chooseQuietly(m_form->optdisp);
        chooseQuietly(m_form->optdisp2);
        m_form->Chart1->setLeftAxisTitle(QStringLiteral("Angle de diffraction (°)"));
    }
    logSelectionWork();

    clickRadio(chosen);

    // The twin has the same name with or without the final 2. Clicking optdisp gives the twin
    // optdisp2, whose entry comes first and lists only the transmission diagram; the entry of
    // optdisp follows and lists both, because by then the twin's drawing is done.
    const QString twin = button.endsWith(QLatin1Char('2')) ? button.chopped(1) : button + QLatin1Char('2');
    QCOMPARE(m_work, QStringList({twin + QStringLiteral(": ") + firstDrawn + QStringLiteral(", title ") + title,
                                  button + QStringLiteral(": reflection transmission, title ") + title}));
    QCOMPARE(m_form->optdev->isChecked(), m_form->optdev2->isChecked());
    QCOMPARE(m_form->optdisp->isChecked(), m_form->optdisp2->isChecked());
    QVERIFY(chosen->isChecked());
    QCOMPARE(m_form->Chart1->leftAxisTitle(), title);
    QCOMPARE(m_form->etikbleu->caption(), reflectionBlue);
    QCOMPARE(m_form->etikbleu2->caption(), transmissionBlue);
    // The point at index 90 is the one for an incidence of 90°: sin β = 0.54 − 1 = −0.46, so β =
    // −27.39° and the deviation is 90 − 27.39 = 62.61°. The expected values have two decimals,
    // hence the tolerance of half a hundredth.
    const double blueAt90 = m_form->Series3->points()[90].y();
    QVERIFY2(qAbs(blueAt90 - (title == QStringLiteral("Déviation (°)") ? 62.61 : -27.39)) < 0.005, qPrintable(QString::number(blueAt90)));
}

// Neither a click on the checked button nor our own code checking it again
// starts anything, on either tab.
void TestInteraction::checkingTheCheckedButtonDoesNothing()
{
    // A title no handler sets, so any titling of the chart would show. The angle of 30 serves the
    // same end: a recomputation would bring the blue label to 32,29°, against 32,68° at the
    // starting angle of 0.
    m_form->Chart1->setLeftAxisTitle(QStringLiteral("unchanged"));
    setQuietly(m_form->alphatxt, QStringLiteral("30"));
    const QString before = m_form->etikbleu->caption();
    logSelectionWork();
    clickRadio(m_form->optdev);
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    // Read after the transmission tab is opened, so that drawing done on opening is not counted.
    // The cache key changes when an image is altered, which also reveals a redraw that ends with
    // the same pixels.
    const qint64 transmissionDrawing = m_form->pic2->existingCanvas()->bitmap().cacheKey();
    clickRadio(m_form->optdev2);
    m_form->optdev->assignChecked(true);
    m_form->optdev2->assignChecked(true);
    QVERIFY(m_work.isEmpty());
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("unchanged"));
    QCOMPARE(m_form->etikbleu->caption(), before);
    QCOMPARE(m_form->pic2->existingCanvas()->bitmap().cacheKey(), transmissionDrawing);
}

void TestInteraction::selectionFailureEndsTheCascade_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QStringList>("ended");

    // The twin's handler runs first. Choosing optdisp starts optdisp2, which fails on lambv2
    // before it draws, and the error ends the outer handler too: nothing is drawn and nothing is
    // noted.
    QTest::newRow("transmission field, chosen on the reflection tab") << "lambv2" << "optdisp" << "" << QStringList();
    // Here the twin is optdisp, which reads only the reflection fields. It draws, sweeps the
    // chart, titles it and ends; the error comes afterwards, when optdisp2 goes on to its own
    // diagram.
    QTest::newRow("transmission field, chosen on the transmission tab")
        << "lambv2" << "optdisp2" << "reflection" << QStringList{"optdisp: reflection, title Angle de diffraction (°)"};
    // The twin optdisp2 draws the transmission diagram from its own valid fields, then fails in
    // the sweep, which reads lambv. It does not end, so it leaves a drawing but no entry and no
    // new title.
    QTest::newRow("reflection field, chosen on the reflection tab: the sweep fails")
        << "lambv" << "optdisp" << "transmission" << QStringList();
    QTest::newRow("reflection field, chosen on the transmission tab") << "lambv" << "optdisp2" << "" << QStringList();
}

// A field that does not parse ends the cascade where it is read: the buttons
// are switched, what was drawn or swept before stays, and nothing after it
// runs. The chart is swept and titled only by a handler that ends.
void TestInteraction::selectionFailureEndsTheCascade()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, drawn);
    QFETCH(QStringList, ended);

    setQuietly(m_form->alphatxt, QStringLiteral("30"));
    // Draws the reflection diagram for 30° while all fields are still valid. The blue label then
    // holds 32,29°, a known value to tell whether the failing cascade left it alone, replaced it
    // or emptied it.
    m_form->comcalcclick(nullptr);
    if (button.endsWith(QLatin1Char('2')))
        m_form->PageControl1->setActivePage(m_form->TabSheet3);
    // Spoiled only now, after the calculation and the change of tab, so that the click is the
    // first thing to stumble on it. The spy is installed later still and sees the click's report
    // alone.
    setQuietly(m_form->findChild<TEdit *>(field), QStringLiteral("4.5"));
    const double blueAt90 = m_form->Series3->points()[90].y();
    logSelectionWork();
    ReportSpy reports;

    clickRadio(m_form->findChild<TRadioButton *>(button));

    QCOMPARE(reports.messages(), QStringList{parseError.arg(QStringLiteral("4.5"))});
    // Both buttons are switched although the computation failed: the checked state changes before
    // the handlers read a field, and the error does not take it back.
    QVERIFY(m_form->optdisp->isChecked() && m_form->optdisp2->isChecked());
    QCOMPARE(drawnDiagrams(), drawn);
    QCOMPARE(m_work, ended);
    // In these rows a handler that ended is also the one that swept and titled the chart, so a
    // single flag tells whether the curve and the title must be new or as before.
    const bool swept = !ended.isEmpty();
    QCOMPARE(m_form->Chart1->leftAxisTitle(), swept ? QStringLiteral("Angle de diffraction (°)") : QStringLiteral("Déviation (°)"));
    if (swept)
        QVERIFY2(qAbs(m_form->Series3->points()[90].y() - -27.39) < 0.005, "the completed handler swept the chart");
    else
        QCOMPARE(m_form->Series3->points()[90].y(), blueAt90);
    // A reflection diagram that fails leaves no number without its ray; on
    // the reflection tab the sweep fails before the diagram is drawn.
    const bool reflectionFailed = field == QLatin1String("lambv") && button == QLatin1String("optdisp2");
    // Three outcomes for the blue label: emptied when the reflection diagram itself failed, 02,29°
    // when it was drawn anew as a diffraction angle, and otherwise still the 32,29° of the earlier
    // calculation.
    QCOMPARE(m_form->etikbleu->caption(), reflectionFailed                         ? QString()
                                          : drawn.contains(QLatin1String("reflection")) ? QStringLiteral("02,29°")
                                                                                        : QStringLiteral("32,29°"));
}

// At 1800 lines/mm red has no ray on either tab: the one report, and yet
// both diagrams, the chart and its title follow the button.
void TestInteraction::selectionWithoutARayFollowsEverywhere()
{
    // For red, 700 × 1800 × 10⁻⁶ − sin 10° = 1.26 − 0.17 = 1.09, which is no sine. Unlike a field
    // that does not parse, a missing ray must not end the cascade.
    setQuietly(m_form->alphatxt, QStringLiteral("10"));
    setQuietly(m_form->alpha2txt, QStringLiteral("10"));
    setQuietly(m_form->ntxt, QStringLiteral("1800"));
    setQuietly(m_form->n2txt, QStringLiteral("1800"));
    ReportSpy reports;

    clickRadio(m_form->optdisp);

    QCOMPARE(reports.messages(), QStringList{QStringLiteral("Opération en virgule flottante incorrecte.")});
    QVERIFY(m_form->optdisp->isChecked() && m_form->optdisp2->isChecked());
    // sin β = ±(450 × 1800 × 10⁻⁶ − sin 10°) = ±0,64.
    QCOMPARE(m_form->etikbleu->caption(), QStringLiteral("39,52°"));
    QCOMPARE(m_form->etikbleu2->caption(), QStringLiteral("-39,52°"));
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("Angle de diffraction (°)"));
    // At an incidence of 90° blue still has a ray: 450 × 1800 × 10⁻⁶ = 0.81, and 0.81 − 1 = −0.19
    // gives about −10.95°.
    const double blueAt90 = m_form->Series3->points()[90].y();
    QVERIFY2(qAbs(blueAt90 - std::asin(0.81 - 1) * 180 / M_PI) < 0.005, qPrintable(QString::number(blueAt90)));
}

void TestInteraction::keyFilter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    const char *fields[] = {"alphatxt", "lambb", "lambv", "lambr", "ntxt",
                            "alpha2txt", "lambb2", "lambv2", "lambr2", "n2txt"};
    for (const char *field : fields) {
        // Makes one row per field and key, eleven for each of the ten fields. The key and its text
        // are separate columns because the same key can arrive with different text, as the keypad
        // Enter does here with and without a carriage return.
        const auto row = [field](const char *what, Qt::Key key, const QString &typed, bool taken) {
            QTest::addRow("%s, %s", field, what) << QString::fromLatin1(field) << int(key) << typed << taken;
        };
        row("digit 7", Qt::Key_7, QStringLiteral("7"), true);
        row("minus", Qt::Key_Minus, QStringLiteral("-"), true);
        // The point is let through even though the fields hold whole numbers; 4.5 is refused
        // later, when the text is parsed. The comma is discarded at the key, although results are
        // shown with a decimal comma.
        row("point", Qt::Key_Period, QStringLiteral("."), true);
        row("letter", Qt::Key_A, QStringLiteral("a"), false);
        row("space", Qt::Key_Space, QStringLiteral(" "), false);
        row("comma", Qt::Key_Comma, QStringLiteral(","), false);
        row("plus", Qt::Key_Plus, QStringLiteral("+"), false);
        row("enter", Qt::Key_Return, QStringLiteral("\r"), false);
        row("keypad enter", Qt::Key_Enter, QStringLiteral("\r"), false);
        row("keypad enter, no text", Qt::Key_Enter, QString(), false);
        row("escape", Qt::Key_Escape, QStringLiteral("\x1b"), false);
    }
}

// Typed at the end of the field's default text. A discarded key changes
// nothing, so it runs nothing either.
void TestInteraction::keyFilter()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    auto *edit = m_form->findChild<TEdit *>(field);
    // The field's own page has to be in front, since a widget on a hidden page does not receive
    // the focus.
    m_form->PageControl1->setActivePage(edit->window() == m_form.get() && m_form->TabSheet3->isAncestorOf(edit)
                                            ? m_form->TabSheet3
                                            : m_form->TabSheet1);
    edit->setFocus();
    edit->end(false);
    const QString before = edit->text();
    logAngleWork();
    // A key that is taken can still make a text that does not parse, such as 0- in an angle field.
    // The spy is there for such reports, which this test does not judge.
    ReportSpy reports;
    // The event is built by hand and sent straight to the field, because QTest::keyClick would
    // derive the text from the key and could not pair a key with the exact text of the row.
    QKeyEvent press(QEvent::KeyPress, key, typed == QLatin1String("\x16") ? Qt::ControlModifier : Qt::NoModifier, typed);
    QApplication::sendEvent(edit, &press);

    QCOMPARE(edit->text(), taken ? before + typed : before);
    if (!taken)
        QVERIFY(m_work.isEmpty());
}

void TestInteraction::enterComputes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    // The label that shows the new value, blue, green or red; none for the
    // angle, whose every change is computed as it is typed.
    QTest::addColumn<int>("ray");
    QTest::addColumn<QString>("shown");

    // The two lists run in parallel: blue, green and red wavelength, line density, angle. The same
    // index therefore has the same expected result on either tab.
    const std::array<std::array<const char *, 5>, 2> tabs = {{
        {"lambb", "lambv", "lambr", "ntxt", "alphatxt"},
        {"lambb2", "lambv2", "lambr2", "n2txt", "alpha2txt"},
    }};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const auto &fields : tabs) {
            const auto row = [key](const char *field, const char *typed, int ray, const char *shown) {
                QTest::addRow("%s, %s", field, key == Qt::Key_Return ? "Enter" : "keypad Enter")
                    << QString::fromLatin1(field) << int(key) << QString::fromLatin1(typed) << ray
                    << QString::fromUtf8(shown);
            };
            // At α = 0 the deviation is the diffraction angle's size on both tabs.
            row(fields[0], "400", 0, "28,69°");
            // At α = 0 the sine is just wavelength × density: 500 × 1200 × 10⁻⁶ = 0.6 gives
            // 36.87°, and 400 nm gives 0.48 and 28.69°. The density row keeps blue at 450 nm: 450
            // × 600 × 10⁻⁶ = 0.27 gives 15.66°.
            row(fields[1], "500", 1, "36,87°");
            row(fields[2], "650", 2, "51,26°");
            row(fields[3], "600", 0, "15,66°");
            row(fields[4], "", -1, "");
        }
    }
}

// Enter in a wavelength or line-density field does what the tab's Calc
// does, once, and types nothing; in the angle field it adds nothing.
void TestInteraction::enterComputes()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, ray);
    QFETCH(QString, shown);

    auto *edit = m_form->findChild<TEdit *>(field);
    const RayPage &tab = m_form->TabSheet3->isAncestorOf(edit) ? m_form->transmissionTab() : m_form->reflectionTab();
    m_form->PageControl1->setActivePage(tab.page);
    int calcs = 0;
    const auto calc = tab.calc->OnClick;
    // Counts the calculations and still runs them. The wrapper refers to a local variable, so it
    // must not be called after this function returns; cleanup() then destroys the form that holds
    // it.
    tab.calc->OnClick = [&calcs, calc](QObject *sender) {
        ++calcs;
        calc(sender);
    };
    edit->setFocus();
    if (!typed.isEmpty()) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    // Everything that watches for changes is set after the typing: the text to compare, the
    // captions and the log. Only what Enter itself does can then alter them.
    const QString text = edit->text();
    for (TLabel *label : tab.rayLabels)
        label->setCaption(QStringLiteral("before"));
    logAngleWork();
    ReportSpy reports;
    QTest::keyClick(edit, Qt::Key(key));

    QCOMPARE(edit->text(), text);
    QVERIFY(reports.texts().isEmpty());
    QVERIFY(m_work.isEmpty());
    // A ray of -1 marks the angle rows, where Enter must not run the calculation at all. In the
    // others it must run once, and not twice.
    QCOMPARE(calcs, ray < 0 ? 0 : 1);
    // Every label has to lose its placeholder, even where one wavelength changed: Enter computes
    // the whole tab, and only the row's ray is checked for its value.
    for (int i = 0; i < 3; ++i) {
        const QString caption = tab.rayLabels[std::size_t(i)]->caption();
        if (ray < 0)
            QCOMPARE(caption, QStringLiteral("before"));
        else if (i == ray)
            QCOMPARE(caption, shown);
        else
            QVERIFY(caption != QLatin1String("before"));
    }
}

void TestInteraction::editingShortcutsWorkInTheFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");

    QTestEventList replace;
    replace.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    replace.addKeyClick(Qt::Key_7);
    QTest::newRow("Ctrl+A then a digit replaces the text") << "alphatxt" << QString() << replace << "7";
    QTestEventList copyPaste;
    // The copy leaves the text selected. Without the End key the paste would replace the selection
    // and give 450 again instead of 450450.
    copyPaste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    copyPaste.addKeyClick(Qt::Key_C, Qt::ControlModifier);
    copyPaste.addKeyClick(Qt::Key_End);
    copyPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+C then Ctrl+V") << "lambb" << QString() << copyPaste << "450450";
    QTestEventList cut;
    // Cuts the first character of 1200, leaving 200, and pastes it at the end: 2001.
    cut.addKeyClick(Qt::Key_Home);
    cut.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_End);
    cut.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+X then Ctrl+V") << "ntxt" << QString() << cut << "2001";
    QTestEventList paste;
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+V puts letters in unfiltered") << "lambv" << "a b" << paste << "550a b";
    QTestEventList undo;
    undo.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    undo.addKeyClick(Qt::Key_7);
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("Ctrl+Z undoes the replacement") << "alpha2txt" << QString() << undo << "0";
    // Begins with the steps of the undo row: 700 becomes 7, the undo brings 700 back, and the redo
    // must return to 7.
    QTestEventList redo = undo;
    redo.addKeyClick(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+Z redoes it") << "lambr2" << QString() << redo << "7";
    QTestEventList enterEscape;
    // Everything is selected first, so a character slipped in by Enter, Escape or Ctrl+B would
    // replace the whole text and could not go unnoticed.
    enterEscape.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    enterEscape.addKeyClick(Qt::Key_Return);
    enterEscape.addKeyClick(Qt::Key_Escape);
    enterEscape.addKeyClick(Qt::Key_B, Qt::ControlModifier);
    QTest::newRow("Enter, Escape and other Ctrl keys still type nothing") << "lambb" << QString() << enterEscape
                                                                           << "450";
}

// At the end of the field's default text, as the user finds it.
void TestInteraction::editingShortcutsWorkInTheFields()
{
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);

    auto *edit = m_form->findChild<TEdit *>(field);
    if (m_form->TabSheet3->isAncestorOf(edit))
        switchTab(2);
    // Set even when the row has no clipboard text, so that nothing copied by an earlier row can be
    // pasted in this one.
    QGuiApplication::clipboard()->setText(clipboard);
    edit->setFocus();
    edit->end(false);
    keys.simulate(edit);
    QCOMPARE(edit->text(), text);
}

void TestInteraction::typingRecomputesAtEachChange()
{
    logAngleWork();
    m_form->alphatxt->setFocus();
    // With the text selected, the first digit replaces the default 0: the field goes to 4, then
    // 45, and each step is a change of its own with a full recomputation.
    m_form->alphatxt->selectAll();
    QTest::keyClick(m_form->alphatxt, Qt::Key_4);
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: 4 °"));
    QTest::keyClick(m_form->alphatxt, Qt::Key_5);
    QCOMPARE(m_work, QStringList({"alphatxt changed to 4", "alphatxt changed to 45"}));
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: 45 °"));
    // sin β = 0.54 − sin 45° = −0.167, so β = −9.62° and the deviation is 45 − 9.62 = 35.38°.
    QCOMPARE(m_form->etikbleu->caption(), QStringLiteral("35,38°"));
}

void TestInteraction::minusSignAloneIsAnErrorUntilADigitFollows()
{
    ReportSpy reports;
    m_form->alphatxt->setFocus();
    m_form->alphatxt->selectAll();
    // Backspace on the selected text empties the field, which is one report; the lone minus sign
    // is a second. The 5 then makes -5, a valid number, and the count must stay at two.
    QTest::keyClick(m_form->alphatxt, Qt::Key_Backspace);
    QTest::keyClick(m_form->alphatxt, Qt::Key_Minus);
    QCOMPARE(reports.messages(), QStringList({parseError.arg(QString()), parseError.arg(QStringLiteral("-"))}));
    QTest::keyClick(m_form->alphatxt, Qt::Key_5);
    QCOMPARE(reports.texts().size(), 2);
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: -5 °"));
    QVERIFY(m_form->etikincident->x() < 300);
}

void TestInteraction::emptyingTheAngleReportsAtOnce()
{
    // Computes once so that the blue label has a caption to lose. Without it an empty caption at
    // the end would prove nothing, which is also why the earlier text is checked below.
    m_form->comcalcclick(nullptr);
    const QString blue = m_form->etikbleu->caption();
    const QPoint where = m_form->etikbleu->pos();
    ReportSpy reports;
    m_form->alphatxt->setFocus();
    m_form->alphatxt->end(false);
    QTest::keyClick(m_form->alphatxt, Qt::Key_Backspace);
    QCOMPARE(reports.messages(), QStringList{QStringLiteral("'' n'est pas une valeur entière correcte.")});
    // Emptied where it stood: its ray is gone.
    QVERIFY(!blue.isEmpty());
    QCOMPARE(m_form->etikbleu->caption(), QString());
    QCOMPARE(m_form->etikbleu->pos(), where);
    QCOMPARE(m_form->pic->existingCanvas()->pixel(300, 200), clWhite);
}

void TestInteraction::pastedTextReachesTheReportWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");

    // Joined in as a character of its own, since a plain string literal converted to QString would
    // stop at the first NUL.
    const QChar nul(0);
    QTest::newRow("letters, not filtered") << "alphatxt" << "abc";
    QTest::newRow("NUL inside the digits") << "alphatxt" << QStringLiteral("12") + nul + QStringLiteral("3");
    QTest::newRow("NUL first") << "alphatxt" << nul + QStringLiteral("12");
    QTest::newRow("NUL last") << "alphatxt" << QStringLiteral("12") + nul;
    QTest::newRow("NULs only") << "alphatxt" << QString(3, nul);
    QTest::newRow("control characters") << "alphatxt" << "1\x01\x1b\x7f" "2";
    QTest::newRow("accented letters") << "alphatxt" << "douzième";
    QTest::newRow("ideographs") << "alphatxt" << "十二";
    QTest::newRow("beyond the basic plane") << "alphatxt" << "12\U0001F600\U0001D7D9";
    QTest::newRow("combining mark") << "alphatxt" << "1\u03012";
    QTest::newRow("right-to-left digits") << "alphatxt" << "\u0661\u0662";
    QTest::newRow("byte order mark and non-characters") << "alphatxt" << "\uFEFF12\uFFFF\U0010FFFF";
    // Twelve characters repeated 65,536 times are 786,432 in the field, and 983,040 bytes as
    // UTF-8.
    QTest::newRow("a 1 MB text") << "alphatxt" << QStringLiteral("0123456789é\u20AC").repeated(1 << 16);
    QTest::newRow("NUL on the transmission tab") << "alpha2txt" << QStringLiteral("12") + nul + QStringLiteral("3");
}

// Pasted text is not filtered; the report names it whole, as the field holds it.
void TestInteraction::pastedTextReachesTheReportWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);

    auto *edit = m_form->findChild<TEdit *>(field);
    if (field == QLatin1String("alpha2txt"))
        switchTab(2);
    ReportSpy reports;
    QGuiApplication::clipboard()->setText(pasted);
    // Selecting first makes the paste replace the default text in a single change, so exactly one
    // report is expected and it holds the pasted text alone.
    edit->selectAll();
    edit->paste();
    QCOMPARE(edit->text(), pasted);
    QCOMPARE(reports.messages(), QStringList{parseError.arg(pasted)});
}

void TestInteraction::longPasteIsTakenWhole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("angle");

    // These texts are longer than the 32,767 characters QLineEdit takes by default; a field that
    // kept that limit would cut off the final 5 and read another number or none.
    QTest::newRow("40,000 zeros then 5") << QString(40000, QLatin1Char('0')) + QLatin1Char('5') << "5";
    QTest::newRow("40,000 spaces then 5") << QString(40000, QLatin1Char(' ')) + QLatin1Char('5') << "5";
    // 524,288 spaces, one sign, 524,285 zeros and two digits make exactly 1,048,576 characters.
    QTest::newRow("a 1 MB text: spaces, a sign, zeros, then 45")
        << QString(1 << 19, QLatin1Char(' ')) + QLatin1Char('+') + QString((1 << 19) - 3, QLatin1Char('0'))
               + QStringLiteral("45")
        << "45";
}

// A long pasted angle is the number it writes: the diagram is the one the
// short text draws, and only the incident label shows the text as pasted.
void TestInteraction::longPasteIsTakenWhole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, angle);

    ReportSpy reports;
    QGuiApplication::clipboard()->setText(pasted);
    m_form->alphatxt->selectAll();
    m_form->alphatxt->paste();
    QCOMPARE(m_form->alphatxt->text().size(), pasted.size());
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: ") + pasted + QStringLiteral(" °"));
    // Kept as an image of its own: QImage shares its data until one copy is changed, so the redraw
    // for the short text does not alter this one.
    const QImage drawing = m_form->pic->existingCanvas()->bitmap();
    QList<std::pair<QString, QPoint>> rays;
    for (const TLabel *label : {m_form->etikbleu, m_form->etikvert, m_form->etikrouge})
        rays.append({label->caption(), label->pos()});

    // Draws again from the short text. The captions and places noted above are then compared in
    // the same order of labels, which the two loops must share.
    m_form->alphatxt->assignText(angle);

    QVERIFY(reports.texts().isEmpty());
    QCOMPARE(drawing, m_form->pic->existingCanvas()->bitmap());
    for (const TLabel *label : {m_form->etikbleu, m_form->etikvert, m_form->etikrouge})
        QCOMPARE(rays.takeFirst(), std::pair(label->caption(), label->pos()));
}

void TestInteraction::spinStepRecomputesBeforeAndAfter_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("work");

    QTest::newRow("reflection arrow") << false << false
                                      << QStringList({"updown asks, angle 0", "alphatxt changed to 1"});
    QTest::newRow("reflection Up key") << false << true
                                       << QStringList({"updown asks, angle 0", "alphatxt changed to 1"});
    QTest::newRow("transmission arrow") << true << false
                                        << QStringList({"UpDown1 asks, angle 0", "alpha2txt changed to 1"});
    QTest::newRow("transmission Up key") << true << true
                                         << QStringList({"UpDown1 asks, angle 0", "alpha2txt changed to 1"});
}

// The step request recomputes the reflection tab with the old angle, which
// ever tab it comes from; the new angle then recomputes the field's own tab.
void TestInteraction::spinStepRecomputesBeforeAndAfter()
{
    QFETCH(bool, transmission);
    QFETCH(bool, byKey);
    QFETCH(QStringList, work);

    TUpDown *spin = transmission ? m_form->UpDown1 : m_form->updown;
    TEdit *field = transmission ? m_form->alpha2txt : m_form->alphatxt;
    if (transmission)
        switchTab(2);
    // The label gets a caption no drawing would give it. On the transmission rows alphatxt never
    // changes, so only the loss of this caption shows that the reflection tab was recomputed, and
    // the 0 that it was done with its own angle.
    setQuietly(m_form->alphatxt, QStringLiteral("0"));
    m_form->etikincident->setCaption(QStringLiteral("stale"));
    logAngleWork();

    if (byKey) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Up);
    } else {
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    }

    QCOMPARE(m_work, work);
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(spin->position(), 1);
    QCOMPARE(m_form->etikincident->caption(),
             transmission ? QStringLiteral("incident: 0 °") : QStringLiteral("incident: 1 °"));
    if (transmission)
        QCOMPARE(m_form->etikincident2->caption(), QStringLiteral("incident: 1 °"));
    // A step changes the angle of its own tab only; the angle is not among the quantities the tabs
    // share.
    QCOMPARE((transmission ? m_form->alphatxt : m_form->alpha2txt)->text(), QStringLiteral("0"));
}

void TestInteraction::spinErrorIsReportedBeforeTheStep()
{
    switchTab(2);
    // The bad value is on the reflection tab while the arrow is on the transmission tab. The step
    // request recomputes the former and fails, but the step goes ahead all the same.
    setQuietly(m_form->lambv, QStringLiteral("4.5"));
    ReportSpy reports;
    // Starts at -1, so that a step that never reached the field could not pass for one made before
    // any report. The value 1 shows the report was already out when the angle changed.
    qsizetype reportsWhenStepped = -1;
    auto handler = m_form->alpha2txt->OnChange;
    m_form->alpha2txt->OnChange = [&](QObject *sender) {
        reportsWhenStepped = reports.texts().size();
        handler(sender);
    };
    QTest::mouseClick(m_form->UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(reports.messages(), QStringList{parseError.arg(QStringLiteral("4.5"))});
    QCOMPARE(reportsWhenStepped, 1);
    QCOMPARE(m_form->alpha2txt->text(), QStringLiteral("1"));
    QCOMPARE(m_form->etikincident2->caption(), QStringLiteral("incident: 1 °"));
}

void TestInteraction::spinStopsAtTheEndsOfItsRange_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");

    QTest::newRow("up at 90") << "90" << true << "90";
    QTest::newRow("down at 0") << "0" << false << "0";
    // An angle outside 0 to 90 is first brought to the nearest end. From 120 the step up starts at
    // 90 and cannot rise, so the field keeps 120; the step down goes from 90 to 89. From -5 the
    // step up goes from 0 to 1.
    QTest::newRow("up from 120 is held at 90") << "120" << true << "120";
    QTest::newRow("down from 120 starts at 90") << "120" << false << "89";
    QTest::newRow("up from -5 starts at 0") << "-5" << true << "1";
    QTest::newRow("up from 89") << "89" << true << "90";
}

void TestInteraction::spinStopsAtTheEndsOfItsRange()
{
    QFETCH(QString, angle);
    QFETCH(bool, up);
    QFETCH(QString, after);

    setQuietly(m_form->alphatxt, angle);
    logAngleWork();
    QTest::mouseClick(up ? m_form->updown->upButton() : m_form->updown->downButton(), Qt::LeftButton);
    QCOMPARE(m_form->alphatxt->text(), after);
    // When the angle stays, the log must be entirely empty: at an end of the range the spin button
    // does not even ask for the step, so nothing is recomputed.
    QCOMPARE(m_work.isEmpty(), after == angle);
}

void TestInteraction::spinRepeatsWhileHeld()
{
    logAngleWork();
    QToolButton *arrow = m_form->updown->upButton();
    QTest::mousePress(arrow, Qt::LeftButton);
    // Runs the event loop while the button is down, so the repeat timer can fire, and gives it
    // three seconds to make three steps.
    QTRY_VERIFY_WITH_TIMEOUT(m_form->alphatxt->text().toInt() >= 3, 3000);
    QTest::mouseRelease(arrow, Qt::LeftButton);
    // Read after the release, because more steps may have been made since the wait ended. Each
    // step leaves two entries, the request and the change, so an angle of 3 reached from 0 means
    // six.
    const int reached = m_form->alphatxt->text().toInt();
    QCOMPARE(m_work.size(), 2 * reached);
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: %1 °").arg(reached));
}

void TestInteraction::leavingAFieldCopiesItsTab_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("copies");

    QTest::newRow("lambb") << "lambb" << true;
    QTest::newRow("lambv") << "lambv" << true;
    QTest::newRow("lambr") << "lambr" << true;
    QTest::newRow("ntxt") << "ntxt" << true;
    QTest::newRow("alphatxt") << "alphatxt" << false;
    QTest::newRow("lambb2") << "lambb2" << true;
    QTest::newRow("lambv2") << "lambv2" << true;
    QTest::newRow("lambr2") << "lambr2" << true;
    QTest::newRow("n2txt") << "n2txt" << true;
    QTest::newRow("alpha2txt") << "alpha2txt" << false;
}

// Typed into one field, the values reach the other tab when the field is
// left by the Tab key; the four copied quantities always travel together.
void TestInteraction::leavingAFieldCopiesItsTab()
{
    QFETCH(QString, left);
    QFETCH(bool, copies);

    const bool fromTransmission = left.endsWith(QLatin1Char('2'));
    if (fromTransmission)
        switchTab(2);
    QList<TEdit *> source = {m_form->lambb, m_form->lambv, m_form->lambr, m_form->ntxt};
    QList<TEdit *> target = {m_form->lambb2, m_form->lambv2, m_form->lambr2, m_form->n2txt};
    if (fromTransmission)
        std::swap(source, target);
    // Only green and the line density are made to differ between the tabs. They are set in the
    // source whichever field is left, which shows that leaving one field carries the others along.
    setQuietly(source[1], QStringLiteral("500"));
    setQuietly(source[3], QStringLiteral("600"));

    auto *edit = m_form->findChild<TEdit *>(left);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Tab);

    // Blue and red agree in every row: either they were not touched, or one was typed into and
    // then copied. Green and the density agree only if leaving the field copied the tab, which the
    // angle fields do not do.
    for (qsizetype i = 0; i < 4; ++i)
        QCOMPARE(target[i]->text() == source[i]->text(), copies || i == 0 || i == 2);
}

void TestInteraction::copyingRecomputesNothing()
{
    m_form->lambb->setFocus();
    QTest::keyClicks(m_form->lambb, QStringLiteral("0"));
    QTest::keyClick(m_form->lambb, Qt::Key_Tab);
    // The copied 4500 nm would leave blue without a ray, since 4500 × 1200 × 10⁻⁶ = 5.4. That the
    // label still reads 32,68°, from 0.54 at 450 nm, shows the reflection tab was not computed
    // again.
    QCOMPARE(m_form->lambb2->text(), QStringLiteral("4500"));
    QVERIFY(!m_form->pic2->hasPicture());
    QCOMPARE(m_form->etikbleu->caption(), QStringLiteral("32,68°"));
}

void TestInteraction::changingTabLeavesTheFocusedField()
{
    switchTab(2);
    m_form->lambr2->setFocus();
    QTest::keyClick(m_form->lambr2, Qt::Key_Backspace);
    // The click on the tab is all that takes the focus from lambr2. The shortened 70 must be
    // copied at that moment, with no Tab key to leave the field first.
    switchTab(0);
    QCOMPARE(m_form->PageControl1->activePage(), m_form->TabSheet1);
    QCOMPARE(m_form->lambr->text(), QStringLiteral("70"));
    // The focus must not stay on the page now hidden. Having no focus widget at all passes too,
    // since isAncestorOf() is false for a null pointer.
    QVERIFY(!m_form->TabSheet3->isAncestorOf(QApplication::focusWidget()));
}

void TestInteraction::logoOpensTheMakerPage()
{
    // Sends http addresses to the stub's open slot for the rest of this row, so no real browser
    // starts. cleanup() takes the registration back.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    QTest::mouseClick(m_form->Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/talvin/"))});
}

// A screen reader announces the logo as a link saying what it opens, and
// its press action opens the address its description names.
void TestInteraction::logoIsALinkForAssistiveTechnology()
{
    // Null when the widget has no accessible interface, hence the check before it is used; the
    // action interface below is treated the same way.
    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(m_form->Image1);
    QVERIFY(logo);
    QCOMPARE(logo->role(), QAccessible::Link);
    QVERIFY(logo->state().linked);
    QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Ouvrir la page web de l'auteur"));
    QCOMPARE(logo->text(QAccessible::Description),
             QStringLiteral("Ouvre dans le navigateur la page web de l'auteur, http://example.org/talvin/"));
    QCOMPARE(m_form->Image1->toolTip(), logo->text(QAccessible::Description));

    QAccessibleActionInterface *actions = logo->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/talvin/"))});

    // The drawing areas are images too, and no links.
    for (QWidget *drawing : {static_cast<QWidget *>(m_form->pic), static_cast<QWidget *>(m_form->pic2)})
        QVERIFY(QAccessible::queryAccessibleInterface(drawing)->role() != QAccessible::Link);
}

void TestInteraction::linkAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");

    const QString host = QStringLiteral("example.org/");
    QTest::newRow("no scheme") << "example.org/page" << "http://example.org/page";
    QTest::newRow("scheme in capitals") << "HTTP://Example.org/A" << "HTTP://Example.org/A";
    QTest::newRow("scheme in mixed case") << "hTtP://example.org" << "hTtP://example.org";
    QTest::newRow("scheme further on") << "http:x?http://example.org" << "http:x?http://example.org";
    QTest::newRow("other scheme gets the prefix") << "https://example.org" << "http://https://example.org";
    QTest::newRow("255 characters with the prefix") << host + QString(255 - 7 - host.size(), QLatin1Char('a'))
                                                    << "http://" + host + QString(255 - 7 - host.size(), QLatin1Char('a'));
    QTest::newRow("256 characters with the prefix") << host + QString(256 - 7 - host.size(), QLatin1Char('a')) << "";
    QTest::newRow("256 characters of its own") << "http://" + host + QString(256 - 7 - host.size(), QLatin1Char('a'))
                                               << "";
}

void TestInteraction::linkAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);

    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    const bool result = ouvrelien(address);
    // An empty expected address stands for a refusal: the function must return false and the stub
    // must have received nothing.
    QCOMPARE(result, !opened.isEmpty());
    if (opened.isEmpty())
        QVERIFY(m_browser.opened.isEmpty());
    else
        QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(opened, QUrl::TolerantMode)});
}

// The class is defined in a .cpp file and has Q_OBJECT, so the code moc generates for it has to be
// included after it; without it the test does not link.
TALVIN_GUI_TEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
