// SPDX-License-Identifier: GPL-3.0-or-later
#include "shownlabels.h"

#include "labelplacement.h"
#include "orderoverlay.h"
#include "raydiagramcontrols.h"

#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/zoom.h"

namespace diagrams {

namespace {

// The rays' meeting point keeps a few pixels around it clear, so that the
// rays are seen to meet.
constexpr int meetingClearance = 2;

LabelRoom roomOf(const RayDiagram &diagram, const RayDiagramControls &controls)
{
    // The labels take the drawing's coordinates as page points: the area
    // they fit in is the drawing's size from the page's corner.
    LabelRoom room{QRect(QPoint(0, 0), controls.drawing.designSize()),
                   {widgets::zoom::designGeometry(&controls.gratingBar)}};
    if (diagram.incident) {
        const QPoint meeting = widgets::zoom::designGeometry(&controls.drawing).topLeft() + diagram.incident->to;
        const QPoint clearance(meetingClearance, meetingClearance);
        room.keptClear.push_back(QRect(meeting - clearance, meeting + clearance));
    }
    return room;
}

// A diffracted ray's label stands at its far end, back toward its start.
LabelRequest atFarEnd(const ShownRay &ray, QSize size)
{
    return {QRect(ray.labelAt, size), ray.from - ray.to};
}

}

std::vector<ShownRay> markedRays(const RayDiagram &diagram)
{
    std::vector<ShownRay> marked;
    for (const std::vector<ShownRay> *rays : {&diagram.lines, &diagram.otherOrders}) {
        for (const ShownRay &ray : *rays) {
            if (!ray.caption.isEmpty())
                marked.push_back(ray);
        }
    }
    return marked;
}

ShownLabelPlaces placeShownLabels(const RayDiagram &diagram, const RayDiagramControls &controls)
{
    std::vector<LabelRequest> requests;
    if (diagram.incident) {
        const ShownRay &incident = *diagram.incident;
        requests.push_back({QRect(incident.labelAt, controls.incidentLabel.designSizeFor(incident.caption)),
                            incident.to - incident.from});
    }
    for (std::size_t i = 0; i < diagram.diffracted.size(); ++i) {
        if (const std::optional<ShownRay> &ray = diagram.diffracted[i])
            requests.push_back(atFarEnd(*ray, controls.rayLabels[i]->designSizeFor(ray->caption)));
    }
    const std::vector<ShownRay> marked = markedRays(diagram);
    for (const ShownRay &ray : marked)
        requests.push_back(atFarEnd(ray, controls.orders.markSizeFor(ray.caption)));
    // The caption has no ray: it rises from its corner.
    const QPoint captionAt = controls.orders.captionPlace();
    requests.push_back({QRect(captionAt, controls.orders.caption().designSizeFor(diagram.orderCaption)),
                        QPoint(0, -captionAt.y())});

    const std::vector<QPoint> places = placeLabels(roomOf(diagram, controls), requests);
    auto next = places.begin();
    ShownLabelPlaces shown;
    if (diagram.incident)
        shown.incident = *next++;
    shown.diffracted.resize(diagram.diffracted.size());
    for (std::size_t i = 0; i < diagram.diffracted.size(); ++i) {
        if (diagram.diffracted[i])
            shown.diffracted[i] = *next++;
    }
    shown.marks.assign(next, next + std::ptrdiff_t(marked.size()));
    next += std::ptrdiff_t(marked.size());
    shown.caption = *next;
    return shown;
}

}
