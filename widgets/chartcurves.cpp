// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartcurves.h"

#include "tlineseries.h"

#include <QChart>
#include <QLineSeries>

namespace widgets {

// Maps the series' points to chart coordinates and keeps the result. Chart and series list are
// held by reference and must outlive the object. The result is not renewed, so a changed plot
// area, axis or point needs a new object.
ChartCurves::ChartCurves(QChart &chart, const std::vector<std::unique_ptr<TLineSeries>> &series)
    : m_chart(chart)
    , m_series(series)
{
}

const std::vector<QPolygonF> &ChartCurves::drawn()
{
    if (m_drawn)
        return *m_drawn;
    // Filled before the loop, so that even no curves at all count as mapped.
    std::vector<QPolygonF> &curves = m_drawn.emplace();
    for (const std::unique_ptr<TLineSeries> &series : m_series) {
        for (const QList<QPointF> &segment : series->segments()) {
            QPolygonF shown;
            shown.reserve(segment.size());
            for (const QPointF &point : segment)
                shown << m_chart.mapToPosition(point, series->shown());
            curves.push_back(shown);
        }
    }
    return curves;
}

}
