// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

#include <functional>

namespace widgets {

// An icon made the first time it is drawn or looked into. A style's own
// icons are read from files whose format Qt guesses, which loads every
// image plug-in; a menu bar asks for one as it is made, for a button shown
// only when the bar is too narrow for its menus.
QIcon deferredIcon(std::function<QIcon()> make);

// The same, for an icon whose pictures are known to be of those sizes:
// asked only whether it is null or which sizes it has, it is not made. A
// window asks both when it is given the icon.
QIcon deferredIcon(std::function<QIcon()> make, QList<QSize> sizes);

}
