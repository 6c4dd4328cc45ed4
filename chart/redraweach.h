// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

namespace chart {

// Runs every redraw, in turn: one that fails does not keep the others from
// following the parameters. The first failure is raised once all have run.
void redrawEach(const std::vector<std::function<void()>> &redraws);

}
