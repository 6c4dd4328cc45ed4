// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pagepicture.h"

#include <array>

namespace widgets {
class TChart;
class TLineSeries;
}

namespace chart {

// The chart as shown, with its points, blue, green, red, as a table in the
// user's decimal notation, its columns named as the legend names the curves.
pictures::PagePicture chartPicture(widgets::TChart &shown, const std::array<const widgets::TLineSeries *, 3> &series,
                                  const QString &name);

}
