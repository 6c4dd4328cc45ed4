// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of a ray diagram is seen: inside its drawing area, over no
// other, and where its ray's end puts it whenever that place is free.
#include "app/tests/buildform.h"
#include "app/tests/labelsontab.h"

#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tspinedit.h"

#include <QScreen>
#include <QSignalBlocker>

namespace {

// In the zoom column: the window in full screen, at the zoom that fits it.
constexpr int fullScreen = 0;

}

// All rows share one window, built in initTestCase and released in cleanupTestCase. A row starts
// from whatever the row before left behind, so it must set the tab, zoom, line density, order and
// all-orders box itself.
class TestLabelPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_form.reset(); }

    void everyIncidence_data();
    void everyIncidence();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestLabelPlacement::initTestCase()
{
    m_form = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLabelPlacement::everyIncidence_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("allOrders");
    QTest::addColumn<int>("zoom");

    // Two tabs, three densities, four orders, two box states and three zooms make 144 rows, each
    // stepped through up to 181 angles.
    for (const bool reflection : {true, false}) {
        for (const char *lines : {"1200", "600", "2400"}) {
            for (const int order : {1, -1, 0, 2}) {
                for (const bool allOrders : {false, true}) {
                    for (const int zoom : {100, 200, fullScreen}) {
                        const QString shown = zoom == fullScreen ? QStringLiteral("full screen")
                                                                 : QStringLiteral("%1 %").arg(zoom);
                        QTest::addRow("%s, %s lines/mm, order %d%s, %s", reflection ? "reflection" : "transmission",
                                      lines, order, allOrders ? ", all orders" : "", qPrintable(shown))
                            << reflection << QString::fromLatin1(lines) << order << allOrders << zoom;
                    }
                }
            }
        }
    }
}

// One window for every row, its angle stepped from -90 to 90.
void TestLabelPlacement::everyIncidence()
{
    QFETCH(bool, reflection);
    QFETCH(QString, lines);
    QFETCH(int, order);
    QFETCH(bool, allOrders);
    QFETCH(int, zoom);

    const RayPage &tab = reflection ? m_form->reflectionTab() : m_form->transmissionTab();
    m_form->PageControl1->setActivePage(tab.page);
    if (zoom == fullScreen) {
        m_form->Zoom->setFullScreen(true);
        // The window system may resize the window after setFullScreen has returned, so the size is
        // polled until it matches the screen.
        QTRY_COMPARE(m_form->size(), m_form->screen()->geometry().size());
    } else {
        // Full screen is left before a percentage is set: apart from the first, each 100 % row
        // follows a full screen row.
        m_form->Zoom->setFullScreen(false);
        m_form->Zoom->setPercent(zoom);
    }
    setQuietly(tab.lineDensity, lines);
    {
        // Signals stay blocked until both controls hold the row's values, so nothing connected to
        // them reacts to a new order beside the old box state.
        const QSignalBlocker quietOrder(tab.order);
        tab.order->setValue(order);
        const QSignalBlocker quietAll(tab.allOrders);
        tab.allOrders->setChecked(allOrders);
    }
    const ReportSpy reports;
    for (int alpha = -90; alpha <= 90; ++alpha) {
        setQuietly(tab.incidence, QString::number(alpha));
        // The handler is chosen by the same flag as the tab. Were the two to differ, the labels
        // checked below would belong to a tab that was not recalculated.
        widgets::TApplication::instance().runReported([&]() {
            reflection ? m_form->comcalcclick(nullptr) : m_form->oncalcclick2(nullptr);
        });
        const QString misplaced = labelsMisplacedOnTab(*m_form, tab);
        // An empty text means no label is misplaced. The first bad angle ends the row, so later
        // angles are not tried.
        QVERIFY2(misplaced.isEmpty(), qPrintable(QStringLiteral("alpha %1: %2").arg(alpha).arg(misplaced)));
    }
}

TALVIN_GUI_TEST_MAIN(TestLabelPlacement)
#include "tst_labelplacement.moc"
