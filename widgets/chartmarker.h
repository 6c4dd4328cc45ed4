// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

class QChart;
class QGraphicsEllipseItem;
class QGraphicsLineItem;

namespace widgets {

class TLineSeries;

// A vertical line across the chart's plot area at an x of the bottom axis,
// and, when asked for, a dot on each curve that has a point at that x, in
// the curve's colour. Hidden while no x is set or the x lies outside the
// axis. Moving it moves a few items of the chart's scene: the curves are
// neither swept nor drawn again.
class ChartMarker
{
public:
    ChartMarker(QChart &chart, QColor line, qreal width, bool dots, qreal z);

    void setX(std::optional<double> x) { m_x = x; }
    std::optional<double> x() const { return m_x; }
    // Where the x and the series' points now lie.
    void place(const std::vector<const TLineSeries *> &series);
    bool isShown() const;
    // In the chart's coordinates.
    qreal lineX() const;
    // For each series, where its dot is shown, in the chart's coordinates.
    std::vector<std::optional<QPointF>> dots() const;

private:
    QChart &m_chart;
    QGraphicsLineItem *m_line;
    std::vector<QGraphicsEllipseItem *> m_dots;
    bool m_withDots;
    qreal m_z;
    std::optional<double> m_x;
};

// The value a series holds at x, if it has a point there.
std::optional<double> valueAt(const TLineSeries &series, double x);

}
