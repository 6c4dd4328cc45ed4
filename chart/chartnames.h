// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/quantity.h"

#include <QString>

namespace chart {

// A whole number in the user's notation, without group separators.
QString wholeNumber(double whole);

// A curve's name, its wavelength as swept: "450 nm".
QString wavelengthName(float wavelength);

// The vertical axis's title for the quantity chosen, with its unit.
QString quantityAxisTitle(optics::Quantity quantity);

}
