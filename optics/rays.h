// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace optics {

// The rays every computation traces, one for each wavelength field, blue,
// green, red: the order the fields are parsed in, the rays drawn and the
// curves swept. What each is called and drawn in is the ray table's
// (diagrams/raytable.h).
#ifdef TALVIN_FOURTH_RAY
inline constexpr std::size_t rayCount = 4;
#else
inline constexpr std::size_t rayCount = 3;
#endif

template<typename T>
using PerRay = std::array<T, rayCount>;

}
