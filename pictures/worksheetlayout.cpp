// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetlayout.h"

#include <algorithm>

namespace pictures {

namespace {

// The height a drawing takes at that width, its proportions kept.
qreal heightAt(QSizeF size, qreal width)
{
    return size.isEmpty() ? 0 : width * size.height() / size.width();
}

// The largest rectangle of the drawing's proportions inside the band,
// centred in it.
QRectF fitted(QSizeF size, const QRectF &band)
{
    if (size.isEmpty() || band.isEmpty())
        return QRectF(band.center(), QSizeF(0, 0));
    const QSizeF shown = size.scaled(band.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF(band.center().x() - shown.width() / 2, band.center().y() - shown.height() / 2), shown);
}

}

WorksheetLayout layOutWorksheet(QSizeF paper, const WorksheetMeasures &measures)
{
    WorksheetLayout layout;
    layout.content = QRectF(QPointF(0, 0), paper).adjusted(worksheetMargin, worksheetMargin, -worksheetMargin,
                                                           -worksheetMargin);
    const QRectF &content = layout.content;
    const qreal width = content.width();
    // A text taller than what is left is cut at the bottom margin, so that
    // nothing leaves the page.
    qreal top = content.top();
    const auto textBlock = [&](qreal height) {
        const QRectF block(content.left(), top, width, std::clamp(height, qreal(0), content.bottom() - top));
        top = std::min(block.bottom() + worksheetGap, content.bottom());
        return block;
    };
    layout.title = textBlock(measures.titleHeight);
    layout.parameters = textBlock(measures.parametersHeight);
    const qreal tableHeight = std::clamp(measures.tableHeight, qreal(0), content.bottom() - top);
    layout.table = QRectF(content.left(), content.bottom() - tableHeight, width, tableHeight);

    // The diagrams share a row, the chart takes the width; both shrink
    // alike when the page is short of room.
    const qreal half = (width - worksheetGap) / 2;
    const qreal rowHeight = std::max(heightAt(measures.reflection, half), heightAt(measures.transmission, half));
    const qreal chartHeight = heightAt(measures.chart, width);
    const qreal room = std::max(qreal(0), layout.table.top() - top - 2 * worksheetGap);
    const qreal wanted = rowHeight + chartHeight;
    const qreal scale = wanted > room && wanted > 0 ? room / wanted : 1;
    const qreal rowTop = top;
    const qreal chartTop = rowTop + (rowHeight * scale > 0 ? rowHeight * scale + worksheetGap : 0);
    layout.reflection = fitted(measures.reflection, QRectF(content.left(), rowTop, half, rowHeight * scale));
    layout.transmission =
        fitted(measures.transmission, QRectF(content.right() - half, rowTop, half, rowHeight * scale));
    layout.chart = fitted(measures.chart, QRectF(content.left(), chartTop, width, chartHeight * scale));
    return layout;
}

}
