// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagecompare.h"

#include "tests/support/pixels.h"

#include <algorithm>

namespace e2e {

namespace {

// Light enough that the magenta of a difference stands out, dark enough to
// still show what was on the screen.
QRgb faded(QRgb pixel)
{
    // A quarter of a channel is 0 to 63, so the sum stays within 192 to 255 and cannot overflow:
    // black turns light grey and white stays white.
    return qRgb(192 + qRed(pixel) / 4, 192 + qGreen(pixel) / 4, 192 + qBlue(pixel) / 4);
}

QString rgb(QRgb pixel)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

}

Comparison compare(const QImage &shot, const QRect &area, const QImage &expected, int tolerance,
                   const QList<QRect> &ignored)
{
    Comparison result;
    result.area = area;
    // Both checks come before the loop because it reads the two images without testing bounds. A
    // problem leaves the counts at 0, and matches() is false through the problem alone.
    if (expected.size() != area.size()) {
        result.problem = QStringLiteral("the expected image is %1 x %2, the area %3 x %4")
                             .arg(expected.width())
                             .arg(expected.height())
                             .arg(area.width())
                             .arg(area.height());
        return result;
    }
    if (!shot.rect().contains(area)) {
        result.problem = QStringLiteral("the area (%1,%2 %3 x %4) is not all on the screenshot")
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height());
        return result;
    }

    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    QImage difference(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // x and y count from the area's corner, as the expected image does, while this point
            // is in screen coordinates, as the screenshot and the ignored rectangles are. For an
            // area at (100,50), x = 3 and y = 2 set screen pixel (103,52) against expected pixel
            // (3,2).
            const QPoint at = area.topLeft() + QPoint(x, y);
            const QRgb seen = shot.pixel(at);
            const QRgb want = wanted.pixel(x, y);
            // Painted before the ignored test, so that ignored places too show faded in the
            // difference image instead of uninitialised pixels.
            difference.setPixel(x, y, faded(seen));
            if (std::any_of(ignored.begin(), ignored.end(), [at](const QRect &rect) { return rect.contains(at); }))
                continue;
            // Ignored pixels are left out of this count; an area that is ignored entirely compares
            // nothing and therefore matches.
            ++result.compared;
            if (checks::isNear(seen, QColor(want), tolerance))
                continue;
            // The count is tested before it goes up, so this holds for the first difference alone:
            // the topmost, and the leftmost in its row.
            if (result.differing++ == 0) {
                result.first = at;
                result.seen = seen;
                result.expected = want;
            }
            // Uniting with the null rectangle it starts as gives the single pixel, so the first
            // difference needs no special case.
            result.spread |= QRect(at, QSize(1, 1));
            difference.setPixel(x, y, qRgb(255, 0, 255));
        }
    }
    if (result.differing > 0)
        result.difference = std::move(difference);
    return result;
}

QString Comparison::describe() const
{
    if (!problem.isEmpty())
        return problem;
    if (differing == 0)
        return {};
    // Each arg() fills the lowest-numbered marker left, so the chain has to follow the order of
    // the numbers; the two colours go in together as %9 and %10.
    return QStringLiteral("%1 of %2 pixels differ, within (%3,%4)-(%5,%6); the first at (%7,%8) is %9 on the "
                          "screen, %10 expected")
        .arg(differing)
        .arg(compared)
        .arg(spread.left())
        .arg(spread.top())
        .arg(spread.right())
        .arg(spread.bottom())
        .arg(first.x())
        .arg(first.y())
        .arg(rgb(seen), rgb(expected));
}

}
