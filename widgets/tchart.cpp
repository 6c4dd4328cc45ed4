// SPDX-License-Identifier: GPL-3.0-or-later
#include "tchart.h"

#include "accessiblegraphic.h"
#include "chartcurves.h"
#include "menukey.h"
#include "roundticks.h"
#include "tapplication.h"
#include "zoom.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

TChart::TChart(QWidget *parent)
    : QChartView(parent)
    , m_bottom(new QValueAxis)
    , m_left(new QValueAxis)
    , m_noteFrame(new QGraphicsRectItem(chart()))
    , m_note(new QGraphicsSimpleTextItem(m_noteFrame))
    , m_legend(*chart())
    // Above the legend: the current angle is what the student looks for.
    , m_current(*chart(), QColor(64, 64, 64), 1.5, true, 110)
    , m_readout(*chart())
{
    setMouseTracking(true);
    QChart *shown = chart();
    shown->legend()->hide();
    shown->setBackgroundRoundness(0);
    shown->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient shading(0, 0, 0, 1);
    shading.setCoordinateMode(QGradient::ObjectBoundingMode);
    shading.setColorAt(0, toQColor(gradientTop));
    shading.setColorAt(1, toQColor(clWhite));
    shown->setBackgroundBrush(shading);
    // Printed, the shading would turn the plot grey.
    shown->setPlotAreaBackgroundBrush(toQColor(clWhite));
    shown->setPlotAreaBackgroundVisible(true);
    shown->addAxis(m_bottom, Qt::AlignBottom);
    shown->addAxis(m_left, Qt::AlignLeft);
    // Made first, so that it lies under the curves; outside the range it is
    // cut off with them.
    m_zero = new QLineSeries;
    m_zero->setPen(QPen(QColor(128, 128, 128), 1));
    shown->addSeries(m_zero);
    m_zero->attachAxis(m_bottom);
    m_zero->attachAxis(m_left);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    shown->setLocalizeNumbers(true);
    followNumberLocale();
    shown->installEventFilter(this);
    // Above the curves, on a white that lets them show through.
    m_noteFrame->setZValue(100);
    m_noteFrame->setPen(Qt::NoPen);
    m_noteFrame->setBrush(QColor(255, 255, 255, 200));
    m_noteFrame->hide();
    m_note->setFont(m_left->labelsFont());
    m_legend.setFont(m_left->labelsFont());
    m_readout.setFont(m_left->labelsFont());
    connect(shown, &QChart::plotAreaChanged, this, [this]() {
        ChartCurves curves(*chart(), m_series);
        placeNote(curves);
        placeLegend(curves);
        placeMarkers();
    });
}

// A chart on a page not yet shown would be laid out for the size it is made
// with, and again for its own once the page shows or the view is rendered:
// only the second is seen, and it alone is done.
bool TChart::eventFilter(QObject *watched, QEvent *event)
{
    const bool layout = event->type() == QEvent::LayoutRequest || event->type() == QEvent::GraphicsSceneResize;
    if (watched == chart() && layout && !m_sized)
        return true;
    return QChartView::eventFilter(watched, event);
}

void TChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    if (!m_sized) {
        m_sized = true;
        chart()->layout()->activate();
    }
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
    m_furtherSegments.emplace_back();
    return m_series.back().get();
}

// Two lines need the title's rich text, which alone centres each line.
void TChart::setTitle(const QString &title, const QString &secondLine)
{
    // Every sweep titles the chart; a title laid out again costs more than
    // the sweep.
    if (title == m_title && secondLine == m_titleSecondLine)
        return;
    m_title = title;
    m_titleSecondLine = secondLine;
    chart()->setTitle(secondLine.isEmpty() ? title
                                           : QStringLiteral("<p align=\"center\">%1<br>%2</p>")
                                                 .arg(title.toHtmlEscaped(), secondLine.toHtmlEscaped()));
    setAccessibleName(title);
}

namespace {

// The axis's setters of range and tick count ignore a value it already has;
// its label format's does not, and lays the whole chart out again at every
// sweep.
void showTicks(QValueAxis &axis, const RoundTicks &ticks)
{
    axis.setRange(ticks.minimum, ticks.maximum);
    axis.setTickCount(ticks.count);
    const QString format = QStringLiteral("%.%1f").arg(ticks.decimals);
    if (format != axis.labelFormat())
        axis.setLabelFormat(format);
}

}

