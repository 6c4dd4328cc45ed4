// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>

class QWidget;

// Where a window's frame lies once moved the least that puts it inside the
// available area; at its own place when it already fits. A frame larger than
// the area keeps to its top-left corner.
QPoint placedWithin(const QRect &frame, const QRect &available);

// The available part of the screen the window's frame stands on, else of
// the primary screen; none without a screen.
std::optional<QRect> availableAreaOf(const QWidget *window);

// Moves the window so that its frame lies within the available part of the
// screen it stands on.
void placeOnItsScreen(QWidget *window);
