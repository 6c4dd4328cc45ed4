// SPDX-License-Identifier: GPL-3.0-or-later
#include "lightsource.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace optics {

namespace {

// The strong visible lines of each lamp, wavelengths in standard air, from
// the NIST Atomic Spectra Database's tables of strong lines (Sansonetti and
// Martin, "Handbook of basic atomic spectroscopic data", J. Phys. Chem. Ref.
// Data 34, 1559 (2005)), rounded to the picometre.
constexpr SpectralLine mercury[] = {
    {404.656, "Hg"}, {407.783, "Hg"}, {435.833, "Hg"}, {546.074, "Hg"}, {576.960, "Hg"}, {579.066, "Hg"},
};
constexpr SpectralLine sodium[] = {
    {588.995, "Na D₂"},
    {589.592, "Na D₁"},
};
constexpr SpectralLine hydrogen[] = {
    {410.174, "Hδ"},
    {434.047, "Hγ"},
    {486.133, "Hβ"},
    {656.279, "Hα"},
};
constexpr SpectralLine helium[] = {
    {447.148, "He"}, {471.315, "He"}, {492.193, "He"}, {501.568, "He"},
    {587.562, "He"}, {667.815, "He"}, {706.519, "He"},
};
constexpr SpectralLine neon[] = {
    {585.249, "Ne"}, {588.190, "Ne"}, {594.483, "Ne"}, {614.306, "Ne"},
    {640.225, "Ne"}, {650.653, "Ne"}, {692.947, "Ne"}, {703.241, "Ne"},
};

// The wavelengths the chart follows across white light.
constexpr SpectralLine whiteLightSwept[] = {{380, ""}, {500, ""}, {600, ""}, {780, ""}};

}

std::span<const SpectralLine> lampLines(LightSource source)
{
    switch (source) {
    case LightSource::Mercury:
        return mercury;
    case LightSource::Sodium:
        return sodium;
    case LightSource::Hydrogen:
        return hydrogen;
    case LightSource::Helium:
        return helium;
    case LightSource::Neon:
        return neon;
    case LightSource::Fields:
    case LightSource::WhiteLight:
        break;
    }
    return {};
}

std::vector<SpectralLine> tracedLines(LightSource source)
{
    if (source != LightSource::WhiteLight) {
        const std::span<const SpectralLine> lines = lampLines(source);
        return {lines.begin(), lines.end()};
    }
    // Counted in steps, so that no sum of steps drifts past the last end.
    const auto steps = static_cast<int>(std::lround((whiteLightLast - whiteLightFirst) / whiteLightStep));
    std::vector<SpectralLine> spectrum;
    spectrum.reserve(std::size_t(steps) + 1);
    for (int step = 0; step <= steps; ++step)
        spectrum.push_back({whiteLightFirst + step * whiteLightStep, ""});
    return spectrum;
}

std::string wavelengthText(double nanometres, std::string_view decimalSeparator)
{
    char digits[64];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), nanometres, std::chars_format::fixed, 2);
    std::string text(digits, written.ptr);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::vector<SpectralLine> sweptLines(LightSource source)
{
    if (source == LightSource::WhiteLight)
        return {std::begin(whiteLightSwept), std::end(whiteLightSwept)};
    return tracedLines(source);
}

}
