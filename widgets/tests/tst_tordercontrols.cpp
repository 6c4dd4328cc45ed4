// SPDX-License-Identifier: GPL-3.0-or-later
// The spin box and the check box: their handler runs once for each real
// change, by a key, a click or our own assignment, and an error is reported
// once where the user's action came in, or reaches the code that assigned.

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/accessiblefactory.h"
#include "widgets/tcheckbox.h"
#include "widgets/tspinedit.h"

#include <QAccessible>

#include <memory>
#include <stdexcept>

using namespace widgets;

class TestOrderControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_window.reset(); }

    void spinRunsOncePerChange();
    void checkBoxRunsOncePerChange();
    void userErrorsAreReportedOnceAndAssignedOnesReachTheCaller();
    void valueSetByAssistiveTechnologyIsTakenAfterTheCallReturns();

private:
    std::unique_ptr<QWidget> m_window;
    TSpinEdit *m_spin = nullptr;
    TCheckBox *m_box = nullptr;
    QList<int> m_values;
    QList<bool> m_states;
};

void TestOrderControls::init()
{
    m_values.clear();
    m_states.clear();
    m_window = std::make_unique<QWidget>();
    m_spin = new TSpinEdit(m_window.get());
    m_spin->setRange(-9, 9);
    m_spin->setValue(1);
    m_spin->setGeometry(10, 10, 60, 21);
    m_spin->OnChange = [this](QObject *sender) {
        QCOMPARE(sender, m_spin);
        m_values << m_spin->value();
    };
    m_box = new TCheckBox(QStringLiteral("tous les ordres"), m_window.get());
    m_box->setGeometry(10, 40, 120, 17);
    m_box->OnClick = [this](QObject *sender) {
        QCOMPARE(sender, m_box);
        m_states << m_box->isChecked();
    };
}

// The Up and Down keys step it, and stop at the range's ends; an assignment
// runs the handler before it returns, and not at all for the same value.
void TestOrderControls::spinRunsOncePerChange()
{
    QTest::keyClick(m_spin, Qt::Key_Up);
    QTest::keyClick(m_spin, Qt::Key_Down);
    QTest::keyClick(m_spin, Qt::Key_Down);
    QCOMPARE(m_values, QList<int>({2, 1, 0}));
    m_spin->assignValue(9);
    QCOMPARE(m_values.last(), 9);
    m_spin->assignValue(9);
    QTest::keyClick(m_spin, Qt::Key_Up);
    QCOMPARE(m_values, QList<int>({2, 1, 0, 9}));
}

void TestOrderControls::checkBoxRunsOncePerChange()
{
    QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(8, m_box->height() / 2));
    QTest::keyClick(m_box, Qt::Key_Space);
    m_box->assignChecked(true);
    m_box->assignChecked(true);
    QCOMPARE(m_states, QList<bool>({true, false, true}));
}

void TestOrderControls::userErrorsAreReportedOnceAndAssignedOnesReachTheCaller()
{
    ReportSpy reports;
    m_spin->OnChange = [](QObject *) { throw std::runtime_error("spin"); };
    m_box->OnClick = [](QObject *) { throw std::runtime_error("box"); };
    QTest::keyClick(m_spin, Qt::Key_Up);
    QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(8, m_box->height() / 2));
    QCOMPARE(reports.texts(), QStringList({QStringLiteral("spin."), QStringLiteral("box.")}));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_spin->assignValue(-3));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_box->assignChecked(false));
    QCOMPARE(m_spin->value(), -3);
    QCOMPARE(reports.texts().size(), 2);
}

// A tool that sets the value waits for the call's reply: the handler, and
// the report of its failure, come only after it, each once; the range and
// the shown text are what the box holds.
void TestOrderControls::valueSetByAssistiveTechnologyIsTakenAfterTheCallReturns()
{
    installAccessibleInterfaces();
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(m_spin);
    QCOMPARE(heard->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *value = heard->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(value->minimumValue().toInt(), -9);
    QCOMPARE(value->maximumValue().toInt(), 9);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    value->setCurrentValue(-2);
    QCOMPARE(m_spin->value(), 1);
    QVERIFY(m_values.isEmpty());
    QTRY_COMPARE(m_values, QList<int>({-2}));
    QCOMPARE(value->currentValue().toInt(), -2);
    m_spin->setPrefix(QStringLiteral("ordre "));
    QCOMPARE(heard->text(QAccessible::Value), QStringLiteral("ordre -2"));

    ReportSpy reports;
    m_spin->OnChange = [](QObject *) { throw std::runtime_error("spin"); };
    value->setCurrentValue(4);
    QVERIFY(reports.texts().isEmpty());
    QTRY_COMPARE(reports.texts(), QStringList({QStringLiteral("spin.")}));
    QCOMPARE(m_spin->value(), 4);
    value->setCurrentValue(12);
    QTRY_COMPARE(m_spin->value(), 9);
    QCOMPARE(reports.texts().size(), 2);
}

TALVIN_GUI_TEST_MAIN(TestOrderControls)
#include "tst_tordercontrols.moc"
