// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace pictures {

// A picture the user can take out of the program: a rectangle of a page, with
// whatever lies on it (drawing, bars, labels) as the user sees it at 100 %,
// cut off at its edges. Every way out renders it through the same routine,
// so a saved, copied or printed picture is the screen's at any resolution.
struct PagePicture
{
    QWidget *page = nullptr;
    // In the page's coordinates at 100 %.
    QRect area;
    // A file name to offer, without its extension.
    QString name;
    // The numbers behind the picture as comma-separated values, UTF-8, for
    // the pictures that have them.
    std::function<QByteArray()> table;
    // The page's controls the picture shows, lowest first, on the page's
    // colour; none: every control on the area. A control left out (a
    // parameter box) uncovers what lies under it. A part may lie inside
    // another control of the page, such as a layer of labels.
    std::vector<QWidget *> parts;
    // A line under the drawing that says what it shows, and the file's
    // description of it; none: the bare drawing.
    QString caption;
};

// The area's size, and the caption's strip under it.
QSize pictureSize(const PagePicture &picture);

// Where a part of the page lies on it, wherever it sits in the page's tree.
QRect placeOnPage(const QWidget &part, const QWidget &page);

// Paints the picture with its top-left corner at the painter's origin, in
// logical pixels, through the painter's transformation, the page at 100 %.
void renderPicture(const PagePicture &picture, QPainter &painter);

// At twice the logical size, for the screen's finer pixels and for print,
// at 192 dots to the inch.
inline constexpr int imageScale = 2;

QImage pictureImage(const PagePicture &picture);
QByteArray picturePng(const PagePicture &picture);
// Vectors and text: one logical pixel is one user unit, 96 to the inch.
QByteArray pictureSvg(const PagePicture &picture);
// One page of the picture's size, 96 logical pixels to the inch.
QByteArray picturePdf(const PagePicture &picture);
// Scaled into the target, through the painter's transformation, and cut
// off at its edges: vectors and text on any device, a printer's included,
// whose resolution must be the screen's (a recording's fonts are scaled
// again on a device of another).
void paintPictureInto(const PagePicture &picture, QPainter &painter, const QRectF &target);
// Paints one document on the printer. A printer that cannot start is an
// error; a print to a file writes it whole or not at all.
void printOnto(QPrinter &printer, const std::function<void(QPainter &)> &paint);
// Scaled to fit the printer's page, its proportions kept, centred. A
// printer that cannot start (an output file that cannot be written) is an
// error.
void printPicture(const PagePicture &picture, QPrinter &printer);

}
