// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QStringList>

namespace checks {

// What an SVG document draws, read as XML, as far as the tests look at it.
struct SvgContents
{
    // Empty when the document is well formed; else the reader's complaint.
    QString error;
    // "#rrggbb" of every shape stroked visibly, each once, in document order.
    QStringList strokes;
    QList<QPolygonF> polylines;
    int images = 0;
    // Each text element's text, its runs of white space folded.
    QStringList texts;
};
SvgContents readSvg(const QByteArray &svg);

}
