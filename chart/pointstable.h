// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

namespace chart {

// A label writes two decimals; the table two more, so that a value read back
// from it rounds to the label's.
inline constexpr int tableDecimals = 4;

// The chart's points as comma-separated values: a header row naming each
// column with its unit, the curves by their names ("450 nm (°)"), then one
// row for each angle of incidence from 0 to 90 with each ray's value held
// at that angle, in the user's decimal notation; fields are
// separated by ";" where the decimal separator is ",", otherwise by ",". An
// angle without a point leaves its cell empty. Parameters given come first,
// on a comment line ("# λ = 450, 550, 700 nm · …") that names what the
// points were swept for.
QString pointsTable(const std::vector<QString> &curveNames, const std::vector<const QList<QPointF> *> &curves,
                    const QString &decimalSeparator, const QString &parameters = QString());

// The value rounded to tableDecimals, its trailing zeros left out: "33,4612",
// "45,5", "0" (never "-0").
QString tableValue(double value, const QString &decimalSeparator);

}
