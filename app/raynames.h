// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/quantity.h"

#include <QString>

#include <cstddef>

// The words that tell assistive technology which ray is which, in the
// user's language and number notation.

// "Bleu", "Vert" or "Rouge", by the ray's index in the ray table.
QString colourName(std::size_t colour);

// What a ray is called before its wavelength: its colour, by index, or with
// true colours, where its colour is its wavelength's, "Rayon".
QString rayWord(std::size_t colour, bool trueColours);

// "Bleu, 450 nm": the ray's colour, by index, and its wavelength as written;
// with true colours "Rayon de 450 nm".
QString rayName(std::size_t colour, const QString &wavelength, bool trueColours);

// What a ray's label is heard as before its caption: "Bleu, 450 nm : ".
QString labelPrefix(std::size_t colour, const QString &wavelength, bool trueColours);

// A whole number, as a stored wavelength or angle holds it.
QString wholeNumberText(double whole);

// The name of the quantity the labels show: "déviation" or "angle de
// diffraction".
QString quantityName(optics::Quantity quantity);
