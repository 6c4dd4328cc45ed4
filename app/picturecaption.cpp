// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturecaption.h"

#include "lightsourcenames.h"

#include "optics/errors.h"
#include "optics/wholenumber.h"
#include "pictures/captionstrip.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PictureCaption", text);
}

// A caption says what the picture shows: a field the program cannot read
// drew nothing, and its text, whatever was typed or pasted, is not a value.
QString valueOf(const QString &typed)
{
    try {
        optics::parseWholeNumber(typed.toStdString());
    } catch (const optics::ConversionError &) {
        return QStringLiteral("?");
    }
    return typed.trimmed();
}

QString pageName(CaptionParameters::Page page)
{
    switch (page) {
    case CaptionParameters::Page::Reflection:
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "Réflexion"));
    case CaptionParameters::Page::Transmission:
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "Transmission"));
    case CaptionParameters::Page::Chart:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("PictureCaption", "Graphique"));
}

// The chart runs over every angle; its marker stands at the reflection
// tab's, and a field that does not parse marks none.
QString incidenceOf(const CaptionParameters &parameters)
{
    const QString incidence = valueOf(parameters.incidence);
    if (parameters.page != CaptionParameters::Page::Chart)
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "α = %1°")).arg(incidence);
    if (incidence == QLatin1String("?"))
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "α de 0 à 90°"));
    return translated(QT_TRANSLATE_NOOP("PictureCaption", "α de 0 à 90°, repère à %1°")).arg(incidence);
}

// The items the chart's table and every picture share, from the line
// density on.
QStringList gratingItems(const CaptionParameters &parameters)
{
    const QString quantity = parameters.quantity == optics::Quantity::Deviation
                                 ? translated(QT_TRANSLATE_NOOP("PictureCaption", "Déviation"))
                                 : translated(QT_TRANSLATE_NOOP("PictureCaption", "Angle de diffraction"));
    return {translated(QT_TRANSLATE_NOOP("PictureCaption", "%1 traits/mm")).arg(valueOf(parameters.lineDensity)),
            translated(QT_TRANSLATE_NOOP("PictureCaption", "ordre %1")).arg(parameters.order),
            captionWavelengths(parameters), quantity};
}

QString joined(const QStringList &items)
{
    return items.join(pictures::captionSeparator);
}

}

QString captionWavelengths(const CaptionParameters &parameters)
{
    const std::vector<optics::SpectralLine> lines = optics::tracedLines(parameters.source);
    if (lines.empty()) {
        QStringList values;
        for (const QString &wavelength : parameters.wavelengths)
            values << valueOf(wavelength);
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "λ = %1 nm")).arg(values.join(QStringLiteral(", ")));
    }
    const auto nanometres = [&parameters](const optics::SpectralLine &line) {
        return QString::fromStdString(
            optics::wavelengthText(line.nanometres, parameters.decimalSeparator.toStdString()));
    };
    const QString first = nanometres(lines.front());
    const QString last = nanometres(lines.back());
    const QString name = lightSourceName(parameters.source);
    if (parameters.source == optics::LightSource::WhiteLight)
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "%1 (%2 à %3 nm)")).arg(name, first, last);
    if (lines.size() == 2)
        return translated(QT_TRANSLATE_NOOP("PictureCaption", "%1 (raies de %2 et %3 nm)")).arg(name, first, last);
    return translated(QT_TRANSLATE_NOOP("PictureCaption", "%1 (%2 raies de %3 à %4 nm)"))
        .arg(name, QString::number(lines.size()), first, last);
}

QString pictureCaption(const CaptionParameters &parameters)
{
    QStringList items{pageName(parameters.page), incidenceOf(parameters)};
    items << gratingItems(parameters);
    // The other orders are drawn on the ray pages alone.
    if (parameters.allOrders && parameters.page != CaptionParameters::Page::Chart)
        items.insert(4, translated(QT_TRANSLATE_NOOP("PictureCaption", "tous les ordres")));
    return joined(items);
}

QString tableCaption(const CaptionParameters &parameters)
{
    QStringList items = gratingItems(parameters);
    // The light first: the columns are named by it.
    items.move(2, 0);
    return joined(items);
}
