// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// A screenshot set against the image the program's own code paints for the
// same place, pixel by pixel.
namespace e2e {

struct Comparison
{
    QRect area;
    int compared = 0;
    int differing = 0;
    // Row by row, in screen coordinates; with the colours found there.
    QPoint first;
    QRgb seen = 0;
    QRgb expected = 0;
    QRect spread;
    // Set when the images cannot be compared at all (sizes differ).
    QString problem;
    // The screenshot's area faded, with the differing pixels in magenta.
    QImage difference;

    bool matches() const { return problem.isEmpty() && differing == 0; }
    // What differs and where, for a failure message; empty when they match.
    QString describe() const;
};

// The area of shot against expected, laid on it at area's top-left. A pixel
// differs when one of red, green and blue is more than tolerance off; the
// pixels inside the ignored rectangles (screen coordinates) are not compared.
Comparison compare(const QImage &shot, const QRect &area, const QImage &expected, int tolerance = 0,
                   const QList<QRect> &ignored = {});

}
