// SPDX-License-Identifier: GPL-3.0-or-later
#include "grating.h"

#include "numerics.h"

#include <cmath>

namespace optics {

double reflectionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence)
{
    long double p = gratingFactor * static_cast<long double>(lambda);
    p = p * static_cast<long double>(ntraits);
    p = p - sinIncidence;
    return static_cast<double>(p);
}

double transmissionSinBeta(float lambda, std::int32_t ntraits, long double sinIncidence)
{
    long double p = -static_cast<long double>(lambda) * gratingFactor;
    p = p * static_cast<long double>(ntraits);
    p = p + sinIncidence;
    return static_cast<double>(p);
}

double diffractionAngle(double sinbeta)
{
    return static_cast<double>(arcsine(sinbeta));
}

float diffractionAngleDegrees(double beta)
{
    return static_cast<float>(toDegrees(beta));
}

float reflectionDeviation(double beta, long double incidenceDegrees)
{
    return static_cast<float>(std::fabs(toDegrees(beta) + incidenceDegrees));
}

float transmissionDeviation(double beta, double alpha)
{
    return static_cast<float>(std::fabs(static_cast<long double>(alpha) - toDegrees(beta)));
}

double sinBeta(GratingForm form, float lambda, std::int32_t ntraits, long double sinIncidence)
{
    return form == GratingForm::Reflection ? reflectionSinBeta(lambda, ntraits, sinIncidence)
                                           : transmissionSinBeta(lambda, ntraits, sinIncidence);
}

float displayedQuantity(GratingForm form, bool deviationChosen, double beta, double incidenceDegrees)
{
    if (!deviationChosen)
        return diffractionAngleDegrees(beta);
    return form == GratingForm::Reflection ? reflectionDeviation(beta, incidenceDegrees)
                                           : transmissionDeviation(beta, incidenceDegrees);
}

}
