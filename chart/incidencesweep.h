// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/lightsource.h"
#include "optics/rays.h"

#include <QList>
#include <QPointF>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace chart {

inline constexpr int lastIncidence = 90;

// A value this close to zero, in degrees, is zero but for rounding (the
// zero order's deviation, |β + α| with β = −α, comes out near 1e-15).
inline constexpr float roundingZero = 1e-9f;

// What the sweep is computed from. Wavelengths go in the rays' order.
struct SweepInputs
{
    std::string lineDensity;
    optics::PerRay<std::string> wavelengths;
    optics::Quantity quantity = optics::Quantity::Deviation;
    // The diffraction order m of every point.
    std::int32_t order = optics::firstOrder;
    // A lamp or white light sweeps its own lines: the wavelength fields are
    // then neither read nor parsed.
    optics::LightSource source = optics::LightSource::Fields;
};

// A lamp's or white light's curve: its line, its points and the angles of
// incidence without a solution.
struct LineCurve
{
    optics::SpectralLine line;
    QList<QPointF> points;
    QList<int> unsolved;
};

// A computed sweep: for each wavelength, in the rays' order, the points of its
// curve, one for each angle of incidence from 0 to 90 that has a solution,
// and the angles that have none. A field that does not parse leaves no
// curves at all, so the chart keeps what it showed; that failure is kept to
// be raised where the showing reaches it.
struct IncidenceSweep
{
    std::optional<optics::PerRay<QList<QPointF>>> curves;
    optics::PerRay<QList<int>> unsolved;
    // The wavelengths the curves are for, as parsed.
    optics::PerRay<float> wavelengths{};
    // With a lamp or white light, its swept lines' curves, the fields'
    // curves then left empty.
    std::vector<LineCurve> lines;
    std::exception_ptr failure;
};

// Parses the inputs into the state it is handed and solves the reflection
// grating, in the inputs' order, for the angles of incidence 0 to 90, angle
// by angle, each angle ray by ray, each point on its own. Raises
// nothing: a point without a solution is left out of its curve, a field that
// does not parse ends the computation and is kept in the result.
IncidenceSweep computeIncidenceSweep(const SweepInputs &inputs, optics::CalcState &state);

}
