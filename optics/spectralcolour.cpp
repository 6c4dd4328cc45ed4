// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectralcolour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace optics {
namespace {

struct Linear
{
    double r, g, b;
};

// One lobe of the fit: a Gaussian with a different width on each side.
double lobe(double x, double mean, double below, double above)
{
    const double t = (x - mean) / (x < mean ? below : above);
    return std::exp(-0.5 * t * t);
}

// The spectrum's hue hardly changes beyond these, where the fit's
// chromaticity drifts away from the observer's as its lobes fade.
constexpr double hueFrom = 410.0;
constexpr double hueTo = 660.0;

Linear linearHue(double wavelength)
{
    const double nm = std::clamp(wavelength, hueFrom, hueTo);
    const double x = 1.056 * lobe(nm, 599.8, 37.9, 31.0) + 0.362 * lobe(nm, 442.0, 16.0, 26.7)
        - 0.065 * lobe(nm, 501.1, 20.4, 26.2);
    const double y = 0.821 * lobe(nm, 568.8, 46.9, 40.5) + 0.286 * lobe(nm, 530.9, 16.3, 31.1);
    const double z = 1.217 * lobe(nm, 437.0, 11.8, 36.0) + 0.681 * lobe(nm, 459.0, 26.0, 13.8);

    Linear c{3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
             0.0557 * x - 0.2040 * y + 1.0570 * z};
    // Spectral colours lie outside sRGB: the primaries they would need below
    // zero are dropped, which keeps the hue of the ones they are made of.
    c = {std::max(c.r, 0.0), std::max(c.g, 0.0), std::max(c.b, 0.0)};
    const double highest = std::max({c.r, c.g, c.b});
    return {c.r / highest, c.g / highest, c.b / highest};
}

// The eye's sensitivity falls off toward both ends; the floor keeps the
// ends' hue visible rather than fading to black.
double brightness(double nm)
{
    constexpr double floor = 0.3;
    constexpr double fullFrom = 420.0;
    constexpr double fullTo = 700.0;
    if (nm < fullFrom) {
        return floor + (1.0 - floor) * (nm - visibleFrom) / (fullFrom - visibleFrom);
    }
    if (nm > fullTo) {
        return floor + (1.0 - floor) * (visibleTo - nm) / (visibleTo - fullTo);
    }
    return 1.0;
}

// A relative luminance of 0.29 keeps a contrast of at least 3:1 against
// white once the channels are rounded.
constexpr double lightest = 0.29;

std::uint8_t encoded(double linear)
{
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}

Rgb wavelengthColour(double nanometres)
{
    if (std::isnan(nanometres)) {
        return {128, 128, 128};
    }
    const double nm = std::clamp(nanometres, visibleFrom, visibleTo);
    Linear c = linearHue(nm);
    const double scale = brightness(nm);
    c = {c.r * scale, c.g * scale, c.b * scale};
    const double luminance = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    if (luminance > lightest) {
        const double down = lightest / luminance;
        c = {c.r * down, c.g * down, c.b * down};
    }
    return {encoded(c.r), encoded(c.g), encoded(c.b)};
}

}
