// SPDX-License-Identifier: GPL-3.0-or-later
#include "grating.h"

#include "numerics.h"

#include <cmath>

namespace optics {

namespace {

// Order 0 makes the term zero, leaving only the incidence; a negative order flips its sign.
long double inOrder(long double firstOrderTerm, std::int32_t order)
{
    return order == firstOrder ? firstOrderTerm : firstOrderTerm * static_cast<long double>(order);
}

}

// Computes in long double and rounds once, on return. With 450 nm, 1200 lines and a 30° incidence:
// 0.54 − 0.5 = 0.04.
double reflectionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence, std::int32_t order)
{
    long double p = gratingFactor * static_cast<long double>(lambda);
    p = inOrder(p * static_cast<long double>(ntraits), order);
    p = p - sinIncidence;
    return static_cast<double>(p);
}

// The grating term is negative here, so the same figures give −0.54 + 0.5 = −0.04.
double transmissionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence, std::int32_t order)
{
    long double p = -static_cast<long double>(lambda) * gratingFactor;
    p = inOrder(p * static_cast<long double>(ntraits), order);
    p = p + sinIncidence;
    return static_cast<double>(p);
}

// Takes a sine within -1..1, which propagates() tests, and returns radians.
double diffractionAngle(double sinbeta)
{
    return static_cast<double>(arcsine(sinbeta));
}

bool propagates(double sinbeta)
{
    // Both limits count as leaving, at 90° from the normal; NaN does not.
    return std::fabs(sinbeta) <= 1;
}

float diffractionAngleDegrees(double beta)
{
    return static_cast<float>(toDegrees(beta));
}

// beta is in radians but the incidence in degrees. For the 0.04 above, |2.29 + 30| = 32.29°.
float reflectionDeviation(double beta, long double incidenceDegrees)
{
    return static_cast<float>(std::fabs(toDegrees(beta) + incidenceDegrees));
}

// alpha is in degrees, beta in radians. For −0.04, |30 + 2.29| = 32.29°, the same as in
// reflection.
float transmissionDeviation(double beta, double alpha)
{
    return static_cast<float>(std::fabs(static_cast<long double>(alpha) - toDegrees(beta)));
}

double sinBeta(GratingForm form, float lambda, std::int32_t ntraits, long double sinIncidence, std::int32_t order)
{
    return form == GratingForm::Reflection ? reflectionSinBeta(lambda, ntraits, sinIncidence, order)
                                           : transmissionSinBeta(lambda, ntraits, sinIncidence, order);
}

float displayedQuantity(GratingForm form, Quantity chosen, double beta, double incidenceDegrees)
{
    // The diffraction angle keeps its sign and ignores the incidence; a deviation is never
    // negative.
    if (chosen == Quantity::DiffractionAngle)
        return diffractionAngleDegrees(beta);
    return form == GratingForm::Reflection ? reflectionDeviation(beta, incidenceDegrees)
                                           : transmissionDeviation(beta, incidenceDegrees);
}

}
