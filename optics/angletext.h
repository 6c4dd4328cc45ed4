// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace optics {

// A diffracted ray's label: the quantity written with the format "0#.0#"
// (at least two integer digits, one decimal always, a second one when it is
// not 0, halves rounded away from zero) followed by "°", for every finite
// single however large; NaN and the infinities have texts of their own. The
// separator is the user's decimal separator, as UTF-8.
std::string angleText(float quantity, std::string_view decimalSeparator);

// The incident ray's label, built from the angle field's text as typed.
std::string incidentText(std::string_view angleFieldText);

}
