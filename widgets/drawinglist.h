// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace widgets {

// What a canvas drew since it was last cleared, in drawing order: the one
// description of its drawing, painted again with a QPainter at any scale onto
// any paint device. Coordinates are the bitmap's pixels; a pixel (x, y) is
// the square from (x, y) to (x + 1, y + 1), so a pen one pixel wide grows
// with the painter's scale.
class DrawingList
{
public:
    // Covers `area` (right and bottom edges excluded), outlined with the pen
    // and filled with the brush.
    struct Rectangle
    {
        QRect area;
        QRgb pen;
        QRgb brush;
    };
    // From the centre of one pixel to the centre of another. `reach` bounds
    // the pixels the line leaves on the bitmap.
    struct Line
    {
        QPoint from;
        QPoint to;
        QRgb pen;
        QRect reach;
    };
    // `image` as it landed on the bitmap; `sharper`, when not null, the
    // same part of the picture at twice the resolution.
    struct Picture
    {
        QPoint at;
        QImage image;
        QImage sharper;
    };
    using Item = std::variant<Rectangle, Line, Picture>;

    // A new list is the bitmap as it is made: white all over.
    explicit DrawingList(QSize size);

    // A rectangle drops what it hides entirely, so that clearing the drawing
    // clears the list and it never grows.
    void append(Item item);

    const std::vector<Item> &items() const { return m_items; }
    QSize size() const { return m_size; }

    // What the list shows on the white of a new list, as painted: the
    // pixels its lines reach within the bitmap's rectangle, its rectangles
    // and pictures; null when it shows nothing.
    QRect inkedBounds() const;

    // Paints the list within the bitmap's rectangle. With a key, whatever
    // has the key's colour is painted transparent; it clears what lies
    // beneath only on a painter in CompositionMode_Source.
    void paint(QPainter &painter, std::optional<QRgb> key) const;

private:
    QSize m_size;
    std::vector<Item> m_items;
};

// A copy of the picture in which the pixels of the key's colour are clear.
QImage withKeyTransparent(const QImage &picture, QRgb key);

}
