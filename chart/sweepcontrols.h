// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "incidencesweep.h"

namespace widgets {
class TChart;
class TEdit;
class TLineSeries;
class TRadioButton;
class TSpinEdit;
}

namespace chart {

// The reflection tab's fields, the chart and the series the sweep fills,
// blue, green, red.
struct SweepControls
{
    const widgets::TEdit &lineDensity;
    std::array<const widgets::TEdit *, 3> wavelengths;
    const widgets::TRadioButton &deviationChosen;
    const widgets::TSpinEdit &order;
    widgets::TChart &chart;
    std::array<widgets::TLineSeries *, 3> series;
};

SweepInputs readSweepInputs(const SweepControls &controls);

// Clears the series and adds the points in the order the program has always
// done it, a null point at each angle without a solution, names each curve
// in the legend by its wavelength and notes those angles on the chart; then raises the failure, if any. Without curves the
// series and the note stay as they were.
void showIncidenceSweep(const IncidenceSweep &sweep, const SweepControls &controls);

}
