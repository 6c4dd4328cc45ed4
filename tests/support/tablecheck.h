// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include "optics/rays.h"

namespace checks {

// The table of a chart's points, read as a spreadsheet would, after the
// comment lines ("#" first) that may open it: a header line,
// 91 rows holding the incidences 0 to 90 and the points of the curves, in
// the rays' order, each within half of its fourth decimal and without a trailing
// zero, and a final line end. Fields are split at ";" where the decimal
// separator is a comma, else at ",". An angle without a point leaves its
// cell empty. Empty when the table
// holds exactly those points, else the first difference.
QString tableMatchesPoints(const QString &table, const QString &decimalSeparator,
                           const optics::PerRay<const QList<QPointF> *> &curves);

}
