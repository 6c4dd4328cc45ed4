// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusframe.h"

#include <QBackingStore>
#include <QFocusEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace widgets {

namespace {

constexpr int frameWidth = 2;

// Painted into the window's backing store, the control is on the screen;
// anything else is a picture being taken of it.
bool paintsOnScreen(const QWidget &control, QPainter &painter)
{
    QBackingStore *store = control.window()->backingStore();
    return store && painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
}

}

void FocusFrame::follow(QWidget &control, const QFocusEvent &event)
{
    // A popup menu or another window taking the focus for a while changes
    // nothing of how it was reached.
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    m_shown = event.gotFocus() && reason != Qt::MouseFocusReason;
    control.update();
}

void FocusFrame::paint(const QWidget &control, QPainter &painter, const QRect &area) const
{
    if (!m_shown || !control.hasFocus() || !paintsOnScreen(control, painter))
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(control.palette().color(QPalette::Highlight), frameWidth));
    const int inset = frameWidth / 2;
    painter.drawRect(area.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

}
