// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Questions about the pixels of a screenshot, asked in screen coordinates;
// colours are counted with checks::countNear.
namespace e2e {

// The points of area, step apart, that lie in none of the avoided rectangles.
QList<QPoint> grid(const QRect &area, int step, const QList<QRect> &avoid = {});
// The outermost ring of pixels of area.
QList<QPoint> outline(const QRect &area);
// Those of points whose pixel is not exactly colour.
QList<QPoint> pointsNotOf(const QImage &shot, const QList<QPoint> &points, QColor colour);

// The columns of row y, from left to right, whose pixel is exactly colour.
QList<int> columnsOf(const QImage &shot, int y, int left, int right, QColor colour);

// The horizontal middles of the runs of dark (text) pixels in strip, runs
// closer than maximumGap columns counting as one caption.
QList<int> captionMiddles(const QImage &shot, const QRect &strip, int maximumGap);

// How far a curve of that colour lies lower at its right end than at its
// left end, in pixels: the mean row of its pixels in the rightmost tenth of
// the columns it spans less that in the leftmost tenth. Negative when it
// rises to the right; nullopt when area holds none of it.
std::optional<double> fallToTheRight(const QImage &shot, const QRect &area, QColor colour, int tolerance);

// For failure messages: a few points with the colour found at each.
QString describe(const QImage &shot, const QList<QPoint> &points, int shown = 5);

}
