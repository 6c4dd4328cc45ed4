// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace optics {

// Where the diffracted light comes from: the three wavelength fields, a
// continuous spectrum, or a lamp's lines. In the order the choice lists them.
enum class LightSource { Fields, WhiteLight, Mercury, Sodium, Hydrogen, Helium, Neon };

inline constexpr LightSource sources[] = {LightSource::Fields,   LightSource::WhiteLight, LightSource::Mercury,
                                          LightSource::Sodium,   LightSource::Hydrogen,   LightSource::Helium,
                                          LightSource::Neon};

// One line of a source: its wavelength in air, in nanometres, and its
// designation, UTF-8 ("Hα", "Na D₂"; the element's symbol where the line has
// no name of its own, empty in white light).
struct SpectralLine
{
    double nanometres;
    const char *name;
};

// White light is traced one ray every whiteLightStep nanometres over the
// visible spectrum, both ends included.
inline constexpr double whiteLightFirst = 380;
inline constexpr double whiteLightLast = 780;
inline constexpr double whiteLightStep = 2;

// A lamp's lines, shortest wavelength first; empty for the other sources.
std::span<const SpectralLine> lampLines(LightSource source);

// Every line a source traces: a lamp's, or white light's whole spectrum;
// none for the fields, whose wavelengths are typed.
std::vector<SpectralLine> tracedLines(LightSource source);

// A line's wavelength as its label writes it: at most two decimals, the
// trailing zeros left out ("546,07", "380"), with the user's separator.
std::string wavelengthText(double nanometres, std::string_view decimalSeparator);

// The lines the chart sweeps: a lamp's lines, or for white light its two
// ends and two wavelengths between them.
std::vector<SpectralLine> sweptLines(LightSource source);

}
