// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointstable.h"

#include "incidencesweep.h"

#include "diagrams/raytable.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <charconv>

namespace chart {

QString shortestText(float value, const QString &decimalSeparator)
{
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return QString::fromLatin1(text, written.ptr - text).replace(QLatin1Char('.'), decimalSeparator);
}

namespace {

// The value held at that angle, if the curve reached it.
QString cellAt(const QList<QPointF> &points, int incidence, const QString &decimalSeparator)
{
    const auto at = std::lower_bound(points.begin(), points.end(), incidence,
                                     [](const QPointF &point, int x) { return point.x() < x; });
    if (at == points.end() || at->x() != incidence)
        return {};
    return shortestText(static_cast<float>(at->y()), decimalSeparator);
}

}

QString pointsTable(const QString &incidenceTitle, const QString &quantityTitle,
                    const optics::PerRay<const QList<QPointF> *> &curves, const QString &decimalSeparator)
{
    const QString fieldSeparator = decimalSeparator == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    QStringList header{incidenceTitle};
    for (const diagrams::RayKind &ray : diagrams::rayTable)
        header << QCoreApplication::translate("PointsTable", "%1 %2 (°)")
                      .arg(quantityTitle, QCoreApplication::translate("PointsTable", ray.columnName));
    QString table = header.join(fieldSeparator) + QLatin1Char('\n');
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        QStringList row{QString::number(incidence)};
        for (const QList<QPointF> *points : curves)
            row << cellAt(*points, incidence, decimalSeparator);
        table += row.join(fieldSeparator) + QLatin1Char('\n');
    }
    return table;
}

}
