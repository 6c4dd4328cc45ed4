// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calcstate.h"
#include "grating.h"

namespace optics {

// One wavelength's step, the same in a ray diagram and in the sweep: sinbeta
// is stored, then beta, then the quantity the user chose is returned. Where
// there is no solution it throws InvalidOperation naming the wavelength,
// with sinbeta already stored and beta as it was. The order is the
// equation's m.
float solveWavelength(CalcState &state, GratingForm form, float lambda, long double sinIncidence,
                      Quantity chosen, double incidenceDegrees, std::int32_t order = firstOrder);

}
