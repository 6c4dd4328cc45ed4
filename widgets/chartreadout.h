// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chartmarker.h"

#include <QFont>
#include <QString>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace widgets {

// What the chart reads out at one x: a thin vertical line there and, beside
// it at the plot area's top, a small box with a line of text. Hidden until
// shown.
class ChartReadout
{
public:
    explicit ChartReadout(QChart &chart);

    void show(double x, const QString &text, const std::vector<const TLineSeries *> &series);
    void hide();
    void setFont(const QFont &font);
    // Where the x now lies.
    void place(const std::vector<const TLineSeries *> &series);

    std::optional<double> x() const { return m_line.x(); }
    QString text() const;
    // What it covers, in the chart's coordinates: the line's strip and the
    // box; empty while hidden.
    QRectF boxRect() const;
    QRectF lineStrip() const;

private:
    QChart &m_chart;
    ChartMarker m_line;
    QGraphicsRectItem *m_box;
    QGraphicsSimpleTextItem *m_text;
};

}
