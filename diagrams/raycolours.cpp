// SPDX-License-Identifier: GPL-3.0-or-later
#include "raycolours.h"

#include "raytable.h"

#include "optics/spectralcolour.h"

namespace diagrams {

// Picks the table's fixed colour or the wavelength's spectral one, packed with red in the lowest
// byte, then green, then blue.
widgets::TColor rayColour(std::size_t ray, float lambda, bool trueColours)
{
    if (!trueColours)
        return rayTable.at(ray).colour;
    const optics::Rgb colour = optics::wavelengthColour(lambda);
    return widgets::TColor(colour.r) | widgets::TColor(colour.g) << 8 | widgets::TColor(colour.b) << 16;
}

}
