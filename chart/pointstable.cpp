// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointstable.h"

#include "incidencesweep.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace chart {

// Turns the curves into text, one row for each whole angle. pointsTable writes the optional
// parameters line, the header and the rows; cellAt finds a curve's point for each cell and
// tableValue formats it. The search is binary, so each curve's points must be in ascending order
// of angle, as the sweep appends them.
QString tableValue(double value, const QString &decimalSeparator)
{
    QString text = QString::number(value, 'f', tableDecimals);
    // Four decimals are always written, so the zeros end at the point at the latest: "100.0000"
    // becomes "100." and then "100".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A value such as -0.00001 rounds to "-0.0000" and is cut down to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    // Replaced last, as the steps above look for a point.
    return text.replace(QLatin1Char('.'), decimalSeparator);
}

namespace {

// The value held at that angle, if the curve has one there.
QString cellAt(const QList<QPointF> &points, int incidence, const QString &decimalSeparator)
{
    // Finds the first point not before the angle. With points at 39 and 41, looking for 40 gives
    // the one at 41, whose angle differs, so the cell is empty.
    const auto at = std::lower_bound(points.begin(), points.end(), incidence,
                                     [](const QPointF &point, int x) { return point.x() < x; });
    if (at == points.end() || at->x() != incidence)
        return {};
    return tableValue(at->y(), decimalSeparator);
}

}

QString pointsTable(const std::vector<QString> &curveNames, const std::vector<const QList<QPointF> *> &curves,
                    const QString &decimalSeparator, const QString &parameters)
{
    // Fields are not quoted, so a decimal comma may not separate them too.
    const QString fieldSeparator = decimalSeparator == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    QStringList header{QCoreApplication::translate("PointsTable", "alpha (°)")};
    for (const QString &name : curveNames)
        header << QCoreApplication::translate("PointsTable", "%1 (°)").arg(name);
    QString table = parameters.isEmpty() ? QString() : QStringLiteral("# ") + parameters + QLatin1Char('\n');
    table += header.join(fieldSeparator) + QLatin1Char('\n');
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        QStringList row{QString::number(incidence)};
        for (const QList<QPointF> *points : curves)
            row << cellAt(*points, incidence, decimalSeparator);
        table += row.join(fieldSeparator) + QLatin1Char('\n');
    }
    return table;
}

}
