// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace optics {

// The two failures a user can meet. Both end the computation at the step
// that raised them; the messages are shown to the user as they stand.
class ConversionError : public std::runtime_error
{
public:
    // The field's whole text, unchanged, stands between the apostrophes.
    explicit ConversionError(std::string_view fieldText);
};

class InvalidOperation : public std::runtime_error
{
public:
    InvalidOperation();
};

}
