// SPDX-License-Identifier: GPL-3.0-or-later
#include "rayworking.h"

#include "raydiagram.h"

#include <algorithm>
#include <cmath>

namespace diagrams {

namespace {

// Finds which drawn ray lies under a point, by measuring the distance to each ray as a segment
// with two ends. Both rayNear overloads share one search and differ only in how an index gives a
// ray or null.
double distanceToSegment(QPointF at, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double length2 = QPointF::dotProduct(along, along);
    // The clamp keeps the nearest point between the ends: from (0, 0) to (10, 0), the point (13,
    // 4) gives t = 1.3, cut to 1, and a distance of 5. A ray of no length would divide by zero, so
    // t is 0.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(at - from, along) / length2, 0.0, 1.0);
    const QPointF nearest = from + t * along;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y());
}

}

double distanceToRay(const ShownRay &ray, QPointF at)
{
    return distanceToSegment(at, ray.from, ray.to);
}

namespace {

// The nearest of the rays the index gives, absent ones passed over.
template<typename RayAt>
std::optional<std::size_t> nearestOf(std::size_t count, RayAt rayAt, QPoint at, int reach)
{
    std::optional<std::size_t> nearest;
    double best = reach;
    for (std::size_t i = 0; i < count; ++i) {
        const ShownRay *ray = rayAt(i);
        if (!ray)
            continue;
        const double distance = distanceToRay(*ray, at);
        // A distance of exactly `reach` counts, and of two equally near rays the later index wins.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

}

std::optional<std::size_t> rayNear(const optics::PerRay<std::optional<ShownRay>> &rays, QPoint at, int reach)
{
    return nearestOf(rays.size(), [&rays](std::size_t i) { return rays[i] ? &*rays[i] : nullptr; }, at, reach);
}

std::optional<std::size_t> rayNear(const std::vector<ShownRay> &rays, QPoint at, int reach)
{
    return nearestOf(rays.size(), [&rays](std::size_t i) { return &rays[i]; }, at, reach);
}

}
