// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturecheck.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>

// Paints a widget into a picture or an SVG document and examines such output. In a picture at
// twice the size, logical pixel (x, y) covers the 2 x 2 block that starts at (2x, 2y), and
// unevenBlocks relies on that layout. readSvg walks the XML once with a stack of strokes, one
// entry for each open element, so that a shape can inherit its group's colour.
QImage renderedAtTwice(QWidget &widget)
{
    QImage picture(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    // Set before render, so that the widget is scaled to fill the picture; at ratio 1 it would
    // cover only the top left quarter.
    picture.setDevicePixelRatio(2);
    // A new QImage is uninitialised, so pixels the widget skips would hold noise.
    picture.fill(Qt::transparent);
    widget.render(&picture);
    // The ratio matters only while painting; back at 1, logical and device coordinates are the
    // same.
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
    // The generator completes the document when painting ends, so the buffer must not be read
    // earlier.
    painter.end();
    return svg.data();
}

int unevenBlocks(const QImage &picture, QRect area)
{
    QList<QPoint> pixels;
    // bottom() and right() are the last row and column inside the rectangle, hence <=. An empty
    // area gives no pixels and a count of 0.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.append(QPoint(x, y));
    }
    return unevenBlocks(picture, pixels);
}

int unevenBlocks(const QImage &picture, const QList<QPoint> &pixels)
{
    const auto uneven = [&picture](QPoint at) {
        // Logical pixel (3, 5) compares (6, 10) with (7, 10), (6, 11) and (7, 11), so the picture
        // must reach one pixel beyond twice each point.
        const QRgb corner = picture.pixel(2 * at);
        return picture.pixel(2 * at + QPoint(1, 0)) != corner || picture.pixel(2 * at + QPoint(0, 1)) != corner
            || picture.pixel(2 * at + QPoint(1, 1)) != corner;
    };
    return int(std::count_if(pixels.begin(), pixels.end(), uneven));
}

// Qt's SVG generator sets the stroke on a <g> around the shapes it strokes,
// and leaves empty groups behind: only a shape counts, with the stroke it
// inherits.
SvgContent readSvg(const QByteArray &svg)
{
    static const QSet<QString> shapes = {QStringLiteral("path"), QStringLiteral("polyline"), QStringLiteral("line"),
                                         QStringLiteral("rect"), QStringLiteral("polygon")};
    SvgContent content;
    // This bottom entry gives the root element something to inherit and is never popped in a
    // well-formed document.
    QStringList strokes = {QStringLiteral("none")};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            strokes.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        QString stroke = attributes.hasAttribute(QLatin1String("stroke"))
            ? attributes.value(QLatin1String("stroke")).toString().toLower()
            : strokes.last();
        // Children without a stroke of their own inherit this "none" as well.
        if (attributes.value(QLatin1String("stroke-opacity")) == QLatin1String("0"))
            stroke = QStringLiteral("none");
        strokes.append(stroke);
        const QString name = reader.name().toString();
        if (shapes.contains(name) && stroke.startsWith(QLatin1Char('#')))
            content.strokes.insert(stroke);
        if (name == QLatin1String("polyline")) {
            QPolygonF points;
            for (const QString &point : attributes.value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList xy = point.split(QLatin1Char(','));
                points.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
            }
            content.polylines.append(points);
        } else if (name == QLatin1String("image")) {
            ++content.images;
        } else if (name == QLatin1String("text")) {
            // readElementText reads past the element's end tag, so the loop never sees it and the
            // stroke is popped here instead.
            content.texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
            strokes.removeLast();
        }
    }
    // atEnd() is also true after a parse error; what was read before the error stays in the
    // result.
    content.wellFormed = !reader.hasError();
    return content;
}
