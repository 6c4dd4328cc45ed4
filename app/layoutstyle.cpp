// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutstyle.h"

#include "widgets/deferredicon.h"
#include "widgets/resourceimage.h"

#include <array>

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

void fillWith(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

namespace {

struct RoleColours
{
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// Qt's Fusion style draws in these colours when no theme changes them.
constexpr RoleColours lightColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

}

QPalette windowPalette()
{
    QPalette palette;
    for (const RoleColours &colours : lightColours) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

// Decoded when first drawn, not when given to a window: its pictures are
// wanted only once the window is on the screen. The window's icon and the
// application's share them, so that each is decoded once.
QIcon talvinIcon()
{
    constexpr std::array<int, 6> sizes = {16, 32, 48, 64, 128, 256};
    QList<QSize> drawn;
    for (int size : sizes)
        drawn.append(QSize(size, size));
    return widgets::deferredIcon([sizes]() {
        QIcon icon;
        for (int size : sizes)
            icon.addPixmap(widgets::resourcePixmap(QStringLiteral(":/talvin-%1.png").arg(size), "png"));
        return icon;
    }, drawn);
}
