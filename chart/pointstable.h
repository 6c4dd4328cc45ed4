// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include "optics/rays.h"

namespace chart {

// The chart's points as comma-separated values: a header row, then one row
// for each angle of incidence from 0 to 90 with each ray's value held at
// that angle. A value is written as the shortest text that
// reads back as the same float, with the user's decimal separator; fields are
// separated by ";" where that separator is ",", otherwise by ",". A curve cut
// short leaves its later cells empty.
QString pointsTable(const QString &incidenceTitle, const QString &quantityTitle,
                    const optics::PerRay<const QList<QPointF> *> &curves, const QString &decimalSeparator);

// The shortest text that reads back as the same float, with the separator
// given in place of ".".
QString shortestText(float value, const QString &decimalSeparator);

}
