// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace widgets {

// Runs a change asked for by assistive technology on the next turn of the
// event loop, once the request has been answered: a failure the change
// reports in a modal box would otherwise hold the reply until the box is
// closed, and the tool asking gives up. Nothing runs if the control is gone.
template<typename Control, typename Change>
void changeAfterReply(Control *control, Change change)
{
    const QPointer<Control> target = control;
    QMetaObject::invokeMethod(
        control,
        [target, change]() {
            if (target)
                change(*target);
        },
        Qt::QueuedConnection);
}

}
