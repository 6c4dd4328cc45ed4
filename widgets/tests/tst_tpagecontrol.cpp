// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tedit.h"
#include "widgets/tpagecontrol.h"

#include <QTabBar>

#include <array>
#include <memory>
#include <stdexcept>

using namespace widgets;

namespace {

// Checks that a TPageControl shows one page at a time, fits its pages to the window, and lets the
// field being left run its exit handler when the page changes. init() builds a window with a
// control of three pages, each holding one field, and the tests change page by a click on a tab,
// by Ctrl+Tab or by setActivePage(). They then compare the active page with the page that is
// really visible. Tests that depend on keyboard focus call showWindow() first and wait for the
// focus before they act.
enum class Selection { ClickOnTab, CtrlTab, FromCode };

}

// QTest::addColumn and QFETCH handle the enum through Qt's metatype system; the macro has to stand
// at global scope, outside the namespace.
Q_DECLARE_METATYPE(Selection)

// A window filled by a page control of three pages, each with a field.
class TestTPageControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstPageShownAlone();
    void pagesFillTheControl_data();
    void pagesFillTheControl();
    void selectingAPageShowsItAlone();
    void ctrlTabCycles_data();
    void ctrlTabCycles();
    void fieldOfTheHiddenPageGetsItsExit_data();
    void fieldOfTheHiddenPageGetsItsExit();
    void exitErrorOnAPageChangeIsReportedOnce();

private:
    void showWindow();
    int visiblePage() const;

    std::unique_ptr<QWidget> m_window;
    TPageControl *m_control = nullptr;
    std::array<TTabSheet *, 3> m_pages{};
    std::array<TEdit *, 3> m_fields{};
};

void TestTPageControl::initTestCase()
{
    // The same title is expected as the caption of the report in
    // exitErrorOnAPageChangeIsReportedOnce().
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
}

void TestTPageControl::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(776, 470);
    m_control = new TPageControl(m_window.get());
    m_control->alignToClient();
    const std::array<QString, 3> captions = {QStringLiteral("Talvin réflexion"), QStringLiteral("Graphiques"),
                                             QStringLiteral("Talvin transmission")};
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i] = m_control->addPage(captions[i]);
        m_fields[i] = new TEdit(m_pages[i]);
        m_fields[i]->setGeometry(10, 10, 50, 21);
    }
}

void TestTPageControl::cleanup()
{
    m_window.reset();
}

// Waits for the window to become active, not merely shown, because a field can take the keyboard
// focus only in an active window.
void TestTPageControl::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Returns the index of the one visible page, -1 if there is none and -2 if there are several, so
// comparing with an index also proves that the other pages are hidden. isVisibleTo() leaves aside
// whether the window itself is shown.
int TestTPageControl::visiblePage() const
{
    int shown = -1;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i]->isVisibleTo(m_control)) {
            if (shown != -1)
                return -2;
            shown = int(i);
        }
    }
    return shown;
}

void TestTPageControl::firstPageShownAlone()
{
    showWindow();
    QCOMPARE(m_control->tabBar()->count(), 3);
    QCOMPARE(m_control->tabBar()->tabText(1), QStringLiteral("Graphiques"));
    QCOMPARE(m_control->activePage(), m_pages[0]);
    QCOMPARE(visiblePage(), 0);
}

void TestTPageControl::pagesFillTheControl_data()
{
    QTest::addColumn<QSize>("window");

    QTest::newRow("size of the layout") << QSize(776, 470);
    QTest::newRow("larger") << QSize(1024, 700);
    QTest::newRow("smaller") << QSize(300, 200);
}

void TestTPageControl::pagesFillTheControl()
{
    QFETCH(QSize, window);

    showWindow();
    m_window->resize(window);
    QCOMPARE(m_control->geometry(), QRect(QPoint(0, 0), window));
    // The tabs take 24 pixels at the top and a border takes 4 on the other three sides: a 776 by
    // 470 window leaves a page of 768 by 442 at (4, 24).
    const QRect area(4, 24, window.width() - 8, window.height() - 28);
    QCOMPARE(m_control->pageArea(), area);
    QCOMPARE(m_control->tabBar()->geometry(), QRect(0, 0, window.width(), 24));
    // Hidden pages too, so that a page shows at its size when selected.
    for (TTabSheet *page : m_pages)
        QCOMPARE(page->geometry(), area);
    m_control->setActivePage(m_pages[2]);
    QCOMPARE(m_pages[2]->geometry(), area);
}

