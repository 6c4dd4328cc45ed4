// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelplacement.h"

#include <cmath>
#include <limits>
#include <optional>

namespace diagrams {

namespace {

// Finds room for ray labels one after another. placeLabels hands each request to a single Placer,
// whose list of taken rectangles grows with every label it finds room for, so earlier labels win
// over later ones. A label tries its own place, then steps pixel by pixel along its ray, then
// searches lines beside the ray, where squared distances decide which free place is nearest.
long long squared(int along, int across)
{
    return (long long)along * along + (long long)across * across;
}

bool overlapsAny(const QRect &place, const std::vector<QRect> &taken)
{
    for (const QRect &other : taken) {
        if (place.intersects(other))
            return true;
    }
    return false;
}

// Steps along the ray and across it, in pixels, as unit vectors.
struct RayAxes
{
    double alongX;
    double alongY;
    double length;

    QPoint at(QPoint from, int along, int across) const
    {
        // Across is the along direction turned a quarter.
        return from + QPoint(int(std::lround(along * alongX - across * alongY)),
                             int(std::lround(along * alongY + across * alongX)));
    }
};

// A way of (3, 4) gives the unit vector (0.6, 0.8) and length 5, so five steps along reach the
// meeting point.
RayAxes axesOf(QPoint towardMeeting)
{
    const double length = std::hypot(double(towardMeeting.x()), double(towardMeeting.y()));
    // No way along: the label can only move across, sideways.
    if (length == 0)
        return {0, -1, 0};
    return {towardMeeting.x() / length, towardMeeting.y() / length, length};
}

class Placer
{
public:
    explicit Placer(const LabelRoom &room)
        : m_room(room)
    {
    }

    QPoint place(const LabelRequest &label)
    {
        if (label.place.isEmpty())
            return label.place.topLeft();
        if (m_room.area.contains(label.place) && !overlapsAny(label.place, m_placed))
            return take(label.place);
        const RayAxes axes = axesOf(label.towardMeeting);
        // As far back as the meeting point.
        const int reach = int(std::ceil(axes.length));
        for (int along = 0; along <= reach; ++along) {
            if (const auto free = freeAt(label.place, axes.at(label.place.topLeft(), along, 0)))
                return take(*free);
        }
        // Beside the ray: the free place nearest the label's own, each line
        // beside the ray searched from the label's end toward the meeting
        // point.
        std::optional<QRect> nearest;
        long long nearestSquared = std::numeric_limits<long long>::max();
        const int farthest = m_room.area.width() + m_room.area.height();
        for (int across = 1; across <= farthest && squared(0, across) < nearestSquared; ++across) {
            // Both sides are tried at each distance. The comparison is strict, so at equal
            // distance the place found first stays.
            for (const int side : {across, -across}) {
                for (int along = 0; along <= reach && squared(along, across) < nearestSquared; ++along) {
                    if (const auto free = freeAt(label.place, axes.at(label.place.topLeft(), along, side))) {
                        nearest = free;
                        nearestSquared = squared(along, across);
                        break;
                    }
                }
            }
        }
        if (nearest)
            return take(*nearest);
        // No free place: the label stays where it was and is not recorded, so later labels do not
        // avoid it.
        return label.place.topLeft();
    }

private:
    std::optional<QRect> freeAt(const QRect &label, QPoint corner) const
    {
        const QRect moved(corner, label.size());
        if (!m_room.area.contains(moved) || overlapsAny(moved, m_placed) || overlapsAny(moved, m_room.keptClear))
            return std::nullopt;
        return moved;
    }

    QPoint take(const QRect &place)
    {
        m_placed.push_back(place);
        return place.topLeft();
    }

    // Held by reference: the room must outlive the placer.
    const LabelRoom &m_room;
    std::vector<QRect> m_placed;
};

}

std::vector<QPoint> placeLabels(const LabelRoom &room, const std::vector<LabelRequest> &labels)
{
    Placer placer(room);
    std::vector<QPoint> places;
    places.reserve(labels.size());
    for (const LabelRequest &label : labels)
        places.push_back(placer.place(label));
    return places;
}

}
