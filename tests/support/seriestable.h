// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "optics/rays.h"

namespace widgets {
class TLineSeries;
}

namespace checks {

// tableMatchesPoints over the series' points, with the decimal separator the
// application writes now.
QString tableMatchesSeries(const QString &table, const optics::PerRay<const widgets::TLineSeries *> &series);

}
