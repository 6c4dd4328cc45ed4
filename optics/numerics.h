// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Extended precision (64-bit significand, x86-64 long double) carries every
// intermediate result; only the stores into the calculation state narrow.
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the numeric rules need the 64-bit-significand extended format");

namespace optics {

// 1e-6 turns nanometres times lines per millimetre into a pure number.
inline constexpr long double gratingFactor = 1e-6L;
inline constexpr long double degToRad = 0.017453292519943295769236907684886127134L;
inline constexpr long double radToDeg = 57.295779513082320876798154814105170332L;

long double toRadians(long double degrees);
long double toDegrees(long double radians);
long double sine(long double radians);
long double cosine(long double radians);

// atan2(x, sqrt(1 - x*x)) in extended precision; throws InvalidOperation when
// 1 - x*x is negative, which is where a floating-point unit would trap.
long double arcsine(long double x);

// Nearest integer, halves to the even neighbour, formed in 64 bits and kept
// to its low 32 bits.
std::int32_t roundToPixel(long double value);

}
