// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecheck.h"

#include "numbertext.h"

#include <QStringList>

namespace checks {

QString tableMatchesPoints(const QString &table, const QString &decimalSeparator,
                           const std::array<const QList<QPointF> *, 3> &blueGreenRed)
{
    const QChar separator = decimalSeparator == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList rows = table.split(QLatin1Char('\n'));
    if (rows.size() != 93 || !rows.back().isEmpty())
        return QStringLiteral("%1 lines, not a header, 91 rows and a final line end").arg(rows.size());
    for (int incidence = 0; incidence <= 90; ++incidence) {
        const QStringList cells = rows[incidence + 1].split(separator);
        if (cells.size() != 4 || cells[0] != QString::number(incidence))
            return QStringLiteral("row %1: '%2'").arg(incidence).arg(rows[incidence + 1]);
        for (std::size_t i = 0; i < blueGreenRed.size(); ++i) {
            const QList<QPointF> &points = *blueGreenRed[i];
            const QString &cell = cells[qsizetype(i) + 1];
            if (qsizetype(incidence) >= points.size()) {
                if (!cell.isEmpty())
                    return QStringLiteral("row %1, column %2: '%3' beyond the curve")
                        .arg(incidence)
                        .arg(i + 1)
                        .arg(cell);
                continue;
            }
            const std::optional<float> value = readFloat(cell, decimalSeparator);
            if (value != static_cast<float>(points[incidence].y()) || points[incidence].x() != incidence)
                return QStringLiteral("row %1, column %2: '%3' for %4")
                    .arg(incidence)
                    .arg(i + 1)
                    .arg(cell)
                    .arg(points[incidence].y());
        }
    }
    return {};
}

}
