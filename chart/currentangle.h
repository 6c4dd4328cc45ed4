// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {
class TChart;
class TEdit;
}

namespace chart {

// Marks on the chart the angle of incidence the field holds, the curves'
// values there read from the points swept; a field that does not parse
// marks none. Raises nothing.
void showCurrentAngle(const widgets::TEdit &incidence, widgets::TChart &chart);

}
