// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include "zoom.h"

namespace widgets {

TLabel::TLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    resize(sizeHint());
}

void TLabel::setTop(int top)
{
    moveTo(QPoint(left(), top));
}

void TLabel::setLeft(int left)
{
    moveTo(QPoint(left, top()));
}

// Zoomed, the label keeps the size of its text at its zoomed font.
void TLabel::moveTo(QPoint design)
{
    if (zoom::factorOf(this) == 1) {
        move(design);
        return;
    }
    zoom::setDesignGeometry(this, QRect(design, zoom::designGeometry(this).size()));
    resize(sizeHint());
}

int TLabel::top() const
{
    return zoom::designGeometry(this).top();
}

int TLabel::left() const
{
    return zoom::designGeometry(this).left();
}

}
