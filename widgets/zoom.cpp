// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "tchart.h"
#include "tgroupbox.h"
#include "tlabel.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace widgets::zoom {

namespace {

// The windows shown at a factor other than 1. The style asks for the factor
// at every metric it gives: a window's dynamic property would cost a
// property search each time, slowing a recompute by half.
QHash<const QWidget *, qreal> &zoomedWindows()
{
    static QHash<const QWidget *, qreal> windows;
    return windows;
}
constexpr char geometryProperty[] = "talvinDesignGeometry";
constexpr char fontProperty[] = "talvinDesignFont";

void zoomControl(QWidget *control, qreal factor, qreal before)
{
    if (before == 1)
        control->setProperty(geometryProperty, control->geometry());
    const QRect design = control->property(geometryProperty).toRect();
    zoomFont(control, factor);
    if (auto *chart = qobject_cast<TChart *>(control))
        chart->zoomFonts(factor);
    if (auto *label = qobject_cast<TLabel *>(control)) {
        label->setZoom(factor);
        label->move(scaled(design, factor).topLeft());
        label->resize(label->sizeHint());
    } else {
        control->setGeometry(scaled(design, factor));
    }
}

void zoomChildren(QWidget *container, qreal factor, qreal before)
{
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        zoomControl(child, factor, before);
        if (qobject_cast<TGroupBox *>(child))
            zoomChildren(child, factor, before);
    }
}

}

qreal factorOf(const QWidget *widget)
{
    const QHash<const QWidget *, qreal> &windows = zoomedWindows();
    return windows.isEmpty() ? 1 : windows.value(widget->window(), 1);
}

int scaled(int length, qreal factor)
{
    return factor == 1 ? length : int(std::lround(length * factor));
}

// Edges are scaled, not sizes, so that neighbouring controls stay neighbours.
QRect scaled(const QRect &rect, qreal factor)
{
    if (factor == 1)
        return rect;
    const QPoint topLeft(scaled(rect.left(), factor), scaled(rect.top(), factor));
    const QPoint farCorner(scaled(rect.left() + rect.width(), factor), scaled(rect.top() + rect.height(), factor));
    return QRect(topLeft, farCorner - QPoint(1, 1));
}

QFont scaled(const QFont &font, qreal factor)
{
    if (factor == 1)
        return font;
    QFont zoomed = font;
    if (font.pixelSize() > 0)
        zoomed.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    else
        zoomed.setPointSizeF(font.pointSizeF() * factor);
    return zoomed;
}

QRect designGeometry(const QWidget *widget)
{
    if (factorOf(widget) == 1)
        return widget->geometry();
    const QVariant design = widget->property(geometryProperty);
    return design.isValid() ? design.toRect() : widget->geometry();
}

void setDesignGeometry(QWidget *widget, const QRect &design)
{
    const qreal factor = factorOf(widget);
    if (factor != 1)
        widget->setProperty(geometryProperty, design);
    widget->setGeometry(scaled(design, factor));
}

void zoomFont(QWidget *widget, qreal factor)
{
    QVariant design = widget->property(fontProperty);
    if (!design.isValid()) {
        if (factor == 1 || !widget->testAttribute(Qt::WA_SetFont))
            return;
        design = widget->font();
        widget->setProperty(fontProperty, design);
    }
    widget->setFont(scaled(design.value<QFont>(), factor));
}

void setFactor(QWidget *window, qreal factor)
{
    QHash<const QWidget *, qreal> &windows = zoomedWindows();
    if (factor == 1) {
        windows.remove(window);
        return;
    }
    if (!windows.contains(window))
        QObject::connect(window, &QObject::destroyed, window, [window]() { zoomedWindows().remove(window); });
    windows.insert(window, factor);
}

void zoomPage(QWidget *page, qreal before, qreal factor)
{
    if (factor != before)
        zoomChildren(page, factor, before);
}

}
