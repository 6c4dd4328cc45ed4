// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawinglist.h"
#include "tbitmap.h"
#include "tcolor.h"

#include <QImage>
#include <QPoint>

#include <functional>

class QPainter;

namespace widgets {

// Draws into a bitmap pixel by pixel, as the window system draws: a
// rectangle covers (x1, y1) up to but not including (x2, y2), outlined with
// the pen and filled with the brush; a line leaves out its last pixel.
// Whatever falls outside the bitmap is cut off. What was drawn is also kept
// as a drawing list, so that the same drawing paints at any scale.
class TCanvas
{
public:
    TCanvas(QSize size, std::function<void()> changed);

    const QImage &bitmap() const { return m_bitmap; }
    const DrawingList &drawing() const { return m_drawing; }
    TColor pixel(int x, int y) const;

    TColor penColor() const { return m_pen; }
    void setPenColor(TColor colour) { m_pen = colour; }
    TColor brushColor() const { return m_brush; }

    void rectangle(int x1, int y1, int x2, int y2);
    void polyline(QPoint from, QPoint to);
    void draw(int x, int y, const TBitmap &picture);

    // Paints the drawing at the painter's origin: the bitmap itself where
    // the painter maps it pixel for pixel onto a raster device, the drawing
    // list at any other scale and on vector devices. Drawn transparently,
    // the colour of the bitmap's bottom-left pixel shows what lies beneath.
    void paint(QPainter &painter, bool transparent) const;

private:
    void paintTransparentList(QPainter &painter, QRgb key) const;

    QImage m_bitmap;
    DrawingList m_drawing;
    // Bounds every pixel of the bitmap that may not be white.
    QRect m_inked;
    std::function<void()> m_changed;
    TColor m_pen = clBlack;
    TColor m_brush = clWhite;
};

}
