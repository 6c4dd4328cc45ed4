// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "incidencesweep.h"

#include <vector>

namespace widgets {
class TChart;
class TComboBox;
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
    // The light source, in the order of optics::sources.
    const widgets::TComboBox &source;
};

// The chart and the series a sweep fills, in the rays' order.
struct SweepChart
{
    widgets::TChart &chart;
    optics::PerRay<widgets::TLineSeries *> series;
    // A lamp's or white light's curves, one for each line, added to the
    // chart as a source first needs them; those past its lines stay empty.
    std::vector<widgets::TLineSeries *> &lineSeries;
    // The series the legend names, in its order: the fields' or the lines'.
    std::vector<const widgets::TLineSeries *> &legendSeries;
};

SweepInputs readSweepInputs(const SweepControls &controls);

// Clears the series and adds the points in the order the program has always
// done it, a null point at each angle without a solution, names each curve
// in the legend by its wavelength and notes those angles on the chart; then raises the failure, if any. Without curves the
// series and the note stay as they were. A lamp's or white light's curves
// go on series of their own, in their lines' colours, the fields' emptied.
void showIncidenceSweep(const IncidenceSweep &sweep, const SweepChart &shown);

}
