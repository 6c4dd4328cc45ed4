// SPDX-License-Identifier: GPL-3.0-or-later
#include "orderselection.h"

#include "widgets/tcheckbox.h"
#include "widgets/tspinedit.h"

#include <exception>

namespace chart {

namespace {

void runEvery(const std::vector<std::function<void()>> &redraws)
{
    std::exception_ptr first;
    for (const std::function<void()> &redraw : redraws) {
        try {
            redraw();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// The twin's nested handler finds the two alike and stops there.
void follow(bool alike, const std::function<void()> &assignTwin, const std::vector<std::function<void()>> &redraws)
{
    if (alike)
        return;
    assignTwin();
    runEvery(redraws);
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

}
