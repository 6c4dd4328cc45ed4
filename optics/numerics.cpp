// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerics.h"

#include "errors.h"

#include <cmath>

namespace optics {

long double toRadians(long double degrees)
{
    return degrees * degToRad;
}

long double toDegrees(long double radians)
{
    return radians * radToDeg;
}

// The floating-point unit's own sine and cosine give up at 2^63 and leave 0.
constexpr long double trigonometryLimit = 0x1p63L;

long double sine(long double radians)
{
    return std::fabs(radians) < trigonometryLimit ? std::sin(radians) : 0.0L;
}

long double cosine(long double radians)
{
    return std::fabs(radians) < trigonometryLimit ? std::cos(radians) : 0.0L;
}

long double arcsine(long double x)
{
    const long double square = x * x;
    const long double complement = 1.0L - square;
    if (complement < 0.0L)
        throw InvalidOperation();
    return std::atan2(x, std::sqrt(complement));
}

std::int32_t roundToPixel(long double value)
{
    // llrint follows the rounding mode, which is left at its default:
    // to nearest, ties to even.
    return static_cast<std::int32_t>(std::llrint(value));
}

}
