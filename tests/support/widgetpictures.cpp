// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetpictures.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace checks {

// Paints a widget off screen through QWidget::render(), into an image or into an SVG document held
// in memory.
QImage renderedAtTwice(QWidget &widget)
{
    QImage picture(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    widget.render(&picture);
    // Ratio 2 serves the painting only; a 100 by 50 widget is handed back as a plain picture of
    // 200 by 100 pixels.
    picture.setDevicePixelRatio(1);
    return picture;
}

QByteArray renderedAsSvg(QWidget &widget)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(widget.size());
    generator.setViewBox(widget.rect());
    QPainter painter(&generator);
    widget.render(&painter);
    // The generator finishes the document when painting ends, so this comes before the buffer is
    // read.
    painter.end();
    return svg.data();
}

}
