// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcanvas.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace widgets {

TCanvas::TCanvas(QSize size, std::function<void()> changed)
    : m_bitmap(size, QImage::Format_RGB32)
    , m_changed(std::move(changed))
{
    m_bitmap.fill(Qt::white);
}

TColor TCanvas::pixel(int x, int y) const
{
    return fromQColor(QColor(m_bitmap.pixel(x, y)));
}

void TCanvas::plot(int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < m_bitmap.width() && y < m_bitmap.height())
        reinterpret_cast<QRgb *>(m_bitmap.scanLine(y))[x] = colour;
}

// One pass over the covered rows: the outline with the pen, the inside with
// the brush. Clearing a whole drawing area this way is most of a redraw.
void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QRgb pen = toQColor(m_pen).rgb();
    const QRgb brush = toQColor(m_brush).rgb();
    const int left = std::max(x1, 0);
    const int right = std::min(x2, m_bitmap.width());
    for (int y = std::max(y1, 0); y < std::min(y2, m_bitmap.height()) && left < right; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(m_bitmap.scanLine(y));
        if (y == y1 || y == y2 - 1) {
            std::fill(row + left, row + right, pen);
            continue;
        }
        std::fill(row + left, row + right, brush);
        if (x1 == left)
            row[x1] = pen;
        if (x2 == right)
            row[x2 - 1] = pen;
    }
    m_changed();
}

// Bresenham's line from one end to the other, stopping before the last pixel.
void TCanvas::polyline(QPoint from, QPoint to)
{
    const QRgb pen = toQColor(m_pen).rgb();
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        plot(x, y, pen);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    m_changed();
}

void TCanvas::draw(int x, int y, const QImage &picture)
{
    QPainter painter(&m_bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture);
    painter.end();
    m_changed();
}

}
