// SPDX-License-Identifier: GPL-3.0-or-later
#include "wholenumber.h"

namespace optics {

namespace {

// Reads a field's text from left to right into a 32-bit integer: spaces, a sign and a hexadecimal
// prefix are cut off the front in that order, and what remains must consist of digits alone.
// Hexadecimal builds an unsigned pattern, decimal a 64-bit magnitude, each checked as digits
// arrive so that long input cannot overflow.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at the start of rest, 0 when there is none.
std::size_t hexPrefixLength(std::string_view rest)
{
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    return 0;
}

}

std::int32_t parseWholeNumber(std::string_view text, std::optional<Field> field)
{
    // Builds the error from the untouched text, not from what is left of it, so the message shows
    // the input whole.
    const auto fail = [text, field]() { return ConversionError(text, field); };

    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);

    bool negative = false;
    if (rest.starts_with('-') || rest.starts_with('+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (const std::size_t prefix = hexPrefixLength(rest)) {
        rest.remove_prefix(prefix);
        if (rest.empty())
            throw fail();
        std::uint32_t pattern = 0;
        for (const char c : rest) {
            const int digit = hexDigitValue(c);
            // Above 0x0FFFFFFF the top four bits are in use and another shift would lose them.
            // Leading zeros keep the pattern at 0 and so cost no room.
            if (digit < 0 || pattern > 0x0FFFFFFFu)
                throw fail();
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        // The pattern is read as signed, then negated without a range test.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }

    if (rest.empty())
        throw fail();
    constexpr std::int64_t limit = 2147483648; // magnitude of the most negative value
    std::int64_t magnitude = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9')
            throw fail();
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            throw fail();
    }
    // The loop lets 2147483648 through for both signs because it fits only when negative.
    if (!negative && magnitude == limit)
        throw fail();
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}
