// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour names only: the header needs no control.
#include "widgets/tcolor.h"

#include <cstddef>

namespace diagrams {

// The colour a ray, its label and its curve are drawn in: with true colours
// its wavelength's, in nanometres, else its row's in the ray table.
widgets::TColor rayColour(std::size_t ray, float lambda, bool trueColours);

}
