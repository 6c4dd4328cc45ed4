// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/calcstate.h"

#include <array>

namespace widgets {
class TEdit;
class TLineSeries;
class TRadioButton;
}

namespace chart {

// The reflection tab's fields and the series the sweep fills, blue, green,
// red.
struct SweepControls
{
    const widgets::TEdit &lineDensity;
    std::array<const widgets::TEdit *, 3> wavelengths;
    const widgets::TRadioButton &deviationChosen;
    std::array<widgets::TLineSeries *, 3> series;
};

inline constexpr int lastIncidence = 90;

// Recomputes the three curves for the angles of incidence 0 to 90, in the
// state it is handed. The fields are parsed before any series is cleared; a
// wavelength with no solution ends the sweep, by an exception, leaving the
// points computed before it.
void sweepIncidence(const SweepControls &controls, optics::CalcState &state);

}
