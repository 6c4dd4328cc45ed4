// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagepicture.h"

#include "captionstrip.h"
#include "filewriting.h"
#include "pdfdescription.h"
#include "pipecollector.h"
#include "pngencoding.h"
#include "svgfonts.h"
#include "unshapedtext.h"
#include "writeerror.h"

#include "widgets/zoom.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QScopeGuard>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

namespace pictures {

namespace {

constexpr int logicalDpi = 96;

}

QRect placeOnPage(const QWidget &part, const QWidget &page)
{
    return QRect(part.mapTo(&page, QPoint(0, 0)), part.size());
}

QSize pictureSize(const PagePicture &picture)
{
    if (picture.caption.isEmpty())
        return picture.area.size();
    const CaptionStrip strip(picture.caption, *picture.page, picture.area.width());
    return picture.area.size() + QSize(0, strip.height());
}

namespace {

void renderParts(const PagePicture &picture, QPainter &painter)
{
    const QWidget::RenderFlags whole = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    if (picture.parts.empty()) {
        picture.page->render(&painter, QPoint(0, 0), QRegion(picture.area), whole);
        return;
    }
    // The area may reach beyond the page, where a label does.
    painter.fillRect(QRect(QPoint(0, 0), picture.area.size()),
                     picture.page->palette().color(picture.page->backgroundRole()));
    for (QWidget *part : picture.parts) {
        const QRect placed = placeOnPage(*part, *picture.page);
        const QRect shown = placed & picture.area;
        if (!shown.isEmpty())
            part->render(&painter, shown.topLeft() - picture.area.topLeft(),
                         QRegion(shown.translated(-placed.topLeft())), whole);
    }
}

}

void renderPicture(const PagePicture &picture, QPainter &painter)
{
    const widgets::zoom::AtDesignSize design(picture.page);
    renderParts(picture, painter);
    if (!picture.caption.isEmpty())
        CaptionStrip(picture.caption, *picture.page, picture.area.width()).paint(painter, picture.area.height());
}

QImage pictureImage(const PagePicture &picture)
{
    QImage image(pictureSize(picture) * imageScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(imageScale);
    // Placed at its resolution, the picture takes its size on the screen.
    const int dotsPerMetre = qRound(imageScale * logicalDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (!picture.caption.isEmpty())
        image.setText(QStringLiteral("Description"), picture.caption);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPicture(picture, painter);
    return image;
}

QByteArray picturePng(const PagePicture &picture)
{
    return encodePng(pictureImage(picture));
}

namespace {

// Its fonts named as the page asks for them, which this program's font
// substitutions resolve.
QByteArray svgAsAsked(const PagePicture &picture)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(logicalDpi);
    generator.setSize(pictureSize(picture));
    generator.setViewBox(QRect(QPoint(0, 0), pictureSize(picture)));
    if (picture.caption.isEmpty()) {
        generator.setTitle(picture.name);
    } else {
        generator.setTitle(picture.caption);
        generator.setDescription(picture.caption);
    }
    QPainter painter(&generator);
    renderPicture(picture, painter);
    painter.end();
    return svg;
}

}

QByteArray pictureSvg(const PagePicture &picture)
{
    return withDrawnFontFamilies(svgAsAsked(picture));
}

QByteArray picturePdf(const PagePicture &picture)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(logicalDpi);
    writer.setCreator(QStringLiteral("Talvin"));
    if (picture.caption.isEmpty()) {
        writer.setTitle(picture.name);
    } else {
        writer.setTitle(picture.caption);
        writer.setDocumentXmpMetadata(describedXmp(picture.caption));
    }
    const QSizeF points = QSizeF(pictureSize(picture)) * 72.0 / logicalDpi;
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 100 % before the fonts are unshaped, so that those given back are
    // the zoomed ones.
    const widgets::zoom::AtDesignSize design(picture.page);
    const UnshapedText asTyped(picture.page);
    QPainter painter(&writer);
    renderPicture(picture, painter);
    painter.end();
    return pdf;
}

void paintPictureInto(const PagePicture &picture, QPainter &painter, const QRectF &target)
{
    // Recorded at 100 % and played back scaled: a widget rendered straight
    // onto a printer goes through a bitmap, and through a scaled painter
    // loses what lies beyond its first part; an SVG played back draws its
    // text as outlines. The recording keeps every line, and text as text.
    QPicture recorded;
    {
        const widgets::zoom::AtDesignSize design(picture.page);
        const UnshapedText asTyped(picture.page);
        QPainter recording(&recorded);
        renderPicture(picture, recording);
    }
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.area.width(), target.height() / picture.area.height());
    painter.drawPicture(0, 0, recorded);
    painter.restore();
}

namespace {

void paintOn(QPrinter &printer, const QString &shownName, const std::function<void(QPainter &)> &paint)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw WriteError(QCoreApplication::translate("PagePicture", "Impossible d'imprimer sur '%1'").arg(shownName));
    }
    paint(painter);
}

}

void printOnto(QPrinter &printer, const std::function<void(QPainter &)> &paint)
{
    const QString fileName = printer.outputFileName();
    if (fileName.isEmpty()) {
        paintOn(printer, printer.printerName(), paint);
        return;
    }
    // Qt's printer writes its file through a buffer and loses the failure
    // of its last flush: a full disk would leave a cut or empty file,
    // unreported. It writes into a pipe instead, and the document is written
    // whole, every byte checked.
    PipeCollector document;
    if (const int error = document.open())
        failToWrite(fileName, WriteStep::Create, error);
    printer.setOutputFileName(document.writingEnd());
    const auto restore = qScopeGuard([&printer, &fileName]() { printer.setOutputFileName(fileName); });
    paintOn(printer, fileName, paint);
    writeWholeFile(fileName, document.collected());
}

void printPicture(const PagePicture &picture, QPrinter &printer)
{
    printOnto(printer, [&picture, &printer](QPainter &painter) {
        const QRectF page(QPointF(0, 0),
                          QSizeF(printer.pageLayout().paintRectPixels(printer.resolution()).size()));
        const QSizeF size(pictureSize(picture));
        const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
        const QSizeF fitted = size * scale;
        // A widget rendered straight onto a printer goes through a bitmap;
        // played back from its SVG, it stays vectors and text.
        // The renderer draws beyond the picture's edges what the SVG leaves for
        // its viewer to cut off.
        const QRectF target(QPointF((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2),
                            fitted);
        painter.setClipRect(target);
        // Qt's renderer takes a font family list for one family's name.
        QSvgRenderer vectors(svgAsAsked(picture));
        vectors.render(&painter, target);
    });
}

}
