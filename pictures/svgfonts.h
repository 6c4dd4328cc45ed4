// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace pictures {

// The SVG with each font-family naming the family the text was drawn in,
// which may be a substitute for the one the page asked for, then common
// families and the generic one: another machine draws the picture in the
// same family or the nearest it has.
QByteArray withDrawnFontFamilies(const QByteArray &svg);

}
