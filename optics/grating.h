// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quantity.h"

#include <cstdint>

namespace optics {

// The grating equation in order m, lambda in nanometres and N in lines per
// millimetre:
//   reflection    sin(beta) = m * 1e-6 * lambda * N - sin(alpha)
//   transmission  sin(beta) = sin(alpha) - m * 1e-6 * lambda * N
// Each is evaluated in extended precision in the order 1e-6 * lambda, times
// N, times m, then sin(alpha), and rounded once, to double, as it is stored
// into sinbeta. The first order skips the product by m, so that it stays the
// first-order equation to the bit.
inline constexpr std::int32_t firstOrder = 1;
inline constexpr std::int32_t highestOrder = 9;
double reflectionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence,
                         std::int32_t order = firstOrder);
double transmissionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence,
                           std::int32_t order = firstOrder);

// beta in radians from the stored sinbeta; throws InvalidOperation outside -1..1.
double diffractionAngle(double sinbeta);
// Whether an order leaves the grating: exactly where diffractionAngle has a
// solution, for a stored sinbeta.
bool propagates(double sinbeta);

// What a label shows and the chart plots, in degrees, narrowed to single.
float diffractionAngleDegrees(double beta);
float reflectionDeviation(double beta, long double incidenceDegrees);
float transmissionDeviation(double beta, double alpha);

enum class GratingForm { Reflection, Transmission };

// The form's sin(beta). A ray diagram hands the stored sinalpha, the sweep
// the sine of each angle unrounded.
double sinBeta(GratingForm form, float lambda, std::int32_t ntraits, long double sinIncidence,
               std::int32_t order = firstOrder);

// The quantity the user chose: the form's deviation, or the diffraction
// angle.
float displayedQuantity(GratingForm form, Quantity chosen, double beta, double incidenceDegrees);

}
