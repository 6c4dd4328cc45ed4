// SPDX-License-Identifier: GPL-3.0-or-later
#include "angletext.h"

#include <charconv>
#include <cmath>

namespace optics {

namespace {

// The digits of a whole number held in a long double, exactly: the largest
// single times 100 has 41 of them, far beyond any integer type.
std::string wholeDigits(long double whole)
{
    char digits[64];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), whole, std::chars_format::fixed, 0);
    return {digits, written.ptr};
}

}

std::string angleText(float quantity, std::string_view decimalSeparator)
{
    // No quantity the rules can produce is NaN or infinite; these texts keep
    // the label defined should one ever arrive: "NaN°", "∞°" and "-∞°".
    if (std::isnan(quantity))
        return "NaN°";
    if (std::isinf(quantity))
        return quantity < 0 ? "-∞°" : "∞°";

    // A single times 100 or 1000 is exact in extended precision, so the
    // rounding to hundredths and the tests below see the single's exact value.
    const long double magnitude = std::fabs(static_cast<long double>(quantity));
    const long double hundredths = std::round(magnitude * 100.0L);

    std::string text;
    if (hundredths == 0) {
        text = "00";
        text += decimalSeparator;
        text += magnitude * 1000.0L < 1.0L ? "0" : "00";
    } else {
        if (quantity < 0)
            text = "-";
        // Two integer digits at least, then the two decimals.
        std::string digits = wholeDigits(hundredths);
        if (digits.size() < 4)
            digits.insert(0, 4 - digits.size(), '0');
        const std::size_t point = digits.size() - 2;
        text.append(digits, 0, point);
        text += decimalSeparator;
        text += digits[point];
        if (digits[point + 1] != '0')
            text += digits[point + 1];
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
