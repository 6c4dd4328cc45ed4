// SPDX-License-Identifier: GPL-3.0-or-later
#include "recompute.h"

#include "chartdescription.h"
#include "diagramdescription.h"
#include "raynames.h"
#include "raypage.h"
#include "rayworkingview.h"

#include "chart/unsolvednotes.h"
#include "widgets/accessiblegraphic.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"

#include <memory>

void recomputeDiagram(const RayPage &page, std::int32_t xcentre, optics::CalcState &state)
{
    const diagrams::RayDiagramControls controls = page.diagramControls();
    const diagrams::RayDiagramInputs inputs = diagrams::readInputs(controls, xcentre);
    const auto diagram =
        std::make_shared<const diagrams::RayDiagram>(diagrams::computeRayDiagram(*page.row.diagram, inputs, state));
    page.working->show(diagram);
    // The working view holds this diagram for as long as the description
    // can be asked for: both follow every recompute.
    widgets::describeGraphic(*page.drawing, [diagram, quantity = inputs.quantity, state, working = page.working]() {
        return describeRayDiagram(*diagram, quantity, state, working->texts());
    });
    // The labels of the wavelengths the new diagram reaches are named after
    // them, those without a ray too.
    for (std::size_t i = 0; i < diagram->workings.size() && !diagram->workings[i].line; ++i)
        page.rayLabels[i]->setSpokenPrefix(labelPrefix(i, wholeNumberText(state.lambdas.at(i))));
    diagrams::showRayDiagram(*diagram, controls);
}

void recomputeSweep(const chart::SweepControls &controls, optics::CalcState &state)
{
    const chart::SweepInputs inputs = chart::readSweepInputs(controls);
    const chart::IncidenceSweep sweep = chart::computeIncidenceSweep(inputs, state);
    // A field that does not parse leaves the curves, and what is said of
    // them, as they were.
    if (!sweep.lines.empty()) {
        controls.chart.setDescription([lines = sweep.lines, quantity = inputs.quantity]() {
            return describeChart(quantity, lines, chart::unsolvedNotes(lines));
        });
    } else if (sweep.curves) {
        controls.chart.setDescription([curves = *sweep.curves, quantity = inputs.quantity, state,
                                       notes = chart::unsolvedNotes(sweep.unsolved, sweep.wavelengths)]() {
            return describeChart(quantity, curves, state, notes);
        });
    }
    chart::showIncidenceSweep(sweep, controls);
}
