// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raydiagram.h"

#include <QPointF>

namespace diagrams {

// How far from the incident ray, in pixels at zoom 1, the pointer still
// takes hold of it.
inline constexpr double incidentRayReach = 4;

// Whether `at` lies within incidentRayReach of the ray, between its ends.
bool grabsRay(const ShownRay &ray, QPointF at);

// The angle of incidence whose ray passes through `pointer`: the pointer's
// angle about the meeting point from the grating's normal, positive on the
// side the layout's positive angles come from, to the whole degree and kept
// within lowest..highest. Below the grating it is the nearest end.
int incidenceThrough(const RayDiagramLayout &layout, QPoint meeting, QPointF pointer, int lowest, int highest);

}
