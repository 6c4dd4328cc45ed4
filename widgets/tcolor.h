// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

namespace widgets {

// Colours are 24-bit values in blue-green-red order, as the layout and the
// drawing code state them.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;

constexpr TColor fromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Red fills the low byte: fromRgb(0, 0, 128) gives 0x800000, which is clNavy. Widening each
    // byte before its shift keeps the arithmetic unsigned.
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

inline QColor toQColor(TColor colour)
{
    // The shift binds tighter than the mask: clNavy gives red 0, green 0, blue 0x80. Bits above
    // the low 24 are ignored.
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

inline TColor fromQColor(QColor colour)
{
    // Alpha is dropped.
    return TColor(colour.red()) | TColor(colour.green()) << 8 | TColor(colour.blue()) << 16;
}

}
