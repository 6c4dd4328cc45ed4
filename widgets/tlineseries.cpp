// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlineseries.h"

#include <QLineSeries>
#include <QPen>

#include <algorithm>

namespace widgets {

TLineSeries::TLineSeries(QLineSeries *shown, TColor colour, std::function<void()> changed)
    : m_shown(shown)
    , m_colour(colour)
    , m_changed(std::move(changed))
{
    QPen pen(toQColor(colour));
    pen.setWidth(2);
    m_shown->setPen(pen);
    m_shown->setPointsVisible(false);
    m_shown->setPointLabelsVisible(false);
}

void TLineSeries::clear()
{
    m_points.clear();
    m_changed();
}

void TLineSeries::addXY(double x, double y)
{
    if (m_points.isEmpty() || x >= m_points.back().x()) {
        m_points.append(QPointF(x, y));
    } else {
        const auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                                         [](double value, const QPointF &point) { return value < point.x(); });
        m_points.insert(at, QPointF(x, y));
    }
    m_changed();
}

}
