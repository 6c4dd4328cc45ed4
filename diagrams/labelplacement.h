// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

namespace diagrams {

// A label to place: where its ray's end puts it, with the size its text
// takes, and the way along its ray back to where the rays meet. An empty
// place (no text) is left where it is and takes no room.
struct LabelRequest
{
    QRect place;
    QPoint towardMeeting;
};

// Where the labels may stand: wholly inside the area, and where a label has
// to move, clear of the rectangles kept clear too (the rays' meeting point,
// the grating bar).
struct LabelRoom
{
    QRect area;
    std::vector<QRect> keptClear;
};

// Places the labels in the order given, each clear of those placed before
// it. A label inside the area and over none of them keeps its place; any
// other moves to the nearest free place along its ray back toward the
// meeting point, and failing that, beside it. Returns the labels' top-left
// corners, in the order given.
std::vector<QPoint> placeLabels(const LabelRoom &room, const std::vector<LabelRequest> &labels);

}
