// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/lightsource.h"

#include <QString>

// What the user reads a light source as: "Lampe à mercure".
QString lightSourceName(optics::LightSource source);

// What a lamp's or white light's ray is heard and written as: "Hg,
// 546,07 nm"; in white light the wavelength alone.
QString lineName(const optics::SpectralLine &line);
