// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace widgets {
class TLineSeries;
}

// Questions about exported pictures and tables, read as a user's program
// would read them: images pixel by pixel, SVG as XML, PDF through poppler.
namespace checks {

int countNear(const QImage &image, QColor colour, int tolerance);

// Every ray pixel of the 1x bitmap (black, blue, green or red), placed at
// offset in the picture, has its colour near twice its coordinates in the
// 2x image; empty when so, else what is wrong. Labels may hide a few.
QString raysAtTwice(const QImage &twice, const QImage &bitmap, QPoint offset);

struct SvgContents
{
    QStringList texts;
    QStringList strokes;
    int images = 0;
    QString error;
};
SvgContents readSvg(const QByteArray &svg);

struct PdfContents
{
    QString text;
    QString info;
    QString error;
};
// pdftotext's text, its runs of white space folded to one space, and
// pdfinfo's report.
PdfContents readPdf(const QString &fileName);
QString spacesFolded(const QString &text);
// The first page rendered by pdftoppm at that resolution.
QImage pdfPage(const QString &fileName, int dotsPerInch);
// The bounding rectangle of the pixels that are not white.
QRect inkedArea(const QImage &image);

// The table's 91 rows hold the incidences 0 to 90 and the points of the
// series, blue, green, red, each reading back as the same float; empty when
// so, else the first difference.
QString tableMatchesSeries(const QString &table, const std::array<const widgets::TLineSeries *, 3> &series);

}
