// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlineseries.h"

#include <QLineSeries>
#include <QPen>

#include <algorithm>

namespace widgets {

// Keeps a curve's points and nulls in two lists, each sorted by x as it is filled, and merges them
// into segments when asked. Edits of the points leave the Qt series alone and call the changed
// callback, which must therefore be callable; only the pen and the point markers go to the series
// directly.
TLineSeries::TLineSeries(QLineSeries *shown, TColor colour, std::function<void()> changed)
    : m_shown(shown)
    , m_colour(colour)
    , m_changed(std::move(changed))
{
    dress(*m_shown);
}

void TLineSeries::dress(QLineSeries &segment) const
{
    QPen pen(toQColor(m_colour));
    pen.setWidth(2);
    segment.setPen(pen);
    segment.setPointsVisible(false);
    segment.setPointLabelsVisible(false);
}

void TLineSeries::setColour(TColor colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    dress(*m_shown);
    m_changed();
}

void TLineSeries::clear()
{
    m_points.clear();
    m_nulls.clear();
    m_changed();
}

void TLineSeries::addXY(double x, double y)
{
    if (m_points.isEmpty() || x >= m_points.back().x()) {
        m_points.append(QPointF(x, y));
    } else {
        // A point goes after those of equal x: into x values 1, 2, 2, 3, another 2 enters at index
        // 3.
        const auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                                         [](double value, const QPointF &point) { return value < point.x(); });
        m_points.insert(at, QPointF(x, y));
    }
    m_changed();
}

void TLineSeries::addNullXY(double x)
{
    m_nulls.insert(std::upper_bound(m_nulls.begin(), m_nulls.end(), x), x);
    m_changed();
}

QList<QList<QPointF>> TLineSeries::segments() const
{
    QList<QList<QPointF>> parts;
    if (m_points.isEmpty())
        return parts;
    parts.append(QList<QPointF>{m_points.front()});
    auto null = m_nulls.begin();
    for (qsizetype i = 1; i < m_points.size(); ++i) {
        const double before = m_points[i - 1].x();
        const double at = m_points[i].x();
        while (null != m_nulls.end() && *null <= before)
            ++null;
        // Only a null strictly between two neighbours splits: with points at 1 and 3, one at 2
        // does, one at 3 does not. Several nulls in one gap split once, the rest being skipped
        // next round.
        if (null != m_nulls.end() && *null < at)
            parts.append(QList<QPointF>());
        parts.back().append(m_points[i]);
    }
    return parts;
}

}
