// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/tgroupbox.h"

#include <memory>

using namespace widgets;

// Checks that a box anchored at the top right keeps its size, its top and its distance from the
// parent's right edge when the parent is resized, whether visible or hidden.
class TestTGroupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void anchoredToTheRight_data();
    void anchoredToTheRight();
    void parentResizedWhileHidden();

private:
    std::unique_ptr<QWidget> m_window;
    QWidget *m_parent = nullptr;
    TGroupBox *m_box = nullptr;
};

// The box lies 20 pixels from the right edge of its 776-pixel-wide parent.
void TestTGroupBox::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(776, 470);
    m_parent = new QWidget(m_window.get());
    m_parent->setGeometry(0, 0, 776, 470);
    m_box = new TGroupBox(QStringLiteral("Paramètres"), m_parent);
    // The distance to be kept follows from these numbers: 776 - 632 - 124 = 20.
    m_box->setGeometry(632, 1, 124, 404);
    m_box->anchorTopRight();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTGroupBox::cleanup()
{
    m_window.reset();
}

void TestTGroupBox::anchoredToTheRight_data()
{
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("wider") << QList<int>{1000};
    QTest::newRow("narrower") << QList<int>{500};
    // Here x becomes 100 - 20 - 124 = -44: the box slides out past the left edge and is not made
    // narrower.
    QTest::newRow("narrower than the box") << QList<int>{100};
    // Returning to 776 must give x = 632 again, so no error may build up over the steps.
    QTest::newRow("wider, then back") << QList<int>{900, 776};
    QTest::newRow("several steps") << QList<int>{800, 801, 650, 1200};
}

void TestTGroupBox::anchoredToTheRight()
{
    QFETCH(QList<int>, widths);

    for (int width : widths) {
        // The height shrinks too, below the box's own 404, to show that it affects neither top nor
        // height.
        m_parent->resize(width, 300);
        QCOMPARE(m_box->geometry(), QRect(width - 20 - 124, 1, 124, 404));
    }
}

// A hidden page hears of its new size only when shown.
void TestTGroupBox::parentResizedWhileHidden()
{
    m_parent->hide();
    m_parent->resize(1000, 470);
    m_parent->show();
    // Expected at x = 856 as soon as show() returns.
    QCOMPARE(m_box->geometry(), QRect(1000 - 20 - 124, 1, 124, 404));
}

TALVIN_GUI_TEST_MAIN(TestTGroupBox)

#include "tst_tgroupbox.moc"
