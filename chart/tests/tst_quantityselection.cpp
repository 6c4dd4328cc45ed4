// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/quantityselection.h"

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tchart.h"
#include "widgets/tradiobutton.h"

#include <stdexcept>

using namespace widgets;

// Two tabs' pairs of radio buttons wired as the window wires them, with the
// work they start written down instead of done.
class Pairs
{
public:
    Pairs()
        : chart(nullptr)
    {
        // Each pair has a parent of its own, so that both tabs can have a checked button at once.
        // The boxes own the buttons; the list only points to them.
        for (QWidget *box : {&reflectionBox, &transmissionBox}) {
            auto *deviation = new TRadioButton(QStringLiteral("Déviation"), box);
            auto *angle = new TRadioButton(QStringLiteral("Angle dispersion"), box);
            deviation->setChecked(true);
            buttons.append(QList<TRadioButton *>{deviation, angle});
        }
        // The wiring waits until both pairs exist, as each handler needs its twin on the other
        // tab. The buttons were checked before it, so work starts empty.
        for (int tab = 0; tab < 2; ++tab) {
            for (int choice = 0; choice < 2; ++choice) {
                TRadioButton *own = buttons[tab][choice];
                TRadioButton *twin = buttons[1 - tab][choice];
                const QString diagram = tab == 0 ? QStringLiteral("reflection") : QStringLiteral("transmission");
                // The handler outlives this pass of the loop, so it takes own, twin and diagram by
                // value.
                own->OnClick = [=, this](QObject *) {
                    chart::selectQuantity(
                        *own, *twin,
                        [=, this]() {
                            work << diagram;
                            // The name is written down before the throw, so a failing diagram
                            // still appears in work. The check is made when the handler runs, so a
                            // test can set failingDiagram after construction.
                            if (failingDiagram == diagram)
                                throw std::runtime_error("diagram failed");
                        },
                        [this]() { work << QStringLiteral("sweep"); }, chart);
                    // Reached only when selectQuantity returns: after an exception no title is
                    // recorded.
                    work << QStringLiteral("title ") + chart.leftAxisTitle();
                };
            }
        }
    }

    QWidget reflectionBox;
    QWidget transmissionBox;
    // Indexed by tab, then by choice: tab 0 is reflection and 1 transmission, choice 0 is the
    // deviation and 1 the angle.
    QList<QList<TRadioButton *>> buttons;
    TChart chart;
    QStringList work;
    QString failingDiagram;
};

class TestQuantitySelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cascade_data();
    void cascade();
    void alreadyCheckedDoesNothing();
    void failureEndsTheWholeCascade();
};

void TestQuantitySelection::cascade_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("work");

    const QStringList fromReflection = {"transmission", "sweep", "title %1", "reflection", "sweep", "title %1"};
    const QStringList fromTransmission = {"reflection", "sweep", "title %1", "transmission", "sweep", "title %1"};
    // The list is taken by value, so both rows that share a pattern find its %1 intact.
    const auto titled = [](QStringList work, const char *title) {
        for (QString &step : work)
            step.replace(QStringLiteral("%1"), QString::fromUtf8(title));
        return work;
    };
    QTest::newRow("angle on the reflection tab") << 0 << 1 << titled(fromReflection, "Angle dispersion");
    QTest::newRow("angle on the transmission tab") << 1 << 1 << titled(fromTransmission, "Angle dispersion");
    QTest::newRow("deviation back on the reflection tab") << 0 << 0 << titled(fromReflection, "Déviation");
    QTest::newRow("deviation back on the transmission tab") << 1 << 0 << titled(fromTransmission, "Déviation");
}

// The twin is switched first, its handler runs nested to its end, and only
// then does the outer handler go on: the other tab's diagram comes first.
void TestQuantitySelection::cascade()
{
    QFETCH(int, tab);
    QFETCH(int, choice);
    QFETCH(QStringList, work);

    Pairs pairs;
    // Deviation is checked from the start, so a click on it would change nothing. Both tabs go to
    // the angle first, and whatever work that switching records is dropped.
    if (choice == 0) {
        pairs.buttons[0][1]->setChecked(true);
        pairs.buttons[1][1]->setChecked(true);
        pairs.work.clear();
    }
    QTest::mouseClick(pairs.buttons[tab][choice], Qt::LeftButton, {}, QPoint(8, pairs.buttons[tab][choice]->height() / 2));
    QCOMPARE(pairs.work, work);
    for (int side = 0; side < 2; ++side) {
        QVERIFY(pairs.buttons[side][choice]->isChecked());
        QVERIFY(!pairs.buttons[side][1 - choice]->isChecked());
    }
}

void TestQuantitySelection::alreadyCheckedDoesNothing()
{
    Pairs pairs;
    pairs.chart.setLeftAxisTitle(QStringLiteral("Déviation"));
    for (int tab = 0; tab < 2; ++tab) {
        QTest::mouseClick(pairs.buttons[tab][0], Qt::LeftButton, {}, QPoint(8, pairs.buttons[tab][0]->height() / 2));
        pairs.buttons[tab][0]->assignChecked(true);
    }
    QVERIFY(pairs.work.isEmpty());
    QCOMPARE(pairs.chart.leftAxisTitle(), QStringLiteral("Déviation"));
}

void TestQuantitySelection::failureEndsTheWholeCascade()
{
    Pairs pairs;
    ReportSpy reports;
    pairs.chart.setLeftAxisTitle(QStringLiteral("Déviation"));
    // The click is on the reflection tab, so this fails in the nested handler of the twin. The
    // exception ends both handlers: no sweep, no title and no reflection diagram.
    pairs.failingDiagram = QStringLiteral("transmission");
    QTest::mouseClick(pairs.buttons[0][1], Qt::LeftButton, {}, QPoint(8, pairs.buttons[0][1]->height() / 2));
    QCOMPARE(pairs.work, QStringList{QStringLiteral("transmission")});
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("diagram failed.")});
    // Both buttons were switched before the failure and stay so, while the chart's title keeps its
    // earlier text.
    QVERIFY(pairs.buttons[0][1]->isChecked() && pairs.buttons[1][1]->isChecked());
    QCOMPARE(pairs.chart.leftAxisTitle(), QStringLiteral("Déviation"));
}

// The test makes widgets, which need an application object first, so an appless main would not do
// here.
TALVIN_GUI_TEST_MAIN(TestQuantitySelection)
#include "tst_quantityselection.moc"
