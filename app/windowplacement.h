// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window's frame lies once moved the least that puts it inside the
// available area; at its own place when it already fits. A frame larger than
// the area keeps to its top-left corner.
QPoint placedWithin(const QRect &frame, const QRect &available);

// Fits the window into the available part of the screen it stands on: fit
// makes it smaller if it must, then it is moved the least. A window
// manager's frame is known only once the window shows: the window is fitted
// again then, frame included.
void fitOnItsScreen(QWidget *window, const std::function<void(const QRect &available)> &fit);

// Sizes the window to wanted, or to the available area of its screen, frame
// included, where that is smaller, and places it there, as fitOnItsScreen.
void openWithin(QWidget *window, QSize wanted);
