// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutstyle.h"

// Liberation Sans narrowed to 95 % writes the captions in the widths the
// layout was drawn for ("Longueurs d'ondes (nm)" in 113 pixels).
QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStretch(95);
    return font;
}

QFont rayLabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
