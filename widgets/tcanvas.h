// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QImage>
#include <QPoint>

#include <functional>

namespace widgets {

// Draws into a bitmap pixel by pixel, as the window system draws: a
// rectangle covers (x1, y1) up to but not including (x2, y2), outlined with
// the pen and filled with the brush; a line leaves out its last pixel.
// Whatever falls outside the bitmap is cut off.
class TCanvas
{
public:
    TCanvas(QSize size, std::function<void()> changed);

    const QImage &bitmap() const { return m_bitmap; }
    TColor pixel(int x, int y) const;

    TColor penColor() const { return m_pen; }
    void setPenColor(TColor colour) { m_pen = colour; }
    TColor brushColor() const { return m_brush; }

    void rectangle(int x1, int y1, int x2, int y2);
    void polyline(QPoint from, QPoint to);
    void draw(int x, int y, const QImage &picture);

private:
    void plot(int x, int y, QRgb colour);

    QImage m_bitmap;
    std::function<void()> m_changed;
    TColor m_pen = clBlack;
    TColor m_brush = clWhite;
};

}
