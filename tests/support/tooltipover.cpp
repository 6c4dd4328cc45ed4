// SPDX-License-Identifier: GPL-3.0-or-later
#include "tooltipover.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Sends the widget a tooltip event at a point in its own coordinates and reads back what Qt then
// shows.
QString toolTipOver(QWidget &widget, QPoint at)
{
    QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
