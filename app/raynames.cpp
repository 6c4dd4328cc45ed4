// SPDX-License-Identifier: GPL-3.0-or-later
#include "raynames.h"

#include "diagrams/raytable.h"
#include "widgets/tapplication.h"

#include <QCoreApplication>

// Builds the translated words for a ray, each longer form wrapping a shorter one: the label prefix
// holds the ray's name, which holds its colour unless true colours are on. An index outside the
// ray table throws, but only where the colour is looked up.
QString colourName(std::size_t colour)
{
    return QCoreApplication::translate("RayNames", diagrams::rayTable.at(colour).colourName);
}

QString rayWord(std::size_t colour, bool trueColours)
{
    return trueColours ? QCoreApplication::translate("RayNames", "Rayon") : colourName(colour);
}

QString rayName(std::size_t colour, const QString &wavelength, bool trueColours)
{
    if (trueColours)
        return QCoreApplication::translate("RayNames", "Rayon de %1 nm").arg(wavelength);
    // Both markers are filled in one pass, so a "%1" in the typed wavelength stays as it is.
    return QCoreApplication::translate("RayNames", "%1, %2 nm").arg(colourName(colour), wavelength);
}

QString labelPrefix(std::size_t colour, const QString &wavelength, bool trueColours)
{
    return QCoreApplication::translate("RayNames", "%1 : ").arg(rayName(colour, wavelength, trueColours));
}

QString wholeNumberText(double whole)
{
    QLocale numbers = widgets::TApplication::instance().numberLocale();
    // Set on a copy of the locale: 1200 is written "1200", without a separator.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers.toString(whole, 'f', 0);
}

QString quantityName(optics::Quantity quantity)
{
    return quantity == optics::Quantity::Deviation ? QCoreApplication::translate("RayNames", "déviation")
                           : QCoreApplication::translate("RayNames", "angle de diffraction");
}
