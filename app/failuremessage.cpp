// SPDX-License-Identifier: GPL-3.0-or-later
#include "failuremessage.h"

#include "raynames.h"

#include "diagrams/raytable.h"
#include "optics/errors.h"
#include "widgets/tapplication.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

namespace {

// The texts of this file, translated under one context.
class Failures
{
    Q_DECLARE_TR_FUNCTIONS(Failures)
};

// The length is passed along, so a NUL inside the text does not cut it short and no terminator is
// needed.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each field as its reason names it; a wavelength's is its ray's.
QString fieldName(optics::Field field)
{
    // A field that belongs to a ray gives that ray's index in rayTable.
    if (const auto ray = optics::rayOfField(field))
        return Failures::tr(diagrams::rayTable.at(*ray).wavelengthFieldName);
    // Whatever is neither a wavelength nor the line density is worded as the incidence, so a field
    // added to the enumeration would be too until it gets a case here.
    return field == optics::Field::LineDensity ? Failures::tr("Nombre de traits par mm")
                                               : Failures::tr("Angle d'incidence α");
}

// Two decimals, or as many more as it takes to tell the value from ±1, the
// sign written as the interval writes it.
QString sineText(double sinbeta)
{
    // Fixed notation takes at most 309 digits before the point, with a sign, the point and 17
    // decimals after: 328 characters, so the conversion has room for any finite value.
    char digits[400];
    std::string_view text;
    // The text is read back to see what its rounding shows. 1.32 stops at two decimals; 1.004 is
    // first written 1.00, which does not exceed 1, then 1.004, which does.
    for (int decimals = 2; decimals <= 17; ++decimals) {
        const auto written = std::to_chars(std::begin(digits), std::end(digits), sinbeta,
                                           std::chars_format::fixed, decimals);
        text = std::string_view(digits, std::size_t(written.ptr - digits));
        double shown = 0;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        if (std::fabs(shown) > 1)
            break;
    }
    // The point is replaced only now, since from_chars above reads nothing but a point.
    QString sine = QString::fromLatin1(text.data(), qsizetype(text.size()));
    sine.replace(QLatin1Char('.'), widgets::TApplication::instance().decimalSeparator());
    return sine.replace(QLatin1Char('-'), QChar(0x2212));
}

QString rayReason(const optics::RayWithoutSolution &ray)
{
    const QString wavelength = wholeNumberText(ray.lambda);
    // A ray with a colour is named from rayTable with its wavelength in brackets, any other by its
    // wavelength alone.
    const QString named = ray.colour ? Failures::tr("%1 (%2 nm)").arg(Failures::tr(diagrams::rayTable.at(*ray.colour).rayName), wavelength)
                                     : Failures::tr("Rayon de %1 nm").arg(wavelength);
    return Failures::tr("%1, ordre %2 : sin β = %3, hors de [−1 ; 1] : pas de rayon diffracté.")
        .arg(named, wholeNumberText(ray.order), sineText(ray.sinbeta));
}

}

// The particular kinds are tested before optics::Error, so the general case cannot take them
// first. The context given to translate() is the one Failures::tr uses and must stay the same for
// the translations to be found.
QString failureMessage(const std::exception &error)
{
    if (const auto *conversion = dynamic_cast<const optics::ConversionError *>(&error))
        return QCoreApplication::translate("Failures", "'%1' n'est pas une valeur entière correcte")
            .arg(fromUtf8(conversion->fieldText()));
    if (dynamic_cast<const optics::InvalidOperation *>(&error))
        return QCoreApplication::translate("Failures", "Opération en virgule flottante incorrecte");
    if (const auto *failure = dynamic_cast<const optics::Error *>(&error))
        return fromUtf8(failure->message());
    return QString::fromUtf8(error.what());
}

QStringList failureReasons(const std::exception &error)
{
    QStringList reasons;
    if (const auto *conversion = dynamic_cast<const optics::ConversionError *>(&error)) {
        // A conversion failure that names no field adds no reason, and the list stays empty.
        if (const auto field = conversion->field())
            reasons.append(Failures::tr("%1 : « %2 » n'est pas un nombre entier.")
                               .arg(fieldName(*field),
                                    fromUtf8(conversion->fieldText())));
    }
    if (const auto *invalid = dynamic_cast<const optics::InvalidOperation *>(&error)) {
        for (const optics::RayWithoutSolution &ray : invalid->rays())
            reasons.append(rayReason(ray));
    }
    return reasons;
}

QString failureReport(const std::exception &error)
{
    // Only the message goes through reportText(); the reasons follow as they are, and without any
    // the report is that one line.
    QStringList lines{widgets::TApplication::reportText(failureMessage(error))};
    lines.append(failureReasons(error));
    return lines.join(QLatin1Char('\n'));
}
