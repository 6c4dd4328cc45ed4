// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/lightsource.h"
#include "optics/quantity.h"
#include "optics/rays.h"

#include <QString>

// What a picture shows, as the window holds it when the picture is taken:
// the fields' texts as typed, the order and the quantity chosen. A value,
// so that any page that words the parameters (a caption, a table's first
// line, a printed sheet) takes it without reaching a control.
struct CaptionParameters
{
    enum class Page { Reflection, Transmission, Chart };

    Page page = Page::Reflection;
    QString incidence;
    optics::PerRay<QString> wavelengths;
    QString lineDensity;
    int order = 1;
    bool allOrders = false;
    optics::Quantity quantity = optics::Quantity::Deviation;
    // A lamp or white light stands for the wavelength fields, which then
    // show nothing.
    optics::LightSource source = optics::LightSource::Fields;
    // The user's, for a lamp's wavelengths.
    QString decimalSeparator = QStringLiteral(".");
};

// The light the picture shows: "λ = 450, 550, 700 nm", "Lampe à mercure
// (6 raies de 404,66 à 579,07 nm)", "Lumière blanche (380 à 780 nm)".
QString captionWavelengths(const CaptionParameters &parameters);

// The caption line under a picture, in the user's language:
// "Réflexion · α = 30° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm ·
// Déviation". A value stands as typed where it parses as the program reads
// it, else as "?": the picture then shows nothing of it either. The chart
// sweeps every angle and marks the reflection tab's.
QString pictureCaption(const CaptionParameters &parameters);

// The chart's points' parameters, for the line before their table's header:
// the light, the line density, the order and the quantity.
QString tableCaption(const CaptionParameters &parameters);
