// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagrampicture.h"

#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlabellayer.h"
#include "widgets/tshape.h"
#include "widgets/zoom.h"

namespace diagrams {

namespace {

bool isDrawn(const QWidget &control, const widgets::TImage &drawing, const QWidget &gratingBar)
{
    if (control.isHidden())
        return false;
    if (const auto *label = qobject_cast<const widgets::TLabel *>(&control))
        return !label->caption().isEmpty();
    // The shapes laid on the bar make it up with it.
    if (qobject_cast<const widgets::TShape *>(&control))
        return control.geometry().intersects(gratingBar.geometry());
    return &control == &drawing;
}

}

pictures::PagePicture diagramPicture(widgets::TImage &drawing, const QWidget &gratingBar, const QString &name)
{
    QWidget *page = drawing.parentWidget();
    // A label's size at 100 % is known only when it is shown so.
    const widgets::zoom::AtDesignSize design(page);
    std::vector<QWidget *> parts;
    QRect extent;
    const auto take = [&](QWidget *control) {
        parts.push_back(control);
        if (control != &drawing)
            extent |= pictures::placeOnPage(*control, *page);
        else if (const widgets::TCanvas *canvas = drawing.existingCanvas())
            extent |= canvas->drawing().inkedBounds().translated(drawing.pos());
    };
    for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isDrawn(*control, drawing, gratingBar)) {
            take(control);
            continue;
        }
        // A layer of labels over the drawing (the order's caption and marks)
        // shows its labels, and nothing of its own.
        if (control->isHidden() || !qobject_cast<const widgets::TLabelLayer *>(control))
            continue;
        for (auto *label : control->findChildren<widgets::TLabel *>(Qt::FindDirectChildrenOnly)) {
            if (!label->isHidden() && !label->caption().isEmpty())
                take(label);
        }
    }
    const QMargins margin(pictureMargin, pictureMargin, pictureMargin, pictureMargin);
    return {page, extent.marginsAdded(margin), name, {}, parts, {}};
}

}
