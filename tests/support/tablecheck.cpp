// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecheck.h"

#include "numbertext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace checks {

// Checks the table's shape first, then compares it cell by cell with the curves and returns a
// description at the first mismatch. Each row stands for a whole angle, and a curve's point
// belongs to it when its x equals that angle. The cells are parsed by readFloat, which rejects
// stray characters around a number.
QString tableMatchesPoints(const QString &table, const QString &decimalSeparator,
                           const optics::PerRay<const QList<QPointF> *> &curves)
{
    const QChar separator = decimalSeparator == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    QStringList rows = table.split(QLatin1Char('\n'));
    while (!rows.isEmpty() && rows.front().startsWith(QLatin1Char('#')))
        rows.removeFirst();
    // A header, 91 rows and the empty piece that split leaves after the last line end make 93.
    if (rows.size() != 93 || !rows.back().isEmpty())
        return QStringLiteral("%1 lines, not a header, 91 rows and a final line end").arg(rows.size());
    for (int incidence = 0; incidence <= 90; ++incidence) {
        // Row 0 is the header, whose wording is not checked, so angle 0 is in row 1.
        const QStringList cells = rows[incidence + 1].split(separator);
        if (cells.size() != qsizetype(curves.size()) + 1 || cells[0] != QString::number(incidence))
            return QStringLiteral("row %1: '%2'").arg(incidence).arg(rows[incidence + 1]);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const QList<QPointF> &points = *curves[i];
            const QString &cell = cells[qsizetype(i) + 1];
            // The comparison is exact: a point at 30.5 belongs to no row.
            const auto point = std::find_if(points.begin(), points.end(),
                                            [incidence](const QPointF &at) { return at.x() == incidence; });
            if (point == points.end()) {
                if (!cell.isEmpty())
                    return QStringLiteral("row %1, column %2: '%3' where the curve has no point")
                        .arg(incidence)
                        .arg(i + 1)
                        .arg(cell);
                continue;
            }
            // Four decimals: within half of the last one, a trailing zero
            // left out.
            const std::optional<float> value = readFloat(cell, decimalSeparator);
            // For "0,54" this is 4 - 1 - 1 = 2; a number without a separator has 0 decimals, so
            // "10" may end in a zero where "0,10" may not.
            const qsizetype decimals = cell.contains(decimalSeparator) ? cell.size() - cell.indexOf(decimalSeparator) - 1 : 0;
            // The further 1e-5 leaves room for the rounding of a float.
            if (!value || std::fabs(*value - point->y()) > 0.5e-4 + 1e-5 || decimals > 4 || (cell.endsWith(QLatin1Char('0')) && decimals > 0))
                return QStringLiteral("row %1, column %2: '%3' for %4")
                    .arg(incidence)
                    .arg(i + 1)
                    .arg(cell)
                    .arg(point->y());
        }
    }
    return {};
}

}
