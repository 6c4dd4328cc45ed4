// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartreadout.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace widgets {

namespace {

// Above the legend and the current angle's marks.
constexpr qreal readoutZ = 120;

}

ChartReadout::ChartReadout(QChart &chart)
    : m_chart(chart)
    , m_line(chart, QColor(120, 120, 120), 1, false, readoutZ)
    , m_box(new QGraphicsRectItem(&chart))
    , m_text(new QGraphicsSimpleTextItem(m_box))
{
    m_box->setZValue(readoutZ + 1);
    // The view paints the text once for each rectangle it repaints: laid out
    // once a move, into its cache, and copied after.
    m_text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    m_box->setPen(QPen(QColor(120, 120, 120), 1));
    m_box->setBrush(QColor(255, 255, 255, 235));
    m_box->hide();
}

void ChartReadout::show(double x, const QString &text, const std::vector<const TLineSeries *> &series)
{
    m_line.setX(x);
    if (text != m_text->text())
        m_text->setText(text);
    place(series);
}

void ChartReadout::hide()
{
    m_line.setX(std::nullopt);
    m_line.place({});
    m_box->hide();
}

void ChartReadout::setFont(const QFont &font)
{
    m_text->setFont(font);
}

QString ChartReadout::text() const
{
    return m_box->isVisible() ? m_text->text() : QString();
}

// Right of the line where the box fits within the plot area, else left of
// it.
void ChartReadout::place(const std::vector<const TLineSeries *> &series)
{
    m_line.place(series);
    m_box->setVisible(m_line.isShown());
    if (!m_line.isShown())
        return;
    const qreal margin = QFontMetricsF(m_text->font()).height() / 4;
    m_text->setPos(margin, margin);
    const QRectF textRect = m_text->boundingRect();
    m_box->setRect(0, 0, textRect.width() + 2 * margin, textRect.height() + 2 * margin);
    const QRectF plot = m_chart.plotArea();
    const qreal x = m_line.lineX();
    const qreal width = m_box->rect().width();
    const qreal left = x + margin + width <= plot.right() ? x + margin : std::max(plot.left(), x - margin - width);
    m_box->setPos(left, plot.top() + margin);
}

QRectF ChartReadout::boxRect() const
{
    return m_box->isVisible() ? m_box->mapRectToParent(m_box->rect()) : QRectF();
}

QRectF ChartReadout::lineStrip() const
{
    if (!m_line.isShown())
        return {};
    const QRectF plot = m_chart.plotArea();
    return QRectF(m_line.lineX() - 2, plot.top(), 4, plot.height());
}

}