void TChart::setBottomAxis(double minimum, double maximum, const QString &title, double step)
{
    if (step > 0)
        showTicks(*m_bottom, fixedTicks(minimum, maximum, step));
    else
        m_bottom->setRange(minimum, maximum);
    m_zero->replace({QPointF(m_bottom->min(), 0), QPointF(m_bottom->max(), 0)});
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

void TChart::setNote(const QString &text)
{
    if (text == m_note->text())
        return;
    m_note->setText(text);
    m_noteFrame->setVisible(!text.isEmpty());
    ChartCurves curves(*chart(), m_series);
    placeNote(curves);
    m_legend.reconsider();
    placeLegend(curves);
}

void TChart::setLegend(const std::vector<LegendEntry> &entries)
{
    m_legend.setEntries(entries);
    ChartCurves curves(*chart(), m_series);
    placeLegend(curves);
}

// The x marked again, as a field whose text changes but not its value marks
// it, moves nothing: the marks already follow the points, the plot area and
// the zoom by themselves.
void TChart::setMarkedX(std::optional<double> x)
{
    if (x == m_current.x())
        return;
    m_current.setX(x);
    placeMarkers();
}

std::optional<double> TChart::markedLineX() const
{
    if (!m_current.isShown() || m_series.empty())
        return std::nullopt;
    return chart()->mapToValue(QPointF(m_current.lineX(), chart()->plotArea().center().y()), m_series.front()->shown()).x();
}

std::vector<std::optional<QPointF>> TChart::markedPoints() const
{
    std::vector<std::optional<QPointF>> points;
    const std::vector<std::optional<QPointF>> dots = m_current.dots();
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        if (i < dots.size() && dots[i])
            points.push_back(chart()->mapToValue(*dots[i], m_series[i]->shown()));
        else
            points.push_back(std::nullopt);
    }
    return points;
}

std::vector<const TLineSeries *> TChart::seriesShown() const
{
    std::vector<const TLineSeries *> shown;
    for (const std::unique_ptr<TLineSeries> &series : m_series)
        shown.push_back(series.get());
    return shown;
}

void TChart::placeMarkers()
{
    const std::vector<const TLineSeries *> shown = seriesShown();
    m_current.place(shown);
    m_readout.place(shown);
}

void TChart::setDescription(std::function<QString()> describe)
{
    m_describe = std::move(describe);
    if (!m_readout.x())
        describeGraphic(*this, m_describe);
}

void TChart::showReadout(double x)
{
    if (!ReadoutText)
        return;
    const QString text = ReadoutText(x);
    const bool changed = m_readout.x() != x || text != m_readout.text();
    m_readout.show(x, text, seriesShown());
    if (changed)
        describeGraphic(*this, [text]() { return text; });
}

QRegion TChart::readoutArea() const
{
    return QRegion(m_readout.lineStrip().toAlignedRect()) + m_readout.boxRect().toAlignedRect();
}

void TChart::hideReadout()
{
    if (!m_readout.x())
        return;
    m_readout.hide();
    if (m_describe)
        describeGraphic(*this, m_describe);
}

std::optional<double> TChart::wholeXAt(QPoint viewportPoint) const
{
    const QPointF at = chart()->mapFromScene(mapToScene(viewportPoint));
    if (m_series.empty() || !chart()->plotArea().contains(at))
        return std::nullopt;
    const double x = std::round(chart()->mapToValue(at, m_series.front()->shown()).x());
    return std::clamp(x, m_bottom->min(), m_bottom->max());
}

void TChart::mouseMoveEvent(QMouseEvent *event)
{
    TApplication::instance().runReported([this, event]() {
        if (const std::optional<double> x = wholeXAt(event->position().toPoint()))
            showReadout(*x);
        else
            hideReadout();
    });
    QChartView::mouseMoveEvent(event);
}

bool TChart::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        TApplication::instance().runReported([this]() { hideReadout(); });
    return QChartView::viewportEvent(event);
}

void TChart::placeLegend(ChartCurves &curves)
{
    m_legend.place(curves, m_noteFrame->isVisible() ? m_noteFrame->mapRectToParent(m_noteFrame->rect()) : QRectF());
}

QString TChart::note() const
{
    return m_note->text();
}

