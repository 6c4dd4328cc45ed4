// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "focusframe.h"
#include "tcolor.h"
#include "tlineseries.h"
#include "events.h"

#include <QChartView>

#include <memory>
#include <vector>

class QValueAxis;

namespace widgets {

// A flat line chart: a title, a horizontal axis of fixed range, a vertical
// axis ranged to the points after every change, no legend, and a background
// shading from light grey at the top to white at the bottom that shows
// through the plot area. The axes write their numbers with the regional
// decimal separator. Assistive technology sees one graphic named by the
// title.
class TChart : public QChartView
{
    Q_OBJECT

public:
    explicit TChart(QWidget *parent);

    TLineSeries *addSeries(TColor colour);
    void setTitle(const QString &title);
    void setBottomAxis(double minimum, double maximum, const QString &title);
    QString leftAxisTitle() const;
    void setLeftAxisTitle(const QString &title);

    QValueAxis *bottomAxis() const { return m_bottom; }
    QValueAxis *leftAxis() const { return m_left; }

    // The title's and the axes' fonts at the factor times their own.
    void zoomFonts(qreal factor);

    static constexpr TColor gradientTop = 0xE4E4E4;

    // A right click on the control; unset, the click goes to the parent.
    TContextPopupEvent PictureMenu;

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followNumberLocale();
    void markChanged();
    void refresh();

    QValueAxis *m_bottom;
    QValueAxis *m_left;
    std::vector<std::unique_ptr<TLineSeries>> m_series;
    bool m_refreshPending = false;
    FocusFrame m_focusFrame;
    // The title's, then each axis's labels' and title's, at zoom 1.
    std::vector<QFont> m_designFonts;
};

}
