// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QWidget;

namespace widgets {

// Shift+F10 opens a control's context menu, as the Menu key does, at the
// control's centre. Returns whether the key was that one.
bool openContextMenuByKey(QWidget &control, const QKeyEvent &event);

}
