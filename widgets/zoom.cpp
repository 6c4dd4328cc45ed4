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

// The controls a page's zoom places: its own, and those of its group boxes.
template<typename Visit>
void forEachControl(QWidget *container, const Visit &visit)
{
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        visit(child);
        if (qobject_cast<TGroupBox *>(child))
            forEachControl(child, visit);
    }
}

void zoomChildren(QWidget *container, qreal factor, qreal before)
{
    forEachControl(container, [&](QWidget *control) { zoomControl(control, factor, before); });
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

QFont designFont(const QWidget *widget)
{
    const QVariant design = widget->property(fontProperty);
    if (design.isValid())
        return design.value<QFont>();
    // A font set and never zoomed is its design; an inherited one is the
    // parent's.
    if (widget->testAttribute(Qt::WA_SetFont) || !widget->parentWidget() || factorOf(widget) == 1)
        return widget->font();
    return designFont(widget->parentWidget());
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

AtDesignSize::AtDesignSize(QWidget *page)
    : m_page(page)
    , m_factor(factorOf(page))
{
    if (m_factor == 1)
        return;
    forEachControl(page, [this](QWidget *control) { m_zoomedPlaces.append({control, control->geometry()}); });
    show(1);
}

// A control that follows the page's edge (a parameter box) stands where the
// page's size put it, not at its design's place times the factor.
AtDesignSize::~AtDesignSize()
{
    if (m_factor == 1)
        return;
    show(m_factor);
    for (const auto &[control, place] : m_zoomedPlaces)
        control->setGeometry(place);
}

// As the window's zoom does it, for this page alone: the window stays at its
// zoomed size, its other pages unseen. The window stays in the table, so
// that it is watched once.
void AtDesignSize::show(qreal factor)
{
    QWidget *window = m_page->window();
    const qreal before = factorOf(m_page);
    zoomedWindows().insert(window, factor);
    zoomFont(window, factor);
    zoomPage(m_page, before, factor);
}

}