namespace {

bool crosses(const QRectF &area, const QLineF &piece)
{
    if (area.contains(piece.p1()) || area.contains(piece.p2()))
        return true;
    const QPointF corners[] = {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (piece.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

// How many pieces of the curves, between neighbouring points, the area holds.
int curvePiecesIn(const std::vector<QPolygonF> &curves, const QRectF &area)
{
    int pieces = 0;
    for (const QPolygonF &curve : curves) {
        for (qsizetype i = 0; i < curve.size(); ++i)
            pieces += crosses(area, QLineF(curve[i], curve[std::min(i + 1, curve.size() - 1)]));
    }
    return pieces;
}

}

// At the plot area's top left, unless a curve runs there: then in the
// corner that hides the least of the curves, so that the note never covers
// the start of the very curve it speaks of.
void TChart::placeNote(ChartCurves &curves)
{
    const qreal margin = QFontMetricsF(m_note->font()).height() / 4;
    m_note->setPos(margin, margin);
    const QRectF frame = m_note->boundingRect().adjusted(0, 0, 2 * margin, 2 * margin);
    m_noteFrame->setRect(frame);
    const QRectF inner = chart()->plotArea().adjusted(margin, margin, -margin - frame.width(), -margin - frame.height());
    QPointF best = inner.topLeft();
    if (!m_note->text().isEmpty()) {
        int fewest = std::numeric_limits<int>::max();
        for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            const int hidden = curvePiecesIn(curves.drawn(), frame.translated(corner));
            if (hidden < fewest) {
                fewest = hidden;
                best = corner;
            }
            if (hidden == 0)
                break;
        }
    }
    m_noteFrame->setPos(best);
}

void TChart::contextMenuEvent(QContextMenuEvent *event)
{
    if (PictureMenu)
        PictureMenu(this, event);
    else
        event->ignore();
}

// Brought by the keyboard, the focus shows the readout at the current angle,
// so that a keyboard user, and assistive technology, read the values at once.
void TChart::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        TApplication::instance().runReported([this]() { stepReadout(0); });
    m_focusFrame.follow(*this, *event);
    QChartView::focusInEvent(event);
}

void TChart::focusOutEvent(QFocusEvent *event)
{
    TApplication::instance().runReported([this]() { hideReadout(); });
    m_focusFrame.follow(*this, *event);
    QChartView::focusOutEvent(event);
}

// From the readout shown, else from the current angle, else from the
// axis's start, within the axis.
void TChart::stepReadout(int step)
{
    const std::optional<double> from = m_readout.x() ? m_readout.x() : m_current.x();
    const double start = from ? *from : m_bottom->min();
    showReadout(std::clamp(start + (from ? step : 0), m_bottom->min(), m_bottom->max()));
}

void TChart::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step != 0 && ReadoutText && event->modifiers() == Qt::NoModifier) {
        TApplication::instance().runReported([this, step]() { stepReadout(step); });
        event->accept();
        return;
    }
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
    std::vector<QList<QList<QPointF>>> segments;
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        segments.push_back(showSegments(i));
        for (const QPointF &point : m_series[i]->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    if (low <= high) {
        if (high - low < minimumLeftSpan) {
            const double middle = (low + high) / 2;
            low = middle - minimumLeftSpan / 2;
            high = middle + minimumLeftSpan / 2;
        }
        showTicks(*m_left, roundTicks(low, high));
    }
    // A sweep that gives the curves they had moves nothing over them.
    PlacedCurves placed{segments, m_bottom->min(), m_bottom->max(), m_left->min(), m_left->max()};
    if (placed != m_placedCurves) {
        m_placedCurves = std::move(placed);
        ChartCurves curves(*chart(), m_series);
        placeNote(curves);
        m_legend.reconsider();
        placeLegend(curves);
        placeMarkers();
    }
    // A readout shown reads the new points.
    if (const std::optional<double> x = m_readout.x())
        showReadout(*x);
}

// Each segment a curve of its own, so that no line joins the points on
// either side of a null; the curves of segments no longer there are emptied.
QList<QList<QPointF>> TChart::showSegments(std::size_t series)
{
    const TLineSeries &line = *m_series[series];
    const QList<QList<QPointF>> segments = line.segments();
    std::vector<QLineSeries *> &further = m_furtherSegments[series];
    while (further.size() + 1 < std::size_t(segments.size())) {
        auto *curve = new QLineSeries;
        line.dress(*curve);
        chart()->addSeries(curve);
        curve->attachAxis(m_bottom);
        curve->attachAxis(m_left);
        further.push_back(curve);
    }
    line.shown()->replace(segments.isEmpty() ? QList<QPointF>() : segments.front());
    for (std::size_t i = 0; i < further.size(); ++i) {
        // Dressed again, as the series' colour may have changed.
        line.dress(*further[i]);
        further[i]->replace(i + 1 < std::size_t(segments.size()) ? segments[qsizetype(i + 1)] : QList<QPointF>());
    }
    return segments;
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
    m_note->setFont(m_left->labelsFont());
    m_legend.setFont(m_left->labelsFont());
    m_readout.setFont(m_left->labelsFont());
    ChartCurves curves(*chart(), m_series);
    placeNote(curves);
    placeLegend(curves);
    placeMarkers();
}

}
