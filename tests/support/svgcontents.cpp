// SPDX-License-Identifier: GPL-3.0-or-later
#include "svgcontents.h"

#include "numbertext.h"

#include <QSet>
#include <QXmlStreamReader>

#include <limits>

namespace checks {

namespace {

// "x,y x,y ..."; a coordinate that is no number reads as NaN, which no
// expected point equals.
QPolygonF pointsOf(QStringView list)
{
    constexpr double unreadable = std::numeric_limits<double>::quiet_NaN();
    QPolygonF points;
    for (const QStringView point : list.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype comma = point.indexOf(u',');
        // Without a comma the whole text is x and y stays empty: "5" becomes (5, NaN).
        const QStringView x = comma < 0 ? point : point.left(comma);
        const QStringView y = comma < 0 ? QStringView() : point.mid(comma + 1);
        // The separator is left at its default, a point, whatever the application's locale. An
        // unreadable coordinate still adds its point, so the number of points stays that of the
        // list.
        points.append(QPointF(readDouble(x).value_or(unreadable), readDouble(y).value_or(unreadable)));
    }
    return points;
}

}

// Qt's SVG generator sets the stroke on a <g> around the shapes it strokes,
// and leaves empty groups behind: only a shape counts, with the stroke it
// inherits.
SvgContents readSvg(const QByteArray &svg)
{
    static const QSet<QString> shapes = {QStringLiteral("path"), QStringLiteral("polyline"), QStringLiteral("line"),
                                         QStringLiteral("rect"), QStringLiteral("polygon")};
    SvgContents content;
    // The stack starts with an entry of its own, so that last() is valid for the root element.
    QStringList strokes = {QStringLiteral("none")};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Each start element pushes one stroke and its end takes it off again, which brings
            // back the parent's.
            strokes.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // Lower case makes "#FF0000" and "#ff0000" one colour in the search for duplicates below.
        QString stroke = attributes.hasAttribute(QLatin1String("stroke"))
            ? attributes.value(QLatin1String("stroke")).toString().toLower()
            : strokes.last();
        // Opacity is read from the element itself, but its children inherit the resulting "none".
        if (attributes.value(QLatin1String("stroke-opacity")) == QLatin1String("0"))
            stroke = QStringLiteral("none");
        strokes.append(stroke);
        const QString name = reader.name().toString();
        // A list and not a set, to keep the order of first appearance; "none" and colours given by
        // name fail the test for "#".
        if (shapes.contains(name) && stroke.startsWith(QLatin1Char('#')) && !content.strokes.contains(stroke))
            content.strokes.append(stroke);
        if (name == QLatin1String("polyline")) {
            content.polylines.append(pointsOf(attributes.value(QLatin1String("points"))));
        } else if (name == QLatin1String("image")) {
            ++content.images;
        } else if (name == QLatin1String("text")) {
            content.texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
            // The call above has consumed the text's end tag, so the pop at the top of the loop
            // will not happen for it.
            strokes.removeLast();
        }
    }
    // The loop also stops at a parse error, and the content found up to there is returned with it.
    if (reader.hasError())
        content.error = reader.errorString();
    return content;
}

}
