// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenprobe.h"

#include "tests/support/pixels.h"

#include <QStringList>

#include <algorithm>

namespace e2e {

using checks::isNear;

QList<QPoint> grid(const QRect &area, int step, const QList<QRect> &avoid)
{
    QList<QPoint> points;
    // QRect's bottom() and right() are its last pixels, hence the <=. A span of 0 to 9 with step 4
    // gives 0, 4 and 8, and an empty area gives no points. The step must be positive, or the loops
    // would not end.
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            const QPoint point(x, y);
            if (std::none_of(avoid.begin(), avoid.end(), [point](const QRect &rect) { return rect.contains(point); }))
                points.append(point);
        }
    }
    return points;
}

QList<QPoint> outline(const QRect &area)
{
    QList<QPoint> points;
    for (int x = area.left(); x <= area.right(); ++x)
        points << QPoint(x, area.top()) << QPoint(x, area.bottom());
    // The corners came with the top and bottom rows, so the sides start one row in and stop one
    // short. A 4 x 3 area gives 8 points, then 2.
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        points << QPoint(area.left(), y) << QPoint(area.right(), y);
    return points;
}

QList<QPoint> pointsNotOf(const QImage &shot, const QList<QPoint> &points, QColor colour)
{
    QList<QPoint> others;
    for (const QPoint &point : points) {
        // A point off the screenshot counts as not of the colour, so a control partly outside the
        // shot is reported. The bounds test must come first, as pixel() needs a valid position.
        if (!shot.valid(point) || !isNear(shot.pixel(point), colour))
            others.append(point);
    }
    return others;
}

// Both ends are included. Columns off the screenshot are passed over in silence, unlike in
// pointsNotOf, which returns such points.
QList<int> columnsOf(const QImage &shot, int y, int left, int right, QColor colour)
{
    QList<int> columns;
    for (int x = left; x <= right; ++x) {
        if (shot.valid(x, y) && isNear(shot.pixel(x, y), colour))
            columns.append(x);
    }
    return columns;
}

QList<int> captionMiddles(const QImage &shot, const QRect &strip, int maximumGap)
{
    // Tab outlines are mid grey; only text is this dark.
    constexpr int darkest = 100;
    const QRect inside = strip & shot.rect();
    QList<int> middles;
    // -1 stands for no open run; no real column can be mistaken for it, since the strip was
    // cropped to the screenshot.
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool dark = false;
        for (int y = inside.top(); y <= inside.bottom() && !dark; ++y)
            dark = qGray(shot.pixel(x, y)) < darkest;
        if (!dark)
            continue;
        // A run is closed when the next dark column lies too far from the last one. With a maximum
        // of 5 and the last dark column at 20, column 25 still joins the caption and 26 starts a
        // new one; a run from 10 to 20 has its middle at 15.
        if (first >= 0 && x - last > maximumGap) {
            middles.append((first + last) / 2);
            first = -1;
        }
        if (first < 0)
            first = x;
        last = x;
    }
    // No later dark column closes the last run, so it is added here. A strip without text has no
    // open run and gives an empty list.
    if (first >= 0)
        middles.append((first + last) / 2);
    return middles;
}

std::optional<double> fallToTheRight(const QImage &shot, const QRect &area, QColor colour, int tolerance)
{
    const QRect inside = area & shot.rect();
    QList<QPoint> curve;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isNear(shot.pixel(x, y), colour, tolerance))
                curve.append(QPoint(x, y));
        }
    }
    // Without this exit the iterators below would be those of an empty list and could not be
    // dereferenced.
    if (curve.isEmpty())
        return std::nullopt;
    const auto [leftmost, rightmost] = std::minmax_element(
        curve.begin(), curve.end(), [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
    // A curve over columns 0 to 99 is averaged over 0 to 9 and 90 to 99. Below ten columns the
    // band is held at 1. Each band contains the leftmost or the rightmost pixel, so meanRow does
    // not divide by 0.
    const int band = std::max(1, (rightmost->x() - leftmost->x() + 1) / 10);
    const auto meanRow = [&curve](int from, int to) {
        double rows = 0;
        int count = 0;
        for (const QPoint &point : curve) {
            if (point.x() >= from && point.x() <= to) {
                rows += point.y();
                ++count;
            }
        }
        return rows / count;
    };
    // Rows are numbered downwards, so a mean of 80 at the right and 30 at the left gives 50, a
    // fall.
    return meanRow(rightmost->x() - band + 1, rightmost->x()) - meanRow(leftmost->x(), leftmost->x() + band - 1);
}

QString describe(const QImage &shot, const QList<QPoint> &points, int shown)
{
    QStringList parts;
    for (const QPoint &point : points.mid(0, shown)) {
        // A point off the screenshot is written as rgb(0,0,0), the same as a black pixel; its
        // coordinates tell the two apart.
        const QRgb pixel = shot.valid(point) ? shot.pixel(point) : 0;
        parts << QStringLiteral("(%1,%2)=rgb(%3,%4,%5)")
                     .arg(point.x())
                     .arg(point.y())
                     .arg(qRed(pixel))
                     .arg(qGreen(pixel))
                     .arg(qBlue(pixel));
    }
    // Eight points with shown at 5 give five entries and "and 3 more".
    if (points.size() > shown)
        parts << QStringLiteral("and %1 more").arg(points.size() - shown);
    return parts.join(QStringLiteral(", "));
}

}
