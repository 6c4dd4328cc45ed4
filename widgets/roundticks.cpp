// SPDX-License-Identifier: GPL-3.0-or-later
#include "roundticks.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// A tick this close to a round value is that value: the range's ends come
// from floats, and 30.000000001 must not ask for one tick more.
constexpr double slack = 1e-9;

int decimalsFor(double step)
{
    return std::max(0, -int(std::floor(std::log10(step) + slack)));
}

}

RoundTicks roundTicks(double low, double high)
{
    const double power = std::pow(10.0, std::floor(std::log10((high - low) / maxIntervals)));
    for (double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        const double step = mantissa * power;
        const double minimum = std::floor(low / step + slack) * step;
        const double maximum = std::ceil(high / step - slack) * step;
        const int intervals = int(std::lround((maximum - minimum) / step));
        if (intervals <= maxIntervals || mantissa == 10.0)
            return {minimum, maximum, step, intervals + 1, decimalsFor(step)};
    }
    return {};
}

RoundTicks fixedTicks(double minimum, double maximum, double step)
{
    return {minimum, maximum, step, int(std::lround((maximum - minimum) / step)) + 1, decimalsFor(step)};
}

}
