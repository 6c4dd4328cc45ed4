// SPDX-License-Identifier: GPL-3.0-or-later
#include "menukey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace widgets {

// Turns Shift+F10 into a keyboard context menu event sent to the control synchronously, so its
// handler has returned before this does; with other modifiers the key is left alone.
bool openContextMenuByKey(QWidget &control, const QKeyEvent &event)
{
    if (event.key() != Qt::Key_F10 || event.modifiers() != Qt::ShiftModifier)
        return false;
    const QPoint centre = control.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, control.mapToGlobal(centre), event.modifiers());
    QApplication::sendEvent(&control, &menu);
    return true;
}

}
