// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcheck.h"

#include <QColor>

#include <cmath>
#include <cstdlib>

namespace {

// Compares a bitmap with the rays expected in it, in two passes. The first walks along each ray
// and looks for its colour near the ideal line, which finds gaps and drawn end pixels; the second
// visits the whole area and asks that each pixel not white lie near a ray of its colour, which
// finds strays. Both allow one pixel of rounding, and the first failure ends the comparison.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, held to 1, and a distance of 5. A segment of no length is measured from its
    // one point.
    const double t = lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

QString describe(QPoint p, widgets::TColor colour)
{
    return QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(colour, 6, 16, QLatin1Char('0'));
}

}

QString compareDrawing(const QImage &bitmap, QRect area, const QList<ExpectedRay> &rays)
{
    const auto colourAt = [&bitmap](QPoint p) { return widgets::fromQColor(bitmap.pixelColor(p)); };
    const auto onLaterRay = [&rays](qsizetype index, QPoint p, widgets::TColor colour) {
        for (qsizetype later = index + 1; later < rays.size(); ++later) {
            if (rays[later].colour == colour && distanceToSegment(p, rays[later].from, rays[later].to) <= 1.0)
                return true;
        }
        return false;
    };

    for (qsizetype index = 0; index < rays.size(); ++index) {
        const ExpectedRay &ray = rays[index];
        const QPoint delta = ray.to - ray.from;
        // The longer axis sets the count, so no step skips a pixel: a delta of (6, 3) takes 6
        // steps. A ray of no length takes none, which also avoids dividing by zero.
        const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
        for (int step = 0; step < steps; ++step) {
            const QPointF ideal = QPointF(ray.from) + QPointF(delta) * (double(step) / steps);
            const QPoint nearest(int(std::lround(ideal.x())), int(std::lround(ideal.y())));
            if (!area.contains(nearest))
                continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint p = nearest + QPoint(dx, dy);
                    // A neighbour outside the area counts as white, so it cannot stand for a ray
                    // drawn over this one.
                    const widgets::TColor c = area.contains(p) ? colourAt(p) : widgets::clWhite;
                    found = c == ray.colour || (c != widgets::clWhite && onLaterRay(index, p, c));
                }
            }
            if (!found)
                return QStringLiteral("ray %1 is missing near (%2, %3)").arg(index).arg(nearest.x()).arg(nearest.y());
        }
        if (area.contains(ray.to)) {
            const widgets::TColor end = colourAt(ray.to);
            bool crossed = false;
            // Unlike along the ray, an earlier ray may also explain a coloured end pixel, since
            // this ray leaves that pixel untouched.
            for (qsizetype other = 0; other < rays.size(); ++other)
                crossed |= other != index && rays[other].colour == end
                    && distanceToSegment(ray.to, rays[other].from, rays[other].to) <= 1.0;
            if (end != widgets::clWhite && !crossed)
                return QStringLiteral("end pixel drawn: ") + describe(ray.to, end);
        }
    }

    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const widgets::TColor c = colourAt(QPoint(x, y));
            if (c == widgets::clWhite)
                continue;
            bool explained = false;
            for (const ExpectedRay &ray : rays)
                explained |= ray.colour == c && distanceToSegment(QPoint(x, y), ray.from, ray.to) <= 1.0;
            if (!explained)
                return QStringLiteral("stray pixel: ") + describe(QPoint(x, y), c);
        }
    }
    return {};
}
