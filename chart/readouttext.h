// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace widgets {
class TLineSeries;
}

namespace chart {

// The chart's readout at an angle of incidence: the angle, then each curve's
// name and its value there, as the labels write angles:
// "α = 37° · 450 nm : 33,46° · 550 nm : 40,34° · 700 nm : 50,78°". A curve
// without a point there says so.
QString readoutText(double incidence, const QStringList &curveNames,
                    const std::vector<const widgets::TLineSeries *> &series);

}
