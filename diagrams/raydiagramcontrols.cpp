// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagramcontrols.h"

#include "orderoverlay.h"
#include "shownlabels.h"

#include "widgets/tapplication.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include <algorithm>

namespace diagrams {

namespace {

// Moves values between the form's controls and the diagram computation, one function for each
// direction. Fields are read as raw text, so nothing here parses a number or rejects bad input. A
// computed diagram is painted straight onto the drawing's canvas, each later stroke over the
// earlier ones, while captions go to labels and to the order overlay. A failure travels inside the
// diagram and is thrown only once everything has been shown.
std::string textOf(const widgets::TEdit &field)
{
    return field.text().toStdString();
}

void show(widgets::TCanvas &canvas, widgets::TLabel &label, const ShownRay &ray, QPoint labelAt)
{
    canvas.setPenColor(ray.colour);
    canvas.polyline(ray.from, ray.to);
    label.setTop(labelAt.y());
    label.setLeft(labelAt.x());
    label.setCaption(ray.caption);
}

// A ray the diagram does not hold leaves its label empty, where it stood:
// no number stands without its ray.
void showOrEmpty(widgets::TCanvas &canvas, widgets::TLabel &label, const std::optional<ShownRay> &ray,
                 QPoint labelAt)
{
    if (ray)
        show(canvas, label, *ray, labelAt);
    else
        label.setCaption(QString());
}

}

RayDiagramInputs readInputs(const RayDiagramControls &controls, std::int32_t xcentre)
{
    optics::PerRay<std::string> wavelengths;
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
        wavelengths[ray] = textOf(*controls.wavelengths[ray]);
    // A negative combo index is raised to 0 before the cast: -1 turned into std::size_t would
    // index far beyond optics::sources.
    return {
        .lineDensity = textOf(controls.lineDensity),
        .wavelengths = wavelengths,
        .incidence = textOf(controls.incidence),
        .quantity = controls.deviation.isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle,
        .decimalSeparator = widgets::TApplication::instance().decimalSeparator().toStdString(),
        .dimensions = controls.dimensions.designSize(),
        .xcentre = xcentre,
        .order = controls.order.value(),
        .allOrders = controls.allOrders.isChecked(),
        .source = optics::sources[std::size_t(std::max(controls.source.currentIndex(), 0))],
    };
}

void showRayDiagram(const RayDiagram &diagram, const RayDiagramControls &controls)
{
    widgets::TCanvas &canvas = controls.drawing.canvas();
    canvas.setPenColor(widgets::clWhite);
    canvas.rectangle(diagram.cleared.left(), diagram.cleared.top(), diagram.cleared.right() + 1,
                     diagram.cleared.bottom() + 1);
    // The other orders are painted first, so that a line crossing one of them stays on top.
    for (const std::vector<ShownRay> *rays : {&diagram.otherOrders, &diagram.lines}) {
        for (const ShownRay &ray : *rays) {
            canvas.setPenColor(ray.colour);
            canvas.polyline(ray.from, ray.to);
        }
    }
    // All places are worked out together before any label changes, since each depends on the
    // labels placed before it.
    const ShownLabelPlaces places = placeShownLabels(diagram, controls);
    controls.orders.show(diagram.orderCaption, places.caption, markedRays(diagram), places.marks);
    showOrEmpty(canvas, controls.incidentLabel, diagram.incident, places.incident);
    for (std::size_t i = 0; i < diagram.diffracted.size(); ++i) {
        // The colour comes from the diagram and not from the ray, because the slot may hold no
        // ray.
        controls.rayLabels[i]->setFontColour(diagram.colours[i]);
        showOrEmpty(canvas, *controls.rayLabels[i], diagram.diffracted[i], places.diffracted[i]);
    }
    // Thrown any earlier, this would leave the remaining labels with the previous diagram's texts.
    if (diagram.failure)
        std::rethrow_exception(diagram.failure);
}

}
