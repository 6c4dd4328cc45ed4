// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// The widget alone at twice its logical resolution, as an export or a screen
// at ratio 2 paints it; pixels it leaves unpainted are transparent.
QImage renderedAtTwice(QWidget &widget);
// The widget alone as an SVG document of its own size.
QByteArray renderedAsSvg(QWidget &widget);

// How many blocks of 2 x 2 device pixels, one for each logical pixel of
// `area`, hold more than one colour in a picture drawn at twice the logical
// resolution. A picture made by doubling each pixel of a 1x one has none.
int unevenBlocks(const QImage &picture, QRect area);
// The same over some logical pixels only.
int unevenBlocks(const QImage &picture, const QList<QPoint> &pixels);

// What an SVG document draws, as far as the tests look at it.
struct SvgContent
{
    bool wellFormed = false;
    QSet<QString> strokes; // "#rrggbb" of every shape stroked visibly
    QList<QPolygonF> polylines;
    int images = 0;
    QStringList texts;
};
SvgContent readSvg(const QByteArray &svg);
