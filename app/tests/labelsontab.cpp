// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelsontab.h"

#include "diagrams/orderoverlay.h"
#include "diagrams/raydiagram.h"

#include "widgets/tapplication.h"
#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/zoom.h"

#include "tests/support/labelcheck.h"

namespace {

// Checks a ray tab's labels against a diagram computed again from the tab's fields. diagramOf
// rebuilds the diagram, labelsMisplacedOnTab pairs each label with the place found there, and
// checks::labelsMisplaced judges the list twice, first in design coordinates and then as zoomed on
// screen. The lists of labels and of controls grow together, so one index means the same label in
// both passes.
diagrams::RayDiagram diagramOf(const TForm1 &form, const RayPage &tab)
{
    const diagrams::RayDiagramInputs inputs = {
        .lineDensity = tab.lineDensity->text().toStdString(),
        .wavelengths = {tab.wavelengths[0]->text().toStdString(), tab.wavelengths[1]->text().toStdString(),
                        tab.wavelengths[2]->text().toStdString()},
        .incidence = tab.incidence->text().toStdString(),
        .quantity = tab.deviation->isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle,
        .decimalSeparator = widgets::TApplication::instance().decimalSeparator().toStdString(),
        .dimensions = form.pic->designSize(),
        .xcentre = form.xcentre,
        .order = tab.order->value(),
        .allOrders = tab.allOrders->isChecked(),
    };
    // A new state for each call, so nothing is carried over from an earlier computation.
    optics::CalcState state;
    return diagrams::computeRayDiagram(*tab.row.diagram, inputs, state);
}

// A hidden or empty label gets two empty rectangles. Otherwise both take the size of the caption,
// so they can differ only in place. isHidden asks about the label itself: one on a tab that is not
// in front still counts as shown.
checks::LabelShown shownAs(const QString &name, const widgets::TLabel &label, QPoint computed)
{
    if (label.isHidden() || label.caption().isEmpty())
        return {name, {}, {}};
    const QSize size = label.designSizeFor(label.caption());
    return {name, QRect(computed, size), QRect(QPoint(label.left(), label.top()), size)};
}

// Indexed like diagram.diffracted and tab.rayLabels; the three must keep the same order.
const std::array<QString, 3> rayNames = {QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")};

}

QRect labelArea(const RayPage &tab)
{
    return QRect(QPoint(0, 0), tab.drawing->designSize());
}

QString labelsMisplacedOnTab(const TForm1 &form, const RayPage &tab)
{
    const diagrams::RayDiagram diagram = diagramOf(form, tab);
    const std::vector<const widgets::TLabel *> marks = tab.orders->marks();
    // Must come before the marks are paired by index below, which would otherwise read past the
    // end of otherOrders.
    if (marks.size() != diagram.otherOrders.size())
        return QStringLiteral("%1 order marks shown for %2 other orders").arg(marks.size()).arg(diagram.otherOrders.size());
    std::vector<checks::LabelShown> labels;
    std::vector<const widgets::TLabel *> controls;
    const auto add = [&](const QString &name, const widgets::TLabel &label, QPoint computed) {
        labels.push_back(shownAs(name, label, computed));
        controls.push_back(&label);
    };
    if (diagram.incident)
        add(QStringLiteral("incident"), *tab.incidentLabel, diagram.incident->labelAt);
    for (std::size_t i = 0; i < diagram.diffracted.size(); ++i) {
        if (const std::optional<diagrams::ShownRay> &ray = diagram.diffracted[i])
            add(rayNames[i], *tab.rayLabels[i], ray->labelAt);
    }
    for (std::size_t i = 0; i < marks.size(); ++i)
        add(QStringLiteral("order mark %1").arg(marks[i]->caption()), *marks[i], diagram.otherOrders[i].labelAt);
    // The caption's computed place comes from the tab's own overlay, not from the diagram computed
    // again.
    add(QStringLiteral("order caption"), tab.orders->caption(), tab.orders->captionPlace());

    QString misplaced = checks::labelsMisplaced(labels, labelArea(tab));
    if (!misplaced.isEmpty())
        return misplaced;
    // As shown, at the zoom: each at its place times the zoom, sized by its
    // zoomed font, inside the zoomed area and over no other.
    const qreal factor = widgets::zoom::factorOf(tab.page);
    std::vector<checks::LabelShown> zoomed;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const widgets::TLabel &label = *controls[i];
        // Only the corner is compared; the 1 by 1 size just makes a rectangle to scale. At a
        // factor of 1.5, a label placed at (10, 20) belongs at (15, 30).
        if (label.pos() != widgets::zoom::scaled(QRect(QPoint(label.left(), label.top()), QSize(1, 1)), factor).topLeft())
            return QStringLiteral("%1 at (%2, %3) is not at its place times the zoom").arg(labels[i].name).arg(label.x()).arg(label.y());
        const QRect shown = labels[i].shown.isEmpty() ? QRect() : label.geometry();
        // The same rectangle serves as computed and shown, since the place was checked just above:
        // this pass is left with the bounds and the overlaps.
        zoomed.push_back({labels[i].name, shown, shown});
    }
    misplaced = checks::labelsMisplaced(zoomed, widgets::zoom::scaled(labelArea(tab), factor));
    return misplaced.isEmpty() ? misplaced : QStringLiteral("zoomed: ") + misplaced;
}
