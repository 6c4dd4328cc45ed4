// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartlegend.h"

#include "chartcurves.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// The curves are sampled this often, in pixels, to find whether one
// crosses a corner.
constexpr qreal sampleStep = 2;

// Tests each point and, between neighbours, a sample every 2 pixels, since a line can pass through
// the area with no point inside it. On a span of 5 pixels the samples lie at 2 and 4. A corner cut
// by less than a step can be missed.
bool crosses(const QPolygonF &curve, const QRectF &area)
{
    for (qsizetype i = 0; i < curve.size(); ++i) {
        if (area.contains(curve[i]))
            return true;
        if (i == 0)
            continue;
        const QPointF from = curve[i - 1];
        const QPointF to = curve[i];
        const qreal length = std::hypot(to.x() - from.x(), to.y() - from.y());
        for (qreal along = sampleStep; along < length; along += sampleStep) {
            if (area.contains(from + (to - from) * (along / length)))
                return true;
        }
    }
    return false;
}

}

// The chart's right margin is read once, before the legend widens it; keepMargin() adds to this
// value and goes back to it. The frame is a child item of the chart, which deletes it.
ChartLegend::ChartLegend(QChart &chart)
    : m_chart(chart)
    , m_frame(new QGraphicsRectItem(&chart))
    , m_rightMargin(chart.margins().right())
{
    // Above the curves, with the note.
    m_frame->setZValue(100);
    m_frame->setPen(QPen(QColor(160, 160, 160), 1));
    m_frame->setBrush(QColor(255, 255, 255, 220));
    m_frame->hide();
}

void ChartLegend::setEntries(const std::vector<LegendEntry> &entries)
{
    // Order counts: the same entries in another order are a change. Equal ones keep the layout and
    // the chosen corner.
    const bool same = entries.size() == m_entries.size()
        && std::equal(entries.begin(), entries.end(), m_entries.begin(), [](const LegendEntry &a, const LegendEntry &b) {
               return a.text == b.text && a.colour == b.colour;
           });
    if (same)
        return;
    m_entries = entries;
    // Texts and strokes grow together, so one index serves both. They are not removed: with fewer
    // entries the surplus ones are hidden and used again later.
    while (m_texts.size() < m_entries.size()) {
        m_strokes.push_back(new QGraphicsRectItem(m_frame));
        m_strokes.back()->setPen(Qt::NoPen);
        m_texts.push_back(new QGraphicsSimpleTextItem(m_frame));
        // Entries added after a zoom take its font too.
        m_texts.back()->setFont(m_font);
    }
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const bool shown = i < m_entries.size();
        m_texts[i]->setVisible(shown);
        m_strokes[i]->setVisible(shown);
        if (shown) {
            m_texts[i]->setText(m_entries[i].text);
            m_strokes[i]->setBrush(toQColor(m_entries[i].colour));
        }
    }
    layOut();
    // The frame's size may have changed, so a corner that was free may be so no longer.
    reconsider();
}

QStringList ChartLegend::texts() const
{
    QStringList shown;
    for (const LegendEntry &entry : m_entries)
        shown << entry.text;
    return shown;
}

void ChartLegend::setFont(const QFont &font)
{
    m_font = font;
    for (QGraphicsSimpleTextItem *text : m_texts)
        text->setFont(font);
    // The frame's size changes here but not its position; place() has to follow to fit it to its
    // corner again.
    layOut();
}

// A stroke as long as two lines are high, then the name, one entry a line.
void ChartLegend::layOut()
{
    const QFontMetricsF metrics(m_font);
    const qreal line = metrics.height();
    const qreal margin = line / 3;
    const qreal stroke = 2 * line;
    qreal width = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const qreal top = margin + qreal(i) * line;
        m_strokes[i]->setRect(margin, top + line / 2 - 1, stroke, 2);
        m_texts[i]->setPos(2 * margin + stroke, top);
        width = std::max(width, m_texts[i]->boundingRect().width());
    }
    m_frame->setRect(0, 0, 3 * margin + stroke + width, 2 * margin + qreal(m_entries.size()) * line);
}

// With a line height of 16 the margin is 4: in a plot from 0 to 400, a legend 100 wide starts at
// 296 in a right corner and at 408 beside the plot.
QRectF ChartLegend::rectAt(Spot spot, const QRectF &plot) const
{
    const QSizeF size = m_frame->rect().size();
    const qreal margin = QFontMetricsF(m_font).height() / 4;
    const qreal left = plot.left() + margin;
    const qreal right = plot.right() - margin - size.width();
    const qreal top = plot.top() + margin;
    const qreal bottom = plot.bottom() - margin - size.height();
    switch (spot) {
    case Spot::TopRight:
        return {QPointF(right, top), size};
    case Spot::BottomRight:
        return {QPointF(right, bottom), size};
    case Spot::BottomLeft:
        return {QPointF(left, bottom), size};
    case Spot::TopLeft:
        return {QPointF(left, top), size};
    case Spot::Beside:
    case Spot::Undecided:
        break;
    }
    return {QPointF(plot.right() + 2 * margin, top), size};
}

// Margins are whole pixels, so the width is rounded up: 80.3 adds 81. They are set only when they
// differ, to spare the chart a new layout.
void ChartLegend::keepMargin(bool beside)
{
    QMargins margins = m_chart.margins();
    const int wanted = beside ? m_rightMargin + int(std::ceil(m_frame->rect().width())) : m_rightMargin;
    if (margins.right() != wanted) {
        margins.setRight(wanted);
        m_chart.setMargins(margins);
    }
}

void ChartLegend::place(ChartCurves &curves, const QRectF &obstacle)
{
    const QRectF plot = m_chart.plotArea();
    // While the frame is hidden, the method returns before choosing, so an undecided corner stays
    // undecided until the legend can be seen.
    m_frame->setVisible(!m_entries.empty() && !plot.isEmpty());
    if (!m_frame->isVisible())
        return;
    if (m_spot == Spot::Undecided) {
        // The fallback, which stays unless the loop finds a free corner.
        m_spot = Spot::Beside;
        const std::vector<QPolygonF> &drawn = curves.drawn();
        for (Spot corner : {Spot::TopRight, Spot::BottomRight, Spot::BottomLeft, Spot::TopLeft}) {
            // Grown by 2 pixels on each side, so that a curve passing close by the frame counts as
            // covered too.
            const QRectF area = rectAt(corner, plot).adjusted(-2, -2, 2, 2);
            if (!area.intersects(obstacle)
                && std::none_of(drawn.begin(), drawn.end(), [&area](const QPolygonF &curve) { return crosses(curve, area); })) {
                m_spot = corner;
                break;
            }
        }
        keepMargin(m_spot == Spot::Beside);
    }
    // The plot area is read again, as keepMargin() may just have changed it.
    m_frame->setPos(rectAt(m_spot, m_chart.plotArea()).topLeft());
}

QRectF ChartLegend::rect() const
{
    // The frame's own rectangle starts at 0, 0; mapping it to the parent, the chart, adds its
    // position.
    return m_frame->isVisible() ? m_frame->mapRectToParent(m_frame->rect()) : QRectF();
}

}
