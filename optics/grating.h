// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace optics {

// First-order grating equation, lambda in nanometres and N in lines per
// millimetre:
//   reflection    sin(beta) = 1e-6 * lambda * N - sin(alpha)
//   transmission  sin(beta) = sin(alpha) - 1e-6 * lambda * N
// Each is evaluated in extended precision in the order written and rounded
// once, to double, as it is stored into sinbeta.
double reflectionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence);
double transmissionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence);

// beta in radians from the stored sinbeta; throws InvalidOperation outside -1..1.
double diffractionAngle(double sinbeta);

// What a label shows and the chart plots, in degrees, narrowed to single.
float diffractionAngleDegrees(double beta);
float reflectionDeviation(double beta, long double incidenceDegrees);
float transmissionDeviation(double beta, double alpha);

enum class GratingForm { Reflection, Transmission };

// The form's sin(beta). A ray diagram hands the stored sinalpha, the sweep
// the sine of each angle unrounded.
double sinBeta(GratingForm form, float lambda, std::int32_t ntraits, long double sinIncidence);

// The quantity the user chose: the form's deviation, or else the
// diffraction angle.
float displayedQuantity(GratingForm form, bool deviationChosen, double beta, double incidenceDegrees);

}
