// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace optics {

struct Rgb
{
    std::uint8_t r, g, b;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr double visibleFrom = 380.0;
inline constexpr double visibleTo = 780.0;

// The sRGB colour in which light of the given wavelength in nanometres is
// drawn on a white page: the hue of the CIE 1931 2° observer (the
// colour-matching functions' multi-lobe Gaussian fit of Wyman, Sloan and
// Shirley), brought into the sRGB gamut by dropping the primaries it would
// need below zero, at full brightness from 420 to 700 nm and dimmed linearly
// toward both ends of 380–780 nm, never below a floor, so that violet and
// deep red keep their hue; no colour is lighter than a 3:1 contrast against
// white allows, so that yellows and greens stay readable as thin lines and
// text. Wavelengths outside 380–780 nm take the colour of the nearer end; a
// NaN is mid grey.
Rgb wavelengthColour(double nanometres);

}
