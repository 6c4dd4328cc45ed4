// SPDX-License-Identifier: GPL-3.0-or-later
#include "rayworking.h"

#include "raydiagram.h"

#include <algorithm>
#include <cmath>

namespace diagrams {

namespace {

double distanceToSegment(QPointF at, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double length2 = QPointF::dotProduct(along, along);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(at - from, along) / length2, 0.0, 1.0);
    const QPointF nearest = from + t * along;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y());
}

}

double distanceToRay(const ShownRay &ray, QPointF at)
{
    return distanceToSegment(at, ray.from, ray.to);
}

std::optional<std::size_t> rayNear(const optics::PerRay<std::optional<ShownRay>> &rays, QPoint at, int reach)
{
    std::optional<std::size_t> nearest;
    double best = reach;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        if (!rays[i])
            continue;
        const double distance = distanceToSegment(at, rays[i]->from, rays[i]->to);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

}
