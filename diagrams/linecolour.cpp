// SPDX-License-Identifier: GPL-3.0-or-later
#include "linecolour.h"

#include "optics/spectralcolour.h"

namespace diagrams {

// Turns a wavelength into a drawing colour by passing its spectral channels to fromRgb.
widgets::TColor lineColour(double nanometres)
{
    const optics::Rgb rgb = optics::wavelengthColour(nanometres);
    return widgets::fromRgb(rgb.r, rgb.g, rgb.b);
}

}
