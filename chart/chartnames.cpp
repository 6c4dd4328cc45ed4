// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartnames.h"

#include "widgets/tapplication.h"

#include <QCoreApplication>

namespace chart {

namespace {

// The texts of this file, translated under one context.
class ChartNames
{
    Q_DECLARE_TR_FUNCTIONS(ChartNames)
};

}

QString wholeNumber(double whole)
{
    // A copy of the locale, so that leaving out the separators affects this text alone.
    QLocale numbers = widgets::TApplication::instance().numberLocale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers.toString(whole, 'f', 0);
}

QString wavelengthName(float wavelength)
{
    return ChartNames::tr("%1 nm").arg(wholeNumber(wavelength));
}

QString lineCurveName(const optics::SpectralLine &line)
{
    const QString wavelength = QString::fromStdString(
        optics::wavelengthText(line.nanometres, widgets::TApplication::instance().decimalSeparator().toStdString()));
    // The name must point to a terminated string; an empty one, not a null pointer, means a line
    // without a name, which gets no parentheses.
    if (*line.name == '\0')
        return ChartNames::tr("%1 nm").arg(wavelength);
    // Both texts go in through one call, so a percent sign within the first is not taken for a
    // place marker.
    return ChartNames::tr("%1 nm (%2)").arg(wavelength, QString::fromUtf8(line.name));
}

QString quantityAxisTitle(optics::Quantity quantity)
{
    return quantity == optics::Quantity::Deviation ? ChartNames::tr("Déviation (°)") : ChartNames::tr("Angle de diffraction (°)");
}

}
