// SPDX-License-Identifier: GPL-3.0-or-later
// The spin box and the check box: their handler runs once for each real
// change, by a key, a click or our own assignment, and an error is reported
// once where the user's action came in, or reaches the code that assigned.

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/tcheckbox.h"
#include "widgets/tspinedit.h"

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

TALVIN_GUI_TEST_MAIN(TestOrderControls)
#include "tst_tordercontrols.moc"
