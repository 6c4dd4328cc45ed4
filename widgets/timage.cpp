// SPDX-License-Identifier: GPL-3.0-or-later
#include "timage.h"

#include "accessiblefactory.h"
#include "menukey.h"
#include "tapplication.h"
#include "zoom.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace widgets {

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

TCanvas &TImage::canvas()
{
    if (!m_canvas)
    {
        m_canvas = std::make_unique<TCanvas>(designSize(), [this]() { pictureChanged(); });
        followCover();
    }
    return *m_canvas;
}

QSize TImage::designSize() const
{
    return zoom::designGeometry(this).size();
}

void TImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    followCover();
    update();
}

// Where the drawing covers every pixel of the image, the page need not
// paint its ground beneath first: on a drag that is a good part of each
// step. Zoomed, or at a fractional device scale, the drawing's edges may
// fall within a pixel and the ground must show through them.
void TImage::followCover()
{
    const qreal ratio = devicePixelRatioF();
    const bool covers = m_canvas && !m_transparent && zoom::factorOf(this) == 1 && ratio == std::floor(ratio)
                        && QRect(QPoint(0, 0), m_canvas->bitmap().size()).contains(rect());
    if (covers != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::resizeEvent(QResizeEvent *event)
{
    followCover();
    QWidget::resizeEvent(event);
}

void TImage::setLink(const QString &spokenName, const QString &address)
{
    installAccessibleInterfaces();
    m_link = true;
    setAccessibleName(spokenName);
    setAccessibleDescription(address);
}

void TImage::click()
{
    if (OnClick)
        TApplication::instance().runReported([this]() { OnClick(this); });
}

void TImage::pictureChanged()
{
    if (m_autoSize)
        zoom::setDesignGeometry(this, QRect(zoom::designGeometry(this).topLeft(), m_canvas->bitmap().size()));
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_canvas) {
        // Zoomed, the drawing list paints at the device's resolution.
        const qreal factor = zoom::factorOf(this);
        painter.save();
        if (factor != 1)
            painter.scale(factor, factor);
        m_canvas->paint(painter, m_transparent);
        painter.restore();
    }
    m_focusFrame.paint(*this, painter, rect());
}

void TImage::focusInEvent(QFocusEvent *event)
{
    m_focusFrame.follow(*this, *event);
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    m_focusFrame.follow(*this, *event);
    QWidget::focusOutEvent(event);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    if (openContextMenuByKey(*this, *event))
        return;
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                           || event->key() == Qt::Key_Space;
    if (m_link && activates && !event->isAutoRepeat()) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImage::contextMenuEvent(QContextMenuEvent *event)
{
    if (PictureMenu)
        PictureMenu(this, event);
    else
        event->ignore();
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        TApplication::instance().runReported([&]() { OnMouseMove(this, event->modifiers(), at.x(), at.y()); });
    }
    QWidget::mouseMoveEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click is a press and a release of the left button over the image.
void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        click();
    QWidget::mouseReleaseEvent(event);
}

}
