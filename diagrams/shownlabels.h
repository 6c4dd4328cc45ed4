// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raydiagram.h"

#include <QPoint>

#include <vector>

namespace diagrams {

struct RayDiagramControls;

// Where a diagram's labels are shown, in page points at zoom 1: each where
// its ray puts it when that lies inside the drawing area and over no label
// placed before it, else beside its ray. Placed in this order: the incident
// label, the diffracted rays' labels, the other orders' numbers, the order's
// caption.
struct ShownLabelPlaces
{
    QPoint incident;
    // One for each diffracted ray's slot; a slot without a ray has none.
    std::vector<QPoint> diffracted;
    std::vector<QPoint> marks;
    QPoint caption;
};

// Each label measured with the text it is about to show, at zoom 1, so that
// every zoom and every picture shows the same places.
ShownLabelPlaces placeShownLabels(const RayDiagram &diagram, const RayDiagramControls &controls);

}
