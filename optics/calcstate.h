// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rays.h"

#include <cstdint>

namespace optics {

// The state both ray diagrams and the incidence sweep compute in, owned by
// whoever runs them and handed to each. Each computation writes a variable
// before it reads it, so nothing carries over from one computation to the
// next; what a failed one leaves shows how far it went. The widths are part
// of the arithmetic: a value stored here is rounded to its member's type and
// later steps read the rounded value.
struct CalcState
{
    std::int32_t xinc = 0;
    std::int32_t yinc = 0;
    std::int32_t xdif = 0;
    std::int32_t ydif = 0;
    std::int32_t ntraits = 0;
    double alpha = 0;
    double sinalpha = 0;
    double beta = 0;
    double sinbeta = 0;
    // One for each ray, in the order every computation takes them.
    PerRay<float> lambdas{};
};

}
