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
// label, the diffracted rays' labels, the marked rays' labels, the order's
// caption.
struct ShownLabelPlaces
{
    QPoint incident;
    // One for each diffracted ray's slot; a slot without a ray has none.
    std::vector<QPoint> diffracted;
    // One for each of markedRays.
    std::vector<QPoint> marks;
    QPoint caption;
};

// The rays whose labels lie on the order overlay, in its order: a lamp's or
// white light's labelled lines, then the other orders that carry a number.
std::vector<ShownRay> markedRays(const RayDiagram &diagram);

// Each label measured with the text it is about to show, at zoom 1, so that
// every zoom and every picture shows the same places.
ShownLabelPlaces placeShownLabels(const RayDiagram &diagram, const RayDiagramControls &controls);

}
