// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QList>
#include <QPointF>

#include <functional>

class QLineSeries;

namespace widgets {

// A line series of the chart: its points, kept in ascending order of x, and
// the colour of its curve. Changing the points only marks the chart for
// repainting; the curve shown follows when the chart next refreshes.
class TLineSeries
{
public:
    TLineSeries(QLineSeries *shown, TColor colour, std::function<void()> changed);

    void clear();
    void addXY(double x, double y);

    const QList<QPointF> &points() const { return m_points; }
    qsizetype count() const { return m_points.size(); }
    TColor seriesColor() const { return m_colour; }
    QLineSeries *shown() const { return m_shown; }

private:
    QLineSeries *m_shown;
    TColor m_colour;
    std::function<void()> m_changed;
    QList<QPointF> m_points;
};

}
