// SPDX-License-Identifier: GPL-3.0-or-later
// The chart page is made when first needed: the window starts without its
// chart, and a chart made late shows what one made at once shows.
#include "app/tests/buildform.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "app/windowzoom.h"
#include "widgets/tapplication.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/zoom.h"

#include <QAccessible>
#include <QImage>

#include <functional>
#include <memory>
#include <utility>

using namespace widgets;

namespace {

using Steps = std::function<void(TForm1 &)>;

// Each step as the user's input runs it: a failure is reported, not thrown,
// and the event loop turns before the next.
void run(TForm1 &form, const std::vector<Steps> &steps)
{
    for (const auto &step : steps) {
        TApplication::instance().runReported([&]() { step(form); });
        QCoreApplication::processEvents();
    }
}

// What the chart shows, read from the chart itself.
struct Shown
{
    QList<QList<QPointF>> points;
    QStringList texts;
    std::optional<double> marked;
    QImage picture;
};

Shown shownOn(TForm1 &form)
{
    QCoreApplication::processEvents();
    TChart &chart = *form.Chart1;
    Shown shown;
    for (const TLineSeries *series : {form.Series1, form.Series2, form.Series3})
        shown.points << series->points();
    shown.texts = QStringList{chart.title(), chart.titleSecondLine(), chart.leftAxisTitle(), chart.note(),
                              QAccessible::queryAccessibleInterface(&chart)->text(QAccessible::Description)}
        + chart.legendTexts();
    shown.marked = chart.markedX();
    shown.picture = chart.grab().toImage();
    return shown;
}

// Two windows alike, but that the first has its chart made at once.
std::pair<std::unique_ptr<TForm1>, std::unique_ptr<TForm1>> madeEarlyAndLate()
{
    std::unique_ptr<TForm1> early = buildForm();
    early->ensurePageMade(early->TabSheet2);
    return {std::move(early), buildForm()};
}

}

Q_DECLARE_METATYPE(Steps)

class TestChartPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithoutItsChart();
    void chartMadeLateShowsTheSame_data();
    void chartMadeLateShowsTheSame();
    void pictureOfAChartNeverShownIsTheChartsOwn();
};

// The start-up sweeps the curves but makes no chart; showing its page makes
// it, in the tab order between the two ray pages, with the curves and the
// title of the sweep made at start-up, not of the fields as they stand.
void TestChartPage::startsWithoutItsChart()
{
    const std::unique_ptr<TForm1> form = buildForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    setQuietly(form->ntxt, QStringLiteral("600"));
    QVERIFY(!form->Chart1);
    QVERIFY(!form->findChild<TChart *>());

    form->PageControl1->setActivePage(form->TabSheet2);
    QVERIFY(form->Chart1);
    QCOMPARE(form->findChildren<TChart *>(), QList<TChart *>{form->Chart1});
    QCOMPARE(form->Chart1->parentWidget(), form->TabSheet2);
    QVERIFY(form->Chart1->isVisible());
    QWidget *next = form->reflectionTab().focusChain().back()->nextInFocusChain();
    QCOMPARE(next, form->Chart1);
    while (next != form->transmissionTab().focusChain().front() && next != form.get())
        next = next->nextInFocusChain();
    QCOMPARE(next, form->transmissionTab().focusChain().front());
    QCOMPARE(form->Chart1->titleSecondLine(), QStringLiteral("N = 1200 traits/mm, ordre 1"));
    for (const TLineSeries *series : {form->Series1, form->Series2, form->Series3})
        QCOMPARE(series->count(), 91);
}

void TestChartPage::chartMadeLateShowsTheSame_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<Steps>("steps");
    const Steps none = [](TForm1 &) {};
    QTest::newRow("start-up") << 100 << none;
    QTest::newRow("quantity, order, angle") << 100 << Steps([](TForm1 &form) {
        run(form, {[](TForm1 &f) { f.optdisp->assignChecked(true); }, [](TForm1 &f) { f.ordre->assignValue(-2); },
                   [](TForm1 &f) { f.alphatxt->assignText(QStringLiteral("35")); }});
    });
    // The failing field leaves the curves of the sweep before it; the
    // density then leaves the blue ray without a solution at some angles.
    QTest::newRow("field that fails, then gaps") << 100 << Steps([](TForm1 &form) {
        run(form, {[](TForm1 &f) { f.ntxt->assignText(QStringLiteral("1800")); },
                   [](TForm1 &f) { f.comcalcclick(f.comcalc); },
                   [](TForm1 &f) { f.lambb->assignText(QStringLiteral("4x0")); },
                   [](TForm1 &f) { f.comcalcclick(f.comcalc); },
                   [](TForm1 &f) { f.alphatxt->assignText(QStringLiteral("abc")); }});
    });
    QTest::newRow("all orders") << 100 << Steps([](TForm1 &form) {
        run(form, {[](TForm1 &f) { f.tousordres->assignChecked(true); }});
    });
    QTest::newRow("zoomed") << 150 << none;
    QTest::newRow("zoomed back") << 100 << Steps([](TForm1 &form) {
        form.Zoom->setPercent(200);
        form.Zoom->setPercent(100);
    });
}

// One window's chart is made before the steps, the other's after them: both
// show the same curves, texts, marker and pixels, and heard the same reports.
void TestChartPage::chartMadeLateShowsTheSame()
{
    QFETCH(int, percent);
    QFETCH(Steps, steps);
    const auto [early, late] = madeEarlyAndLate();
    QStringList reported[2];
    int which = 0;
    for (TForm1 *form : {early.get(), late.get()}) {
        ReportSpy reports;
        form->Zoom->setPercent(percent);
        steps(*form);
        reported[which++] = reports.texts();
    }
    QVERIFY(!late->Chart1);
    late->ensurePageMade(late->TabSheet2);
    QCOMPARE(reported[1], reported[0]);
    QCOMPARE(late->Chart1->geometry(), early->Chart1->geometry());
    QCOMPARE(late->Chart1->geometry(), zoom::scaled(QRect(6, 3, 752, 428), percent / 100.0));

    const Shown made = shownOn(*early);
    const Shown madeLate = shownOn(*late);
    QCOMPARE(madeLate.points, made.points);
    QCOMPARE(madeLate.texts, made.texts);
    QCOMPARE(madeLate.marked, made.marked);
    QCOMPARE(madeLate.picture, made.picture);
}

// The chart page's picture, asked for before the page ever showed, is taken
// of its chart, made for it.
void TestChartPage::pictureOfAChartNeverShownIsTheChartsOwn()
{
    const auto [early, late] = madeEarlyAndLate();
    QImage copied[2];
    int which = 0;
    for (TForm1 *form : {early.get(), late.get()}) {
        form->PageControl1->setActivePage(form->TabSheet2);
        QCoreApplication::processEvents();
        TApplication::instance().runReported([form]() { form->oncopypicture(form); });
        copied[which++] = QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG");
    }
    QVERIFY(late->Chart1);
    QVERIFY(!copied[0].isNull());
    QCOMPARE(copied[1], copied[0]);
}

TALVIN_GUI_TEST_MAIN(TestChartPage)
#include "tst_chartpage.moc"
