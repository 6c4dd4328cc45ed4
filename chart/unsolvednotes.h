// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "optics/rays.h"

#include <vector>

namespace chart {

// What the chart says of its points without a solution, one sentence for
// each run of angles of incidence without one, ray by ray. A run is named by the angles with a point on either side of
// it: "Pas de solution pour 700 nm avant α = 43°".
QStringList unsolvedNotes(const optics::PerRay<QList<int>> &unsolved, const optics::PerRay<float> &wavelengths);

struct LineCurve;

// The same for a lamp's or white light's curves, each named by its
// wavelength as its label writes it.
QStringList unsolvedNotes(const std::vector<LineCurve> &lines);

}
