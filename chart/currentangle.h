// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace widgets {
class TEdit;
}

namespace chart {

// The angle of incidence the field holds, which the chart marks on the
// curves as they stand; none for a field that does not parse. Raises
// nothing.
std::optional<double> currentAngle(const widgets::TEdit &incidence);

}
