// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/tcolor.h"

namespace diagrams {

// The colour a source's line is drawn in: its wavelength's own, whatever
// the option for the fields says.
widgets::TColor lineColour(double nanometres);

}
