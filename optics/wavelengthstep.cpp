// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavelengthstep.h"

#include "errors.h"

namespace optics {

// Takes one wavelength from the grating equation to the quantity shown; the sine is tested before
// the angle is taken from it, so a sine that does not propagate never replaces beta.
float solveWavelength(CalcState &state, GratingForm form, float lambda, long double sinIncidence,
                      Quantity chosen, double incidenceDegrees, std::int32_t order)
{
    state.sinbeta = sinBeta(form, lambda, state.ntraits, sinIncidence, order);
    if (!propagates(state.sinbeta))
        throw InvalidOperation({{std::nullopt, lambda, order, state.sinbeta}});
    state.beta = diffractionAngle(state.sinbeta);
    return displayedQuantity(form, chosen, state.beta, incidenceDegrees);
}

}
