// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencepointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace diagrams {

bool grabsRay(const ShownRay &ray, QPointF at)
{
    return distanceToRay(ray, at) <= incidentRayReach;
}

int incidenceThrough(const RayDiagramLayout &layout, QPoint meeting, QPointF pointer, int lowest, int highest)
{
    // The drawing's y runs down: up the normal is meeting.y - pointer.y.
    const double across = layout.incidentSide * (pointer.x() - meeting.x());
    const double up = meeting.y() - pointer.y();
    const double degrees = std::atan2(across, up) * 180 / std::numbers::pi;
    return std::clamp(static_cast<int>(std::lround(degrees)), lowest, highest);
}

}
