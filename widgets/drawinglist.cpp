// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawinglist.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace widgets {

namespace {

// Records rectangles, lines and pictures in drawing order and replays them with a QPainter. append
// leaves out what misses the bitmap and, for a rectangle, removes what it covers. paint and
// inkedBounds then walk the same list, both taking a line's visible part from paintedPart so that
// the bounds agree with the painting. Overloaded joins one lambda per item type into the visitor
// they hand to std::visit.
template<class... Painters>
struct Overloaded : Painters...
{
    using Painters::operator()...;
};
// Clang 14 does not yet deduce an aggregate's arguments by itself.
template<class... Painters>
Overloaded(Painters...) -> Overloaded<Painters...>;

QRect reach(const DrawingList::Item &item)
{
    return std::visit(Overloaded{
        [](const DrawingList::Rectangle &rectangle) { return rectangle.area; },
        [](const DrawingList::Line &line) { return line.reach; },
        [](const DrawingList::Picture &picture) { return QRect(picture.at, picture.image.size()); },
    }, item);
}

// The part of a line inside the bounds (Liang and Barsky), so that devices
// that ignore clipping, as SVG does, cut it off too; nullopt when none is.
std::optional<QLineF> clipped(QLineF line, QRectF bounds)
{
    const QPointF delta = line.p2() - line.p1();
    // For the left, right, top and bottom sides in turn: how far the line moves towards the side,
    // and how far inside it the line starts. Negative room is a start outside.
    const qreal towards[4] = {-delta.x(), delta.x(), -delta.y(), delta.y()};
    const qreal room[4] = {line.p1().x() - bounds.left(), bounds.right() - line.p1().x(),
                           line.p1().y() - bounds.top(), bounds.bottom() - line.p1().y()};
    qreal enter = 0;
    qreal leave = 1;
    for (int side = 0; side < 4; ++side) {
        // A line parallel to a side never crosses it: it lies wholly outside, or that side does
        // not limit it.
        if (towards[side] == 0) {
            if (room[side] < 0)
                return std::nullopt;
            continue;
        }
        // The fraction of the line at which it crosses the side. From (-5, 3) to (15, 3) in bounds
        // 10 by 10 from the origin, the left side gives -5 / -20 = 0.25 and the right 15 / 20 =
        // 0.75, which leaves x from 0 to 10.
        const qreal at = room[side] / towards[side];
        if (towards[side] < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
    }
    // Equal fractions mean that the line only touches the bounds at a point.
    if (enter >= leave)
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// A line is painted between its end pixels' centres, as far as the bounds.
std::optional<QLineF> paintedPart(const DrawingList::Line &line, QRectF bounds)
{
    const QPointF centre(0.5, 0.5);
    return clipped(QLineF(QPointF(line.from) + centre, QPointF(line.to) + centre), bounds);
}

}

QImage withKeyTransparent(const QImage &picture, QRgb key)
{
    // In this format each pixel is a QRgb that can hold alpha. The comparison includes alpha, so
    // opaque pixels match only an opaque key.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        std::replace(row, row + keyed.width(), key, qRgba(0, 0, 0, 0));
    }
    return keyed;
}

DrawingList::DrawingList(QSize size)
    : m_size(size)
    , m_items{Rectangle{QRect(QPoint(0, 0), size), qRgb(255, 255, 255), qRgb(255, 255, 255)}}
{
}

void DrawingList::append(Item item)
{
    const QRect bounds(QPoint(0, 0), m_size);
    const QRect shown = reach(item) & bounds;
    if (shown.isEmpty())
        return;
    if (std::holds_alternative<Rectangle>(item)) {
        // Both extents are cut to the bitmap, so an earlier item running past its edge still
        // counts as hidden.
        std::erase_if(m_items, [&](const Item &earlier) { return shown.contains(reach(earlier) & bounds); });
    }
    m_items.push_back(std::move(item));
}

QRect DrawingList::inkedBounds() const
{
    const QRgb white = qRgb(255, 255, 255);
    const QRect bounds(QPoint(0, 0), m_size);
    QRect inked;
    for (const Item &item : m_items) {
        std::visit(Overloaded{
            [&](const Rectangle &rectangle) {
                if (rectangle.pen != white || rectangle.brush != white)
                    inked |= rectangle.area & bounds;
            },
            [&](const Line &line) {
                if (line.pen == white)
                    return;
                const std::optional<QLineF> shown = paintedPart(line, bounds);
                if (shown) {
                    // Half the pen's width is added all round, after normalising since a line may
                    // run backwards. From pixel (2, 4) to (6, 4) the centres span 2.5 to 6.5, and
                    // the result is 5 by 1 pixels at (2, 4).
                    const QRectF covered = QRectF(shown->p1(), shown->p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
                    inked |= covered.toAlignedRect() & bounds;
                }
            },
            [&](const Picture &picture) { inked |= QRect(picture.at, picture.image.size()); },
        }, item);
    }
    return inked;
}

void DrawingList::paint(QPainter &painter, std::optional<QRgb> key) const
{
    // An empty key equals no colour, so without one the colours stay as they are.
    const auto colour = [key](QRgb rgb) { return key == rgb ? QColor(Qt::transparent) : QColor(rgb); };
    const QRect bounds(QPoint(0, 0), m_size);
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Item &item : m_items) {
        std::visit(Overloaded{
            [&](const Rectangle &rectangle) {
                painter.fillRect(rectangle.area & bounds, colour(rectangle.pen));
                const QRect &area = rectangle.area;
                // The brush goes one pixel inside the pen's fill, which leaves the outline: a 10
                // by 6 area gets an 8 by 4 centre. At two pixels or fewer either way, the outline
                // takes it all.
                if (area.width() > 2 && area.height() > 2 && rectangle.brush != rectangle.pen)
                    painter.fillRect(area.adjusted(1, 1, -1, -1) & bounds, colour(rectangle.brush));
            },
            [&](const Line &line) {
                const std::optional<QLineF> shown = paintedPart(line, bounds);
                if (!shown)
                    return;
                // The flat cap keeps a line cut at the bounds from running half a pen width past
                // them.
                painter.setPen(QPen(colour(line.pen), 1.0, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(*shown);
            },
            [&](const Picture &picture) {
                const QImage &image = picture.sharper.isNull() ? picture.image : picture.sharper;
                // The target keeps the plain image's size, so the sharper one adds detail without
                // covering more.
                painter.drawImage(QRect(picture.at, picture.image.size()), key ? withKeyTransparent(image, *key) : image);
            },
        }, item);
    }
    painter.restore();
}

}
