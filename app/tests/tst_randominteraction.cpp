// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tupdown.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolButton>

#include <limits>
#include <optional>

using namespace widgets;

namespace {

// Counts the errors that leave a chain of handlers at its outermost handler:
// each must reach the error report exactly once.
class EscapeCounter
{
public:
    // The handler is replaced in place by a lambda that holds a copy of it, so whoever fires the
    // event now passes through the counter. The depth is shared by all watched handlers: if a
    // click handler sets off a change handler that throws, the depth goes from 2 to 1 to 0 and
    // only the last step counts, giving one escape instead of two.
    template<typename... Args>
    void watch(std::function<void(Args...)> &handler)
    {
        // Wrapping an empty handler would make an unset event look set, and firing it would throw
        // std::bad_function_call.
        if (!handler)
            return;
        handler = [this, inner = handler](Args... args) {
            ++m_depth;
            try {
                inner(args...);
            } catch (...) {
                if (--m_depth == 0)
                    ++escaped;
                throw;
            }
            --m_depth;
        };
    }

    int escaped = 0;

private:
    int m_depth = 0;
};

// Here 0 is reflection and any other number transmission. This is not the page index of the tab
// bar, where the transmission diagram is page 2.
const RayPage &viewOf(TForm1 &form, int tab)
{
    return tab == 0 ? form.reflectionTab() : form.transmissionTab();
}

using Labels = QList<std::pair<QString, QPoint>>;

Labels labelsOf(const RayPage &view)
{
    Labels labels = {{view.incidentLabel->caption(), view.incidentLabel->pos()}};
    for (const TLabel *label : view.rayLabels)
        labels.append({label->caption(), label->pos()});
    return labels;
}

// An image's cache key changes when it is painted on, so even a redraw giving identical pixels is
// noticed. 0 stands for a tab not drawn yet, whose canvas is not asked for.
qint64 drawingKey(const RayPage &view)
{
    return view.drawing->hasPicture() ? view.drawing->existingCanvas()->bitmap().cacheKey() : 0;
}

// A positive whole number from the environment, or the default when unset.
std::optional<quint32> settingOr(const char *name, quint32 byDefault)
{
    if (!qEnvironmentVariableIsSet(name))
        return byDefault;
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    // Text such as "-5", "4294967296" or an empty value does not convert and gives no value, which
    // the caller can tell from an unset variable. Zero does convert and is returned.
    if (!ok)
        return std::nullopt;
    return value;
}

}

// Only m_form receives the events. m_oracle is filled from its fields and recomputed, so that
// anything m_form carried over wrongly from earlier events shows as a difference.
class TestRandomInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thousandsOfEvents();

private:
    void act(QRandomGenerator &random);
    void checkTab(int tab, qint64 keyBefore, const Labels &labelsBefore, int event);

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm1> m_oracle;
    int m_compared = 0;
};

// A seed replays the same walk only while the number, order and bounds of the draws stay as they
// are: one more draw shifts the choices after it. The current page and the focus steer the event
// too.
void TestRandomInteraction::act(QRandomGenerator &random)
{
    TForm1 &form = *m_form;
    QTabBar *tabs = form.PageControl1->tabBar();
    const int page = tabs->currentIndex();
    const auto pick = [&random](const QString &from) { return from.at(random.bounded(int(from.size()))); };
    // Page 1 has no fields handled here, so the event there is a tab click, which may land on page
    // 1 again. On the other pages about one event in twelve is such a click.
    if (page == 1 || random.bounded(12) == 0) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(random.bounded(3)).center());
        return;
    }
    const RayPage &view = viewOf(form, page == 0 ? 0 : 1);
    const int which = random.bounded(5);
    TEdit *field = view.fields()[std::size_t(which)];
    // Plausible values for each field, so that the walk keeps returning to
    // inputs that compute: line density, three wavelengths, incidence.
    const int low[] = {100, 350, 350, 350, -20};
    const int high[] = {1600, 750, 750, 750, 120};
    // The number of case labels sets the weights: a whole plausible value is typed in 6 of 20
    // draws, a single stray character in 1. The upper bounds are excluded, so incidence gets -20
    // to 119.
    switch (random.bounded(20)) {
    case 0:
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QString(pick(QStringLiteral("0123456789-.a, +"))));
        break;
    case 1:
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(random.bounded(low[which], high[which])));
        break;
    case 8: {
        QString text;
        for (int n = random.bounded(4); n > 0; --n)
            text += pick(QStringLiteral("0123456789-. x"));
        QGuiApplication::clipboard()->setText(text);
        if (random.bounded(2))
            field->selectAll();
        field->paste();
        break;
    }
    case 9:
    case 10:
    case 11:
        QTest::mouseClick(random.bounded(2) ? view.spin->upButton() : view.spin->downButton(), Qt::LeftButton);
        break;
    case 12:
    case 13:
        view.fields()[4]->setFocus();
        QTest::keyClick(view.fields()[4], random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
        break;
    case 14:
    case 15: {
        TRadioButton *radio = random.bounded(2) ? view.deviation : view.diffraction;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        break;
    }
    case 16:
    case 17:
        QTest::mouseClick(view.calc, Qt::LeftButton);
        break;
    default:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Tab);
        break;
    }
}

