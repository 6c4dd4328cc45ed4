// SPDX-License-Identifier: GPL-3.0-or-later
#include "raynames.h"

#include "diagrams/raytable.h"
#include "widgets/tapplication.h"

#include <QCoreApplication>

QString colourName(std::size_t colour)
{
    return QCoreApplication::translate("RayNames", diagrams::rayTable.at(colour).colourName);
}

QString rayName(std::size_t colour, const QString &wavelength)
{
    return QCoreApplication::translate("RayNames", "%1, %2 nm").arg(colourName(colour), wavelength);
}

QString labelPrefix(std::size_t colour, const QString &wavelength)
{
    return QCoreApplication::translate("RayNames", "%1 : ").arg(rayName(colour, wavelength));
}

QString wholeNumberText(double whole)
{
    QLocale numbers = widgets::TApplication::instance().numberLocale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers.toString(whole, 'f', 0);
}

QString quantityName(optics::Quantity quantity)
{
    return quantity == optics::Quantity::Deviation ? QCoreApplication::translate("RayNames", "déviation")
                           : QCoreApplication::translate("RayNames", "angle de diffraction");
}
