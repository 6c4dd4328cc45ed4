// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// Questions about the pixels of a picture: one the program rendered, a page
// that poppler rendered, a screenshot of a real window.
namespace checks {

// Each of red, green and blue is within tolerance of colour's.
bool isNear(QRgb pixel, QColor colour, int tolerance = 0);
// The pixels near colour, in the whole image or in the part of area on it.
int countNear(const QImage &image, QColor colour, int tolerance = 0);
int countNear(const QImage &image, const QRect &area, QColor colour, int tolerance = 0);

// The bounding rectangle of the pixels that are not white.
QRect inkedArea(const QImage &image);

// How many blocks of 2 x 2 device pixels, one for each logical pixel of
// `area`, hold more than one colour in a picture drawn at twice the logical
// resolution. A picture made by doubling each pixel of a 1x one has none.
int unevenBlocks(const QImage &picture, QRect area);
// The same over some logical pixels only.
int unevenBlocks(const QImage &picture, const QList<QPoint> &pixels);

// Every ray pixel of the 1x bitmap (black, blue, green or red), placed at
// offset in the picture, has its colour near twice its coordinates in the
// 2x image; empty when so, else what is wrong. Labels may hide a few.
QString raysAtTwice(const QImage &twice, const QImage &bitmap, QPoint offset);

}
