// SPDX-License-Identifier: GPL-3.0-or-later
#include "orderselection.h"

#include "redraweach.h"

#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tspinedit.h"

namespace chart {

namespace {

// The twin's nested handler finds the two alike and stops there.
void follow(bool alike, const std::function<void()> &assignTwin, const std::vector<std::function<void()>> &redraws)
{
    // From 1 to 2, the first call finds 2 against 1 and goes on; the nested one finds 2 against 2
    // and returns without redrawing.
    if (alike)
        return;
    // Comes before the redraws so that they read the same value from either control. An exception
    // here leaves at once, with no redraw run.
    assignTwin();
    redrawEach(redraws);
}

}

void selectOrder(const widgets::TSpinEdit &chosen, widgets::TSpinEdit &twin,
                 const std::vector<std::function<void()>> &redraws)
{
    follow(twin.value() == chosen.value(), [&]() { twin.assignValue(chosen.value()); }, redraws);
}

void selectAllOrders(const widgets::TCheckBox &chosen, widgets::TCheckBox &twin,
                     const std::vector<std::function<void()>> &redraws)
{
    follow(twin.isChecked() == chosen.isChecked(), [&]() { twin.assignChecked(chosen.isChecked()); }, redraws);
}

// Compares and copies positions, not texts, so both boxes must list the sources in the same order.
void selectSource(const widgets::TComboBox &chosen, widgets::TComboBox &twin,
                  const std::vector<std::function<void()>> &redraws)
{
    follow(twin.currentIndex() == chosen.currentIndex(), [&]() { twin.assignIndex(chosen.currentIndex()); }, redraws);
}

}
