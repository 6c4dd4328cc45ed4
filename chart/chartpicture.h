// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pagepicture.h"

#include <vector>

namespace widgets {
class TChart;
class TLineSeries;
}

namespace chart {

// The chart as shown, with its points, ray by ray, as a table in the
// user's decimal notation, its columns named as the legend names the curves,
// after a line naming the parameters when they are given.
pictures::PagePicture chartPicture(widgets::TChart &shown, const std::vector<const widgets::TLineSeries *> &series,
                                  const QString &name, const QString &tableParameters = QString());

}