// A tab whose drawing was redone must show what a fresh recomputation of its
// present fields gives, whenever that recomputation succeeds; a tab left
// alone must keep its labels.
void TestRandomInteraction::checkTab(int tab, qint64 keyBefore, const Labels &labelsBefore, int event)
{
    const RayPage &view = viewOf(*m_form, tab);
    const QString where = QStringLiteral("event %1, tab %2").arg(event).arg(tab);
    if (drawingKey(view) == keyBefore) {
        QVERIFY2(labelsOf(view) == labelsBefore, qPrintable(where + QStringLiteral(": labels moved undrawn")));
        return;
    }
    const RayPage &oracle = viewOf(*m_oracle, tab);
    // The five fields and the radio choice are the inputs that act works on; another kind of input
    // added there must be copied here too, or the oracle computes something else.
    for (std::size_t i = 0; i < 5; ++i)
        setQuietly(oracle.fields()[i], view.fields()[i]->text());
    chooseQuietly(view.deviation->isChecked() ? oracle.deviation : oracle.diffraction);
    // The handlers are called directly, so a failure arrives here as an exception and adds nothing
    // to the reports that the walk counts.
    try {
        if (tab == 0)
            m_oracle->comcalcclick(nullptr);
        else
            m_oracle->oncalcclick2(nullptr);
    } catch (const std::exception &) {
        return;
    }
    ++m_compared;
    QVERIFY2(labelsOf(view) == labelsOf(oracle), qPrintable(where + QStringLiteral(": labels differ")));
    QVERIFY2(view.drawing->existingCanvas()->bitmap() == oracle.drawing->existingCanvas()->bitmap(),
             qPrintable(where + QStringLiteral(": drawing differs")));
}

void TestRandomInteraction::thousandsOfEvents()
{
    m_form = buildForm();
    m_oracle = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    // Only m_form is watched: the oracle's exceptions end in checkTab and must not count as
    // escapes.
    EscapeCounter escapes;
    for (TEdit *field : m_form->findChildren<TEdit *>()) {
        escapes.watch(field->OnChange);
        escapes.watch(field->OnKeyPress);
        escapes.watch(field->OnExit);
    }
    for (TButton *button : m_form->findChildren<TButton *>())
        escapes.watch(button->OnClick);
    for (TRadioButton *radio : m_form->findChildren<TRadioButton *>())
        escapes.watch(radio->OnClick);
    for (TUpDown *spin : m_form->findChildren<TUpDown *>())
        escapes.watch(spin->OnChangingEx);

    // TALVIN_RANDOM_SEED replays another walk, TALVIN_RANDOM_EVENTS lengthens it.
    const std::optional<quint32> seed = settingOr("TALVIN_RANDOM_SEED", 20261220);
    const std::optional<quint32> eventCount = settingOr("TALVIN_RANDOM_EVENTS", 3000);
    QVERIFY2(seed, "TALVIN_RANDOM_SEED is not a whole number from 0 to 4294967295");
    // The upper limit keeps the conversion to int below from overflowing.
    QVERIFY2(eventCount && *eventCount > 0 && *eventCount <= quint32(std::numeric_limits<int>::max()),
             "TALVIN_RANDOM_EVENTS is not a whole number from 1 to 2147483647");
    const int events = int(*eventCount);
    int ran = 0;
    // Runs on every return from here on, a failed check included, so that the seed for a replay is
    // printed. It must come after the check of seed, which it dereferences.
    const auto summary = qScopeGuard([&] { qInfo("random walk: seed %u, %d events run", *seed, ran); });

    ReportSpy reports;
    QRandomGenerator random(*seed);
    for (int event = 0; event < events; ++event) {
        const std::array<qint64, 2> keys = {drawingKey(viewOf(*m_form, 0)), drawingKey(viewOf(*m_form, 1))};
        const std::array<Labels, 2> labels = {labelsOf(viewOf(*m_form, 0)), labelsOf(viewOf(*m_form, 1))};

        act(random);
        ++ran;

        QVERIFY2(m_form->optdev->isChecked() == m_form->optdev2->isChecked()
                     && m_form->optdisp->isChecked() == m_form->optdisp2->isChecked(),
                 qPrintable(QStringLiteral("event %1: twins differ").arg(event)));
        // Totals since the start are compared after each event, so a lost or doubled report fails
        // at the event that caused it.
        QCOMPARE(reports.reports().size(), escapes.escaped);
        for (int tab = 0; tab < 2; ++tab) {
            checkTab(tab, keys[std::size_t(tab)], labels[std::size_t(tab)], event);
            // A failed QVERIFY2 returns from checkTab only, so the walk has to stop itself.
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The walk must have met both successes and failures to mean anything.
    QVERIFY(escapes.escaped > 50);
    // With 3000 events, more than 750 comparisons must have been made.
    QVERIFY(m_compared > events / 4);
}

TALVIN_GUI_TEST_MAIN(TestRandomInteraction)
#include "tst_randominteraction.moc"
