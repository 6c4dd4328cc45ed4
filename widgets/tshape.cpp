// SPDX-License-Identifier: GPL-3.0-or-later
#include "tshape.h"

#include <QPainter>

namespace widgets {

// Paints a rectangle with the brush last set, fill or hatch first, then four one-pixel strips as
// its outline.
TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setBrush(TColor colour, BrushStyle style)
{
    m_brushColour = colour;
    m_brushStyle = style;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (m_brushStyle == BrushStyle::Solid) {
        painter.fillRect(inside, toQColor(m_brushColour));
    } else {
        // The first column inside the outline that is a multiple of 8 in the parent: with x() 5
        // and inside.left() 1, 6 % 8 leaves 2 to go, so first is 3, the parent's column 8. The
        // outer remainder turns a full 8 into 0.
        const int first = inside.left() + (hatchSpacing - (x() + inside.left()) % hatchSpacing) % hatchSpacing;
        for (int column = first; column <= inside.right(); column += hatchSpacing)
            painter.fillRect(column, inside.top(), 1, inside.height(), toQColor(m_brushColour));
    }
    const QColor pen = toQColor(clBlack);
    painter.fillRect(0, 0, width(), 1, pen);
    painter.fillRect(0, height() - 1, width(), 1, pen);
    painter.fillRect(0, 0, 1, height(), pen);
    painter.fillRect(width() - 1, 0, 1, height(), pen);
}

}
