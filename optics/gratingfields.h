// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calcstate.h"

#include <array>
#include <string_view>

namespace optics {

// The grating's fields as every computation reads them: the line density into
// ntraits, then the blue, green and red wavelengths, each value stored before
// the next field is parsed, so a failure leaves the earlier ones stored.
void storeGratingFields(CalcState &state, std::string_view lineDensity,
                        const std::array<std::string_view, 3> &wavelengths);

}
