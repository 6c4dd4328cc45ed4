// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {

// An axis's range widened to round ticks: the step is 1, 2 or 5 times a
// power of ten, the smallest that cuts the range into at most maxIntervals,
// and the ends are the ticks at or beyond the range's. Labels of such ticks
// need decimals only below a step of 1.
struct RoundTicks
{
    double minimum;
    double maximum;
    double step;
    int count;
    int decimals;
};

inline constexpr int maxIntervals = 8;

// low < high.
RoundTicks roundTicks(double low, double high);

// Fixed ticks every step from minimum to maximum, on a range whose ends are
// already round.
RoundTicks fixedTicks(double minimum, double maximum, double step);

}
