// SPDX-License-Identifier: GPL-3.0-or-later
#include "tgroupbox.h"

#include "zoom.h"

#include <QEvent>

namespace widgets {

TGroupBox::TGroupBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

void TGroupBox::anchorTopRight()
{
    // right() is the last column inside the box, hence the - 1: a parent 300 wide and a box from
    // 200 to 289 give 10. Place the box before calling this.
    m_rightDistance = parentWidget()->width() - geometry().right() - 1;
    parentWidget()->installEventFilter(this);
}

bool TGroupBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only x follows the parent; y is kept.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        move(parentWidget()->width() - zoom::scaled(m_rightDistance, zoom::factorOf(this)) - width(), y());
    return QGroupBox::eventFilter(watched, event);
}

}
