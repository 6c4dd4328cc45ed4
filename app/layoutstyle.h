// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's fonts, mapped to metric-compatible faces: "MS Sans Serif" and
// "Arial" at an 11-pixel character height both come out as Liberation Sans,
// the window font slightly narrowed.
QFont windowFont();
QFont rayLabelFont();
void installFontSubstitutions();
