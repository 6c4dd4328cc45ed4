// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calcstate.h"

#include <string>
#include <string_view>

namespace optics {

// The grating's fields as every computation reads them: the line density into
// ntraits, then each ray's wavelength, each value stored before
// the next field is parsed, so a failure leaves the earlier ones stored.
void storeGratingFields(CalcState &state, std::string_view lineDensity,
                        const PerRay<std::string_view> &wavelengths);

// The fields' texts as a computation's inputs hold them.
PerRay<std::string_view> textsOf(const PerRay<std::string> &wavelengths);

}
