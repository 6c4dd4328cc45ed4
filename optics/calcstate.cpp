// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcstate.h"

namespace optics {

CalcState calc;

}
