// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QList>
#include <QPointF>

#include <functional>

class QLineSeries;

namespace widgets {

// A line series of the chart: its points, kept in ascending order of x, and
// the colour of its curve. A null point holds no value: the curve is broken
// where it lies, drawn as segments of the points between the nulls. Changing
// the points only marks the chart for repainting; the curve shown follows
// when the chart next refreshes.
class TLineSeries
{
public:
    TLineSeries(QLineSeries *shown, TColor colour, std::function<void()> changed);

    void clear();
    void addXY(double x, double y);
    void addNullXY(double x);

    const QList<QPointF> &points() const { return m_points; }
    qsizetype count() const { return m_points.size(); }
    TColor seriesColor() const { return m_colour; }
    // The curve redrawn in another colour, its points kept.
    void setColour(TColor colour);
    // The first segment's curve; the chart adds one for each further segment.
    QLineSeries *shown() const { return m_shown; }

    // The points, split at each null point that lies between two of them.
    QList<QList<QPointF>> segments() const;
    // A further segment's curve drawn as this one.
    void dress(QLineSeries &segment) const;

private:
    QLineSeries *m_shown;
    TColor m_colour;
    std::function<void()> m_changed;
    QList<QPointF> m_points;
    // The nulls' x, ascending.
    QList<double> m_nulls;
};

}
