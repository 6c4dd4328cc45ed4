// SPDX-License-Identifier: GPL-3.0-or-later
#include "linecolour.h"

#include <algorithm>

namespace diagrams {

// A plain ramp through the spectrum's hues until the wavelengths' colours
// are in.
widgets::TColor lineColour(double nanometres)
{
    const double t = std::clamp((nanometres - 380) / 400, 0.0, 1.0);
    const auto channel = [](double value) { return widgets::TColor(std::clamp(value, 0.0, 1.0) * 200); };
    return channel(2 * t - 0.6) | channel(1 - 2 * std::abs(t - 0.5)) << 8 | channel(1 - 2 * t) << 16;
}

}
