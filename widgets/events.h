// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>

class QContextMenuEvent;
class QWidget;

#include <functional>

namespace widgets {

// Handler types of the controls. A handler runs synchronously: where our own
// code changes a control, the control calls the handler directly, so an error
// it raises travels back through our code to the entry from Qt that started
// the whole chain, and is reported there once.
using TNotifyEvent = std::function<void(QObject *sender)>;
using TKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
// Shows a menu for the event, or ignores it; handles its own errors, as it
// runs the chosen entry.
using TContextPopupEvent = std::function<void(QWidget *owner, QContextMenuEvent *event)>;
using TMouseMoveEvent = std::function<void(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)>;

enum class TUpDownDirection { updNone, updUp, updDown };
using TUDChangingEventEx =
    std::function<void(QObject *sender, bool &allowChange, short newValue, TUpDownDirection direction)>;

}
