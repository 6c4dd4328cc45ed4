// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartmarker.h"

#include "tlineseries.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace widgets {

namespace {

// Draws a vertical line at an x of the data and, on request, a dot where each series has a point
// at that x. Setting the x only stores it; place() maps it through the chart, hides what lies off
// the plot and adds dots as series need them. It therefore has to follow each change of the x, the
// plot area, the axis or the points.
constexpr qreal dotRadius = 4;

}

// A binary search, so the points must be sorted by rising x. The match is exact and nothing is
// interpolated: with points at 1 and 2, asking for 1.5 finds 2 and returns nothing.
std::optional<double> valueAt(const TLineSeries &series, double x)
{
    const QList<QPointF> &points = series.points();
    const auto at = std::lower_bound(points.begin(), points.end(), x,
                                     [](const QPointF &point, double wanted) { return point.x() < wanted; });
    if (at == points.end() || at->x() != x)
        return std::nullopt;
    return at->y();
}

ChartMarker::ChartMarker(QChart &chart, QColor line, qreal width, bool dots, qreal z)
    : m_chart(chart)
    , m_line(new QGraphicsLineItem(&chart))
    , m_withDots(dots)
    , m_z(z)
{
    m_line->setPen(QPen(line, width));
    m_line->setZValue(z);
    m_line->hide();
}

void ChartMarker::place(const std::vector<const TLineSeries *> &series)
{
    const QRectF plot = m_chart.plotArea();
    // The cast needs the first horizontal axis to be a QValueAxis; without an axis this is null
    // and the line stays hidden.
    const auto *axis = static_cast<const QValueAxis *>(m_chart.axes(Qt::Horizontal).value(0));
    const bool shown = m_x && axis && !series.empty() && !plot.isEmpty() && *m_x >= axis->min() && *m_x <= axis->max();
    m_line->setVisible(shown);
    if (shown) {
        const qreal x = m_chart.mapToPosition(QPointF(*m_x, 0), series.front()->shown()).x();
        m_line->setLine(x, plot.top(), x, plot.bottom());
    }
    while (shown && m_withDots && m_dots.size() < series.size()) {
        // Centred on the item's origin, so that setPos() puts the middle of the dot on the point.
        auto *dot = new QGraphicsEllipseItem(-dotRadius, -dotRadius, 2 * dotRadius, 2 * dotRadius, &m_chart);
        dot->setZValue(m_z + 1);
        dot->setPen(QPen(Qt::white, 1.5));
        m_dots.push_back(dot);
    }
    // Each dot shown or hidden once: a dot hidden and shown again is
    // repainted though it has not moved.
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        // Dots left over from a longer list of series get no value and are hidden.
        const std::optional<double> value = shown && i < series.size() ? valueAt(*series[i], *m_x) : std::nullopt;
        const QPointF at = value ? m_chart.mapToPosition(QPointF(*m_x, *value), series[i]->shown()) : QPointF();
        // A pixel of slack keeps a point on the plot's very edge.
        const bool onPlot = value && plot.adjusted(-1, -1, 1, 1).contains(at);
        if (onPlot) {
            m_dots[i]->setBrush(toQColor(series[i]->seriesColor()));
            m_dots[i]->setPos(at);
        }
        m_dots[i]->setVisible(onPlot);
    }
}

bool ChartMarker::isShown() const
{
    return m_line->isVisible();
}

qreal ChartMarker::lineX() const
{
    return m_line->line().x1();
}

// Entry i belongs to series i of the last place(). The list can be longer than the series, or
// shorter when no dots have been needed yet.
std::vector<std::optional<QPointF>> ChartMarker::dots() const
{
    std::vector<std::optional<QPointF>> shown;
    for (const QGraphicsEllipseItem *dot : m_dots)
        shown.push_back(dot->isVisible() ? std::optional(dot->pos()) : std::nullopt);
    return shown;
}

}
