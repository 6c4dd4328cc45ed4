// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;
class QWidget;

namespace widgets {

// Shows a window not shown before, and gives it back its icon, and the
// application its icon, once the window's first frame is painted. Qt sends a
// window's icon, every size of it, to the X server as it makes the window,
// before mapping it: pictures that the first frame need not wait for. A
// window not painted within a second (shown minimised) has them then.
void showBeforeIcon(QWidget &window, const QIcon &applicationIcon);

}
