// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors.h"

#include <cstdint>
#include <string_view>

namespace optics {

// Parses a field's whole text as a 32-bit whole number: leading spaces (only
// the space character), at most one sign, then decimal digits or one of the
// hexadecimal prefixes "$", "x", "X", "0x", "0X" with hexadecimal digits, and
// nothing after them. Decimal values must fit 32 bits; hexadecimal ones take
// at most eight significant digits as a 32-bit pattern read as signed.
// Throws ConversionError naming the text, and the field when given, when it
// is not of that form.
std::int32_t parseWholeNumber(std::string_view text, std::optional<Field> field = std::nullopt);

}
