// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/calcstate.h"
#include "optics/grating.h"

#include <QList>
#include <QPointF>

#include <array>
#include <exception>
#include <optional>
#include <string>

namespace chart {

inline constexpr int lastIncidence = 90;

// A value this close to zero, in degrees, is zero but for rounding (the
// zero order's deviation, |β + α| with β = −α, comes out near 1e-15).
inline constexpr float roundingZero = 1e-9f;

// What the sweep is computed from. Wavelengths go blue, green, red.
struct SweepInputs
{
    std::string lineDensity;
    std::array<std::string, 3> wavelengths;
    bool deviationChosen = true;
    // The diffraction order m of every point.
    std::int32_t order = optics::firstOrder;
};

// A computed sweep: for each wavelength, blue, green, red, the points of its
// curve, one for each angle of incidence from 0 to 90 that has a solution,
// and the angles that have none. A field that does not parse leaves no
// curves at all, so the chart keeps what it showed; that failure is kept to
// be raised where the showing reaches it.
struct IncidenceSweep
{
    std::optional<std::array<QList<QPointF>, 3>> curves;
    std::array<QList<int>, 3> unsolved;
    // The wavelengths the curves are for, as parsed.
    std::array<float, 3> wavelengths{};
    std::exception_ptr failure;
};

// Parses the inputs into the state it is handed and solves the reflection
// grating, in the inputs' order, for the angles of incidence 0 to 90, angle
// by angle, each angle blue, green, red, each point on its own. Raises
// nothing: a point without a solution is left out of its curve, a field that
// does not parse ends the computation and is kept in the result.
IncidenceSweep computeIncidenceSweep(const SweepInputs &inputs, optics::CalcState &state);

}
