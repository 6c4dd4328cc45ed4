// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QFont>
#include <QList>
#include <QString>

#include <vector>

class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace widgets {

class ChartCurves;

struct LegendEntry
{
    QString text;
    TColor colour;
};

// The chart's legend, drawn by the chart's own scene so that every picture
// of it shows it (Qt's legend is lost on a PDF): one line a curve, a short
// stroke in its colour and its name. It lies in the plot area's first corner
// where it covers no curve and no obstacle (the note), top right, bottom
// right, bottom left, top left; where none is free, beside the plot area, on
// the right, in a margin the chart keeps for it. The corner is chosen again
// when the curves change, not when the plot area only moves or resizes or
// the zoom changes the font: a picture, taken at 100 %, shows it where the
// screen does.
class ChartLegend
{
public:
    explicit ChartLegend(QChart &chart);

    void setEntries(const std::vector<LegendEntry> &entries);
    QStringList texts() const;
    void setFont(const QFont &font);

    // The corner is to be chosen again at the next placing.
    void reconsider() { m_spot = Spot::Undecided; }
    // The curves are read only when the corner is to be chosen.
    void place(ChartCurves &curves, const QRectF &obstacle);
    // In the chart's coordinates; empty while hidden.
    QRectF rect() const;
    bool beside() const { return m_spot == Spot::Beside; }

private:
    enum class Spot { Undecided, TopRight, BottomRight, BottomLeft, TopLeft, Beside };

    void layOut();
    QRectF rectAt(Spot spot, const QRectF &plot) const;
    void keepMargin(bool beside);

    QChart &m_chart;
    QGraphicsRectItem *m_frame;
    std::vector<QGraphicsSimpleTextItem *> m_texts;
    std::vector<QGraphicsRectItem *> m_strokes;
    std::vector<LegendEntry> m_entries;
    QFont m_font;
    Spot m_spot = Spot::Undecided;
    int m_rightMargin;
};

}
