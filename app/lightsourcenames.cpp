// SPDX-License-Identifier: GPL-3.0-or-later
#include "lightsourcenames.h"

#include "widgets/tapplication.h"

#include <QCoreApplication>

namespace {

struct SourceName
{
    optics::LightSource source;
    // The French source text, which is also the lookup key: changing it here without the
    // translation files loses its translation.
    const char *name;
};

// In the order of optics::sources.
constexpr SourceName sourceNames[] = {
    {optics::LightSource::Fields, QT_TRANSLATE_NOOP("LightSources", "Trois longueurs d'onde")},
    {optics::LightSource::WhiteLight, QT_TRANSLATE_NOOP("LightSources", "Lumière blanche")},
    {optics::LightSource::Mercury, QT_TRANSLATE_NOOP("LightSources", "Lampe à mercure")},
    {optics::LightSource::Sodium, QT_TRANSLATE_NOOP("LightSources", "Lampe à sodium")},
    {optics::LightSource::Hydrogen, QT_TRANSLATE_NOOP("LightSources", "Lampe à hydrogène")},
    {optics::LightSource::Helium, QT_TRANSLATE_NOOP("LightSources", "Lampe à hélium")},
    {optics::LightSource::Neon, QT_TRANSLATE_NOOP("LightSources", "Lampe au néon")},
};

}

QString lightSourceName(optics::LightSource source)
{
    for (const SourceName &named : sourceNames) {
        // Translated at each call rather than in the table, which is constant and may be built
        // before any translator is installed.
        if (named.source == source)
            return QCoreApplication::translate("LightSources", named.name);
    }
    // A source without a row in the table gets a null string.
    return {};
}

QString lineName(const optics::SpectralLine &line)
{
    // The number is written with the application's decimal separator, so 546.07 reads "546,07"
    // where that is a comma.
    const QString wavelength = QString::fromStdString(optics::wavelengthText(
        line.nanometres, widgets::TApplication::instance().decimalSeparator().toStdString()));
    // A line with an empty name shows its wavelength alone, without a leading comma.
    if (*line.name == '\0')
        return QCoreApplication::translate("LightSources", "%1 nm").arg(wavelength);
    // Both values go into one arg call, so a "%" sequence inside the name is not taken for a
    // placeholder.
    return QCoreApplication::translate("LightSources", "%1, %2 nm").arg(QString::fromUtf8(line.name), wavelength);
}
