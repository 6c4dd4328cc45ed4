// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chartlegend.h"
#include "chartmarker.h"
#include "chartreadout.h"
#include "focusframe.h"
#include "tcolor.h"
#include "tlineseries.h"
#include "events.h"

#include <QChartView>
#include <QRegion>

#include <memory>
#include <vector>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace widgets {

class ChartCurves;

// A flat line chart: a title, a horizontal axis of fixed range, a vertical
// axis ranged to the points after every change, never narrower than
// minimumLeftSpan and widened to round ticks, a legend of its own (see
// ChartLegend), a background shading from light grey at the top to white at
// the bottom around a white plot area, a grey line at zero where the range
// spans it, and a note in a corner of the plot area, the top left unless a
// curve runs there, hidden while empty. The axes write their numbers with
// the regional decimal separator, with as many decimals as their step
// needs. Assistive technology sees one graphic named by the title.
class TChart : public QChartView
{
    Q_OBJECT

public:
    explicit TChart(QWidget *parent);

    TLineSeries *addSeries(TColor colour);
    // The title, and beneath it, centred, a second line when one is given.
    // Assistive technology names the chart by the first line.
    void setTitle(const QString &title, const QString &secondLine = {});
    QString title() const { return m_title; }
    QString titleSecondLine() const { return m_titleSecondLine; }
    // Ticks every step from the minimum; without a step, Qt's own.
    void setBottomAxis(double minimum, double maximum, const QString &title, double step = 0);
    QString leftAxisTitle() const;
    void setLeftAxisTitle(const QString &title);
    void setNote(const QString &text);
    QString note() const;
    void setLegend(const std::vector<LegendEntry> &entries);
    QStringList legendTexts() const { return m_legend.texts(); }
    // In the chart's coordinates; empty while there is none.
    QRectF legendRect() const { return m_legend.rect(); }
    // The current x: a line across the plot there, a dot on each curve at
    // its point there; none, or outside the axis, shows nothing. Shown at
    // once, from the points as they stand, without a refresh.
    void setMarkedX(std::optional<double> x);
    std::optional<double> markedX() const { return m_current.x(); }
    // Where the line is drawn, and each series' dot read back as a point of
    // the chart, in the order the series were added.
    std::optional<double> markedLineX() const;
    std::vector<std::optional<QPointF>> markedPoints() const;

    // The readout: the pointer resting on the plot area, the keyboard
    // bringing the focus here, or Left and Right with the focus here, show a
    // thin line at the whole x under it (at the marked x, or one step from
    // the last) and a box with ReadoutText's text for that x; leaving the
    // plot area or the focus going hides it. While it shows,
    // assistive technology reads its text as the chart's description.
    std::function<QString(double x)> ReadoutText;
    std::optional<double> readoutX() const { return m_readout.x(); }
    QString readoutText() const { return m_readout.text(); }
    // Where the readout lies, in the chart's coordinates: the line's strip
    // and the box, what the view paints again when it moves.
    QRegion readoutArea() const;
    // The chart's description while no readout shows.
    void setDescription(std::function<QString()> describe);

    QValueAxis *bottomAxis() const { return m_bottom; }
    QValueAxis *leftAxis() const { return m_left; }

    // The title's and the axes' fonts at the factor times their own.
    void zoomFonts(qreal factor);

    static constexpr TColor gradientTop = 0xE4E4E4;
    // So that a flat curve is drawn flat, not its rounding noise stretched
    // over the whole height.
    static constexpr double minimumLeftSpan = 2;

    // A right click on the control; unset, the click goes to the parent.
    TContextPopupEvent PictureMenu;

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followNumberLocale();
    void markChanged();
    void refresh();
    // Shows a series' segments as its curves, and gives them back.
    QList<QList<QPointF>> showSegments(std::size_t series);
    void placeNote(ChartCurves &curves);
    void placeLegend(ChartCurves &curves);
    void placeMarkers();
    void showReadout(double x);
    void hideReadout();
    void stepReadout(int step);
    // The whole x under a point of the viewport, when it lies on the plot.
    std::optional<double> wholeXAt(QPoint viewportPoint) const;
    std::vector<const TLineSeries *> seriesShown() const;

    QValueAxis *m_bottom;
    QValueAxis *m_left;
    std::vector<std::unique_ptr<TLineSeries>> m_series;
    // For each series, the curves of its segments after the first, made as
    // a curve is first broken into that many.
    std::vector<std::vector<QLineSeries *>> m_furtherSegments;
    QString m_title;
    QString m_titleSecondLine;
    QGraphicsRectItem *m_noteFrame;
    QGraphicsSimpleTextItem *m_note;
    QLineSeries *m_zero;
    ChartLegend m_legend;
    ChartMarker m_current;
    ChartReadout m_readout;
    std::function<QString()> m_describe;
    bool m_refreshPending = false;
    // The curves the note, the legend and the marks were last placed over:
    // each series' segments and the axes' ranges.
    struct PlacedCurves
    {
        std::vector<QList<QList<QPointF>>> segments;
        double bottomMinimum;
        double bottomMaximum;
        double leftMinimum;
        double leftMaximum;
        bool operator==(const PlacedCurves &) const = default;
    };
    std::optional<PlacedCurves> m_placedCurves;
    // Whether the view has had its first size, the chart's layout with it.
    bool m_sized = false;
    FocusFrame m_focusFrame;
    // The title's, then each axis's labels' and title's, at zoom 1.
    std::vector<QFont> m_designFonts;
};

}