void TestTPageControl::selectingAPageShowsItAlone()
{
    showWindow();
    m_control->setActivePage(m_pages[1]);
    QCOMPARE(m_control->activePage(), m_pages[1]);
    QCOMPARE(m_control->tabBar()->currentIndex(), 1);
    QCOMPARE(visiblePage(), 1);

    QTest::mouseClick(m_control->tabBar(), Qt::LeftButton, {}, m_control->tabBar()->tabRect(2).center());
    QCOMPARE(m_control->activePage(), m_pages[2]);
    QCOMPARE(visiblePage(), 2);

    // A page of another control is not selected.
    TTabSheet stranger;
    m_control->setActivePage(&stranger);
    QCOMPARE(m_control->activePage(), m_pages[2]);
}

void TestTPageControl::ctrlTabCycles_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("selected");

    QTest::newRow("Ctrl+Tab from the first page") << 0 << true << 1;
    // Wraps round: forward from page 2 leads to page 0, and the next row goes backward from page 0
    // to page 2.
    QTest::newRow("Ctrl+Tab from the last page") << 2 << true << 0;
    QTest::newRow("Ctrl+Shift+Tab from the first page") << 0 << false << 2;
    QTest::newRow("Ctrl+Shift+Tab from the middle page") << 1 << false << 0;
}

void TestTPageControl::ctrlTabCycles()
{
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, selected);

    showWindow();
    m_control->setActivePage(m_pages[std::size_t(start)]);
    TEdit *field = m_fields[std::size_t(start)];
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Qt delivers Tab with Shift held as Key_Backtab, so going backward needs another key and not
    // just another modifier. The keys go to the field, which must let the control have them.
    if (forward)
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    else
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_control->activePage(), m_pages[std::size_t(selected)]);
    QCOMPARE(visiblePage(), selected);
    // The field must not have taken the key as a typed tab character.
    QCOMPARE(field->text(), QString());
}

void TestTPageControl::fieldOfTheHiddenPageGetsItsExit_data()
{
    QTest::addColumn<Selection>("selection");

    QTest::newRow("click on a tab") << Selection::ClickOnTab;
    QTest::newRow("Ctrl+Tab") << Selection::CtrlTab;
    QTest::newRow("page selected by code") << Selection::FromCode;
}

void TestTPageControl::fieldOfTheHiddenPageGetsItsExit()
{
    QFETCH(Selection, selection);

    showWindow();
    std::array<int, 3> exits{};
    // The index is captured by value, so each handler counts for its own field; exits is shared by
    // reference and holds one counter per page.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->OnExit = [&exits, i](QObject *) { ++exits[i]; };
    m_fields[0]->setFocus();
    QTRY_VERIFY(m_fields[0]->hasFocus());

    switch (selection) {
    case Selection::ClickOnTab:
        QTest::mouseClick(m_control->tabBar(), Qt::LeftButton, {}, m_control->tabBar()->tabRect(1).center());
        break;
    case Selection::CtrlTab:
        QTest::keyClick(m_fields[0], Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Selection::FromCode:
        m_control->setActivePage(m_pages[1]);
        break;
    }
    QCOMPARE(visiblePage(), 1);
    QCOMPARE(exits, (std::array<int, 3>{1, 0, 0}));
    // The focus goes to the tab bar and not to the new page's field, whichever way the page was
    // changed. That is why the next change of page finds no field to leave.
    QVERIFY(m_control->tabBar()->hasFocus());

    // Moving on from a page whose field never had the focus runs no exit.
    m_control->setActivePage(m_pages[2]);
    QCOMPARE(exits, (std::array<int, 3>{1, 0, 0}));
}

void TestTPageControl::exitErrorOnAPageChangeIsReportedOnce()
{
    ReportSpy reports;
    showWindow();
    // Runs while the click is changing the page, so the exception arises in the middle of the
    // change.
    m_fields[0]->OnExit = [](QObject *) { throw std::runtime_error("Valeur incorrecte"); };
    m_fields[0]->setFocus();
    QTRY_VERIFY(m_fields[0]->hasFocus());
    QTest::mouseClick(m_control->tabBar(), Qt::LeftButton, {}, m_control->tabBar()->tabRect(1).center());
    // Comparing the whole list also catches a second report of the same error. The text is the
    // exception's message with a full stop added.
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Valeur incorrecte.")});
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvin"));
    // The failed exit handler does not hold the page back: the change still goes through.
    QCOMPARE(visiblePage(), 1);
}

TALVIN_GUI_TEST_MAIN(TestTPageControl)

#include "tst_tpagecontrol.moc"
