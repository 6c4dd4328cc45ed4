// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcanvas.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace widgets {

TCanvas::TCanvas(QSize size, std::function<void()> changed)
    : m_bitmap(size, QImage::Format_RGB32)
    , m_drawing(size)
    , m_changed(std::move(changed))
{
    m_bitmap.fill(Qt::white);
}

TColor TCanvas::pixel(int x, int y) const
{
    return fromQColor(QColor(m_bitmap.pixel(x, y)));
}

// One pass over the covered rows: the outline with the pen, the inside with
// the brush. Clearing a whole drawing area this way is most of a redraw, so
// each row is copied whole from one of two rows made first, which the C
// library does at the memory's speed.
void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QRgb pen = toQColor(m_pen).rgb();
    const QRgb brush = toQColor(m_brush).rgb();
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    m_drawing.append(DrawingList::Rectangle{area, pen, brush});
    // White on what is still white changes nothing: a clearing of the whole
    // drawing writes only where something was drawn since the last one.
    const QRgb white = qRgb(255, 255, 255);
    const bool clearing = pen == white && brush == white;
    const QRect written = (clearing ? area & m_inked : area) & m_bitmap.rect();
    if (clearing && area.contains(m_inked))
        m_inked = QRect();
    else if (!clearing)
        m_inked |= written;
    if (!written.isEmpty()) {
        const int left = written.left();
        const int right = written.right() + 1;
        std::vector<QRgb> edge(std::size_t(right - left), pen);
        std::vector<QRgb> inside(std::size_t(right - left), brush);
        if (x1 == left)
            inside.front() = pen;
        if (x2 == right)
            inside.back() = pen;
        const std::size_t copied = inside.size() * sizeof(QRgb);
        const qsizetype rowBytes = m_bitmap.bytesPerLine();
        uchar *bits = m_bitmap.bits() + left * qsizetype(sizeof(QRgb));
        for (int y = written.top(); y <= written.bottom(); ++y) {
            const std::vector<QRgb> &row = y == y1 || y == y2 - 1 ? edge : inside;
            std::memcpy(bits + y * rowBytes, row.data(), copied);
        }
    }
    m_changed();
}

// Bresenham's line from one end to the other, stopping before the last pixel.
void TCanvas::polyline(QPoint from, QPoint to)
{
    const QRgb pen = toQColor(m_pen).rgb();
    // The bitmap's measures are read once: asked for at every pixel, they
    // cost more than the line itself.
    uchar *bits = m_bitmap.bits();
    const qsizetype rowBytes = m_bitmap.bytesPerLine();
    const auto width = unsigned(m_bitmap.width());
    const auto height = unsigned(m_bitmap.height());
    const auto plot = [=](int x, int y) {
        if (unsigned(x) < width && unsigned(y) < height)
            reinterpret_cast<QRgb *>(bits + y * rowBytes)[x] = pen;
    };
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    QPoint last = from;
    while (x != to.x() || y != to.y()) {
        plot(x, y);
        last = QPoint(x, y);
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
    if (from != to) {
        // Both end pixels within: normalized() would leave them out of a
        // line drawn up or to the left.
        m_inked |= QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                         QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())))
                   & m_bitmap.rect();
        m_drawing.append(DrawingList::Line{from, to, pen, QRect(from, last).normalized()});
    }
    m_changed();
}

void TCanvas::draw(int x, int y, const TBitmap &picture)
{
    const QPoint at(x, y);
    QPainter painter(&m_bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, picture.picture());
    painter.end();
    // The list keeps the pixels as they landed, so that both agree exactly.
    const QRect landed = QRect(at, picture.picture().size()) & m_bitmap.rect();
    if (!landed.isEmpty()) {
        m_inked |= landed;
        const QImage &sharper = picture.sharper();
        const QRect part(2 * (landed.topLeft() - at), 2 * landed.size());
        m_drawing.append(DrawingList::Picture{landed.topLeft(), m_bitmap.copy(landed),
                                              sharper.isNull() ? QImage() : sharper.copy(part)});
    }
    m_changed();
}

void TCanvas::paint(QPainter &painter, bool transparent) const
{
    const QRgb key = m_bitmap.pixel(0, m_bitmap.height() - 1);
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    if (raster && painter.deviceTransform().type() <= QTransform::TxTranslate) {
        // In bands too short for Qt to share the copy out among its worker
        // threads: for a drawing this size, waking them costs more than the
        // copy, on every step of a drag.
        const QImage shown = transparent ? withKeyTransparent(m_bitmap, key) : m_bitmap;
        constexpr int band = 64;
        for (int top = 0; top < shown.height(); top += band)
            painter.drawImage(QPoint(0, top), shown, QRect(0, top, shown.width(), std::min(band, shown.height() - top)));
    }
    else if (transparent && raster)
        paintTransparentList(painter, key);
    else
        m_drawing.paint(painter, transparent ? std::optional(key) : std::nullopt);
}

// The key's colour must clear what was drawn before it, as it does on the
// bitmap, without clearing the device: the list is painted on a layer at the
// device's resolution first.
void TCanvas::paintTransparentList(QPainter &painter, QRgb key) const
{
    const QTransform &toDevice = painter.deviceTransform();
    const qreal scale = std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    const QSize size = m_bitmap.size();
    QImage layer(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    QPainter onLayer(&layer);
    onLayer.setCompositionMode(QPainter::CompositionMode_Source);
    m_drawing.paint(onLayer, key);
    onLayer.end();
    painter.drawImage(QPointF(0, 0), layer);
}

}
