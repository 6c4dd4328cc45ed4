// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

namespace pictures {

// What a worksheet's page holds, as the page needs it to place each part:
// the drawings' own sizes, whose proportions are kept, and the height each
// block of text takes at the page's width within its margins. In points.
struct WorksheetMeasures
{
    QSizeF reflection;
    QSizeF transmission;
    QSizeF chart;
    qreal titleHeight = 0;
    qreal parametersHeight = 0;
    qreal tableHeight = 0;
};

// Where each part of a worksheet lies on its page, in points from the
// paper's top-left corner: the title, the parameters, the two diagrams side
// by side, the chart, the table, top to bottom.
struct WorksheetLayout
{
    QRectF content;
    QRectF title;
    QRectF parameters;
    QRectF reflection;
    QRectF transmission;
    QRectF chart;
    QRectF table;
};

// 15 mm all round, which any printer's unprintable edge leaves clear.
inline constexpr qreal worksheetMargin = 15 * 72 / 25.4;
inline constexpr qreal worksheetGap = 10;

// The texts take the room they need; the drawings share what is left, each
// as large as fits it, centred in its band. A drawing that finds no room at
// all is an empty rectangle, still on the page.
WorksheetLayout layOutWorksheet(QSizeF paper, const WorksheetMeasures &measures);

}
