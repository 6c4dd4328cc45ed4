// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include <QRect>
#include <QString>

// The area a tab's labels must lie in: its drawing's size from the page's
// corner.
QRect labelArea(const RayPage &tab);

// Empty when the labels of a ray tab's last recompute lie as
// checks::labelsMisplaced asks, their computed places those of the tab's
// diagram computed again from its fields, and each at its place times the
// zoom; else what is wrong. The labels go in the order they are placed: the
// incident label, the diffracted rays reached, the other orders' numbers,
// the order's caption.
QString labelsMisplacedOnTab(const TForm1 &form, const RayPage &tab);
