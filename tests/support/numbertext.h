// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace checks {

// A number as the program writes it into a table or a picture, read the same
// whatever the process's locale: the decimal separator given (replaced by a
// point), an optional minus sign, an exponent, nothing else around it.
// nullopt for anything else, an empty text or a trailing character included.
std::optional<float> readFloat(QStringView text, QStringView decimalSeparator = u".");
std::optional<double> readDouble(QStringView text, QStringView decimalSeparator = u".");

}
