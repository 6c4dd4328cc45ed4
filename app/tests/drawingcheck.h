// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/tcolor.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// A ray as it should appear: a straight line from one end to the other, in
// its colour, its last pixel left out. Later rays may cross earlier ones.
struct ExpectedRay
{
    QPoint from;
    QPoint to;
    widgets::TColor colour;
};

// Empty when the bitmap shows exactly these rays on white inside area:
// every pixel along each ray has its colour (or a later ray's), the end
// pixel is not drawn, and no other pixel is coloured. Otherwise the first
// discrepancy found.
QString compareDrawing(const QImage &bitmap, QRect area, const QList<ExpectedRay> &rays);
