// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raydiagram.h"

#include <QFont>
#include <QObject>

#include <vector>

class QWidget;

namespace widgets {
class TLabel;
}

namespace diagrams {

// What a drawing shows of the orders beyond its rays: the caption "ordre 2"
// outside the first order, and the order numbers at the ends of the other
// orders' rays. They lie on a layer of the page over the drawing, under the
// parameter box, that takes no mouse events, so that the drawing keeps its
// tool tips and its menu, and assistive technology hears the page's labels
// as before; the layer is hidden while it holds nothing. It reaches from the
// page's corner to the drawing's far corner, and places on it are page
// points, as the rays' labels take them. The page's zoom scales the layer;
// the layer then scales what it holds alike.
class OrderOverlay : public QObject
{
public:
    OrderOverlay(QWidget &page, const QWidget &drawing, QWidget &under, const QFont &markFont, QPoint captionAt);

    // The caption and each mark at the place given, in the marked rays'
    // order.
    void show(const QString &caption, QPoint captionAt, const std::vector<ShownRay> &marked,
              const std::vector<QPoint> &markPlaces);

    const widgets::TLabel &caption() const { return *m_caption; }
    // Where the caption stands when nothing lies there.
    QPoint captionPlace() const { return m_captionAt; }
    // The room, in zoom-1 units, a mark takes with that number at zoom 1 and
    // at the page's zoom.
    QSize markSizeFor(const QString &number) const;
    // The marks shown, in the rays' order.
    std::vector<const widgets::TLabel *> marks() const;
    const QWidget &layer() const { return *m_layer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followZoom();
    void place(widgets::TLabel &label, QPoint at) const;

    QWidget *m_layer;
    qreal m_zoom = 1;
    widgets::TLabel *m_caption;
    QPoint m_captionAt;
    QFont m_markFont;
    std::vector<widgets::TLabel *> m_marks;
};

}
