// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A ray diagram computed at 30 degrees, where every ray runs slanted: none of
// them can be drawn in whole 2 x 2 blocks unless the 1x bitmap is doubled.
struct SlantedDiagram
{
    widgets::TImage *drawing;
    // Around the incident and the red ray, in the drawing's pixels.
    QList<QRect> rays;
};

// Columns "reflection" (bool) and "doubled" (the drawing's size at ratio 2),
// a row for each tab.
void addSlantedDiagramRows();
SlantedDiagram drawSlanted(TForm1 &form, bool reflection);
// Empty when each ray lies mostly in uneven blocks of a picture at ratio 2;
// otherwise the ray that does not.
QString doubledRays(const QImage &picture, const SlantedDiagram &diagram);
