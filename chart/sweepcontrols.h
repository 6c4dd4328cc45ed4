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

// The reflection tab's fields the sweep reads, in the rays' order.
struct SweepControls
{
    const widgets::TEdit &lineDensity;
    optics::PerRay<const widgets::TEdit *> wavelengths;
    // Checked for the deviation, else the diffraction angle.
    const widgets::TRadioButton &deviation;
    const widgets::TSpinEdit &order;
};

// The chart and the series a sweep fills, in the rays' order.
struct SweepChart
{
    widgets::TChart &chart;
    optics::PerRay<widgets::TLineSeries *> series;
};

SweepInputs readSweepInputs(const SweepControls &controls);

// Clears the series and adds the points in the order the program has always
// done it, a null point at each angle without a solution, names each curve
// in the legend by its wavelength and notes those angles on the chart; then raises the failure, if any. Without curves the
// series and the note stay as they were.
void showIncidenceSweep(const IncidenceSweep &sweep, const SweepChart &shown);

}
