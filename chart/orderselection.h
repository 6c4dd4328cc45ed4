// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

namespace widgets {
class TCheckBox;
class TComboBox;
class TSpinEdit;
}

namespace chart {

// A change of the diffraction order on one tab, which both tabs and the
// chart keep as one: the twin control takes the same order first (its own
// handler, running nested, finds the two alike and does nothing), then every
// redraw runs, the diagrams and the chart. One that fails does not keep the
// others from following the order; the first failure is raised once they
// have all run.
void selectOrder(const widgets::TSpinEdit &chosen, widgets::TSpinEdit &twin,
                 const std::vector<std::function<void()>> &redraws);

// The same for showing all orders at once.
void selectAllOrders(const widgets::TCheckBox &chosen, widgets::TCheckBox &twin,
                     const std::vector<std::function<void()>> &redraws);

// The same for the light source.
void selectSource(const widgets::TComboBox &chosen, widgets::TComboBox &twin,
                  const std::vector<std::function<void()>> &redraws);

}
