// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixels.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace checks {

namespace {

// Answers questions about colours by visiting pixels one by one, with isNear as the common test
// except in unevenBlocks, which compares whole pixel values. raysAtTwice looks up each ray pixel
// of a 1x bitmap in the 2x image through a search of 4 x 4 pixels: the doubled pixel's own 2 x 2
// block and a margin of one. For a doubled position of (10, 10) that is 9 to 12 both ways.
bool foundAround(const QImage &image, QPoint centre, QColor colour)
{
    for (int y = centre.y() - 1; y <= centre.y() + 2; ++y) {
        for (int x = centre.x() - 1; x <= centre.x() + 2; ++x) {
            if (image.rect().contains(x, y) && isNear(image.pixel(x, y), colour))
                return true;
        }
    }
    return false;
}

}

bool isNear(QRgb pixel, QColor colour, int tolerance)
{
    // Alpha is not compared, so a transparent pixel whose value is 0 counts as black.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int countNear(const QImage &image, QColor colour, int tolerance)
{
    return countNear(image, image.rect(), colour, tolerance);
}

int countNear(const QImage &image, const QRect &area, QColor colour, int tolerance)
{
    // The area may hang over the edge; one wholly outside leaves an empty rectangle, and the count
    // is 0.
    const QRect inside = area & image.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += isNear(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

QRect inkedArea(const QImage &image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A channel of 247 still passes as white, 246 is ink. Uniting with the null rectangle
            // gives the first inked pixel alone, and a blank image returns the null rectangle.
            if (!isNear(image.pixel(x, y), Qt::white, 8))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

int unevenBlocks(const QImage &picture, QRect area)
{
    QList<QPoint> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.append(QPoint(x, y));
    }
    return unevenBlocks(picture, pixels);
}

int unevenBlocks(const QImage &picture, const QList<QPoint> &pixels)
{
    const auto uneven = [&picture](QPoint at) {
        // Both coordinates are doubled, so the picture must hold the full block of each pixel
        // asked for. Alpha counts here.
        const QRgb corner = picture.pixel(2 * at);
        return picture.pixel(2 * at + QPoint(1, 0)) != corner || picture.pixel(2 * at + QPoint(0, 1)) != corner
            || picture.pixel(2 * at + QPoint(1, 1)) != corner;
    };
    return int(std::count_if(pixels.begin(), pixels.end(), uneven));
}

QString raysAtTwice(const QImage &twice, const QImage &bitmap, QPoint offset)
{
    QStringList problems;
    // The green is spelled out because Qt::green is (0, 255, 0).
    for (const QColor ray : {QColor(Qt::black), QColor(Qt::blue), QColor(0, 128, 0), QColor(Qt::red)}) {
        int pixels = 0;
        int missing = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (!isNear(bitmap.pixel(x, y), ray))
                    continue;
                ++pixels;
                // Bitmap pixel (10, 20) at offset (5, 5) is looked for around (30, 50).
                missing += foundAround(twice, (QPoint(x, y) + offset) * 2, ray) ? 0 : 1;
            }
        }
        // The minimum of 50 makes an absent ray a failure instead of a ray with nothing missing.
        // The division is integral: of 99 pixels, 9 may be missing.
        if (pixels < 50 || missing > pixels / 10)
            problems << QStringLiteral("%1: %2 of %3 pixels not at twice their place")
                            .arg(ray.name())
                            .arg(missing)
                            .arg(pixels);
    }
    return problems.join(QStringLiteral("; "));
}

}
