// SPDX-License-Identifier: GPL-3.0-or-later
#include "angletext.h"

#include <cmath>
#include <cstdint>

namespace optics {

std::string angleText(float quantity, std::string_view decimalSeparator)
{
    // A single times 100 or 1000 is exact in extended precision, so the
    // rounding to hundredths and the tests below see the single's exact value.
    const long double magnitude = std::fabs(static_cast<long double>(quantity));
    const auto hundredths = static_cast<std::uint64_t>(std::round(magnitude * 100.0L));

    std::string text;
    if (hundredths == 0) {
        text = "00";
        text += decimalSeparator;
        text += magnitude * 1000.0L < 1.0L ? "0" : "00";
    } else {
        if (quantity < 0)
            text = "-";
        const std::uint64_t whole = hundredths / 100;
        const auto tenths = static_cast<char>('0' + hundredths / 10 % 10);
        const auto second = static_cast<char>('0' + hundredths % 10);
        if (whole < 10)
            text += '0';
        text += std::to_string(whole);
        text += decimalSeparator;
        text += tenths;
        if (second != '0')
            text += second;
    }
    text += "°";
    return text;
}

std::string incidentText(std::string_view angleFieldText)
{
    std::string text = "incident: ";
    text += angleFieldText;
    text += " °";
    return text;
}

}
