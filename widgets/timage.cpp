// SPDX-License-Identifier: GPL-3.0-or-later
#include "timage.h"

#include "accessiblefactory.h"
#include "menukey.h"
#include "tapplication.h"
#include "zoom.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

TCanvas &TImage::canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(designSize(), [this]() { pictureChanged(); });
    return *m_canvas;
}

QSize TImage::designSize() const
{
    return zoom::designGeometry(this).size();
}

void TImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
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
