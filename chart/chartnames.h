// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/lightsource.h"
#include "optics/quantity.h"

#include <QString>

namespace chart {

// A whole number in the user's notation, without group separators.
QString wholeNumber(double whole);

// A curve's name, its wavelength as swept: "450 nm".
QString wavelengthName(float wavelength);

// A lamp's or white light's curve's name: "546,07 nm (Hg)", "380 nm".
QString lineCurveName(const optics::SpectralLine &line);

// The vertical axis's title for the quantity chosen, with its unit.
QString quantityAxisTitle(optics::Quantity quantity);

}
