// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/incidencesweep.h"

#include <QStringList>

// What the swept chart shows, read out for assistive technology: the
// quantity, then for each curve its colour and wavelength and its value at
// its first angle of incidence, at its minimum and at its last, as the
// labels write angles, then the chart's notes of the angles without a
// solution. The state is the one the sweep ran in; with true colours a curve
// is named by its wavelength alone.
QString describeChart(optics::Quantity quantity, const optics::PerRay<QList<QPointF>> &curves,
                      const optics::CalcState &state, const QStringList &notes, bool trueColours);

// The same for a lamp's or white light's curves, each named by its line.
QString describeChart(optics::Quantity quantity, const std::vector<chart::LineCurve> &lines, const QStringList &notes);
