// SPDX-License-Identifier: GPL-3.0-or-later
#include "tchart.h"

#include "menukey.h"
#include "tapplication.h"
#include "zoom.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLinearGradient>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace widgets {

TChart::TChart(QWidget *parent)
    : QChartView(parent)
    , m_bottom(new QValueAxis)
    , m_left(new QValueAxis)
{
    QChart *shown = chart();
    shown->legend()->hide();
    shown->setBackgroundRoundness(0);
    shown->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient shading(0, 0, 0, 1);
    shading.setCoordinateMode(QGradient::ObjectBoundingMode);
    shading.setColorAt(0, toQColor(gradientTop));
    shading.setColorAt(1, toQColor(clWhite));
    shown->setBackgroundBrush(shading);
    shown->addAxis(m_bottom, Qt::AlignBottom);
    shown->addAxis(m_left, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    shown->setLocalizeNumbers(true);
    followNumberLocale();
}

// No group separator: the diagrams write none either.
void TChart::followNumberLocale()
{
    QLocale numbers = TApplication::instance().numberLocale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(numbers);
}

// The application has read the new regional settings by the time its
// widgets hear of the change.
void TChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        TApplication::instance().runReported([this]() { followNumberLocale(); });
    QChartView::changeEvent(event);
}

TLineSeries *TChart::addSeries(TColor colour)
{
    auto *line = new QLineSeries;
    chart()->addSeries(line);
    line->attachAxis(m_bottom);
    line->attachAxis(m_left);
    m_series.push_back(std::make_unique<TLineSeries>(line, colour, [this]() { markChanged(); }));
    return m_series.back().get();
}

void TChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
    setAccessibleName(title);
}

void TChart::setBottomAxis(double minimum, double maximum, const QString &title)
{
    m_bottom->setRange(minimum, maximum);
    m_bottom->setTitleText(title);
}

QString TChart::leftAxisTitle() const
{
    return m_left->titleText();
}

void TChart::setLeftAxisTitle(const QString &title)
{
    if (title != m_left->titleText())
        m_left->setTitleText(title);
}

void TChart::contextMenuEvent(QContextMenuEvent *event)
{
    if (PictureMenu)
        PictureMenu(this, event);
    else
        event->ignore();
}

void TChart::focusInEvent(QFocusEvent *event)
{
    m_focusFrame.follow(*this, *event);
    QChartView::focusInEvent(event);
}

void TChart::focusOutEvent(QFocusEvent *event)
{
    m_focusFrame.follow(*this, *event);
    QChartView::focusOutEvent(event);
}

void TChart::keyPressEvent(QKeyEvent *event)
{
    if (!openContextMenuByKey(*this, *event))
        QChartView::keyPressEvent(event);
}

void TChart::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    QPainter painter(viewport());
    m_focusFrame.paint(*this, painter, viewport()->rect());
}

// Points change in bursts of hundreds; the curves and the range follow once,
// when the event loop next runs.
void TChart::markChanged()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, [this]() {
        TApplication::instance().runReported([this]() { refresh(); });
    }, Qt::QueuedConnection);
}

void TChart::refresh()
{
    m_refreshPending = false;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const auto &series : m_series) {
        series->shown()->replace(series->points());
        for (const QPointF &point : series->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    if (low > high)
        return;
    if (low == high) {
        low -= 1;
        high += 1;
    }
    m_left->setRange(low, high);
}

}

namespace widgets {

void TChart::zoomFonts(qreal factor)
{
    QChart *shown = chart();
    if (m_designFonts.empty()) {
        if (factor == 1)
            return;
        m_designFonts = {shown->titleFont(), m_bottom->labelsFont(), m_bottom->titleFont(), m_left->labelsFont(),
                         m_left->titleFont()};
    }
    shown->setTitleFont(zoom::scaled(m_designFonts[0], factor));
    m_bottom->setLabelsFont(zoom::scaled(m_designFonts[1], factor));
    m_bottom->setTitleFont(zoom::scaled(m_designFonts[2], factor));
    m_left->setLabelsFont(zoom::scaled(m_designFonts[3], factor));
    m_left->setTitleFont(zoom::scaled(m_designFonts[4], factor));
}

}
