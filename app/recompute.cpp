// SPDX-License-Identifier: GPL-3.0-or-later
#include "recompute.h"

#include "chartdescription.h"
#include "chartpage.h"
#include "diagramdescription.h"
#include "raynames.h"
#include "raypage.h"
#include "rayworkingview.h"

#include "chart/unsolvednotes.h"
#include "diagrams/raycolours.h"
#include "widgets/accessiblegraphic.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

void recomputeDiagram(const RayPage &page, std::int32_t xcentre, optics::CalcState &state)
{
    const diagrams::RayDiagramControls controls = page.diagramControls();
    diagrams::RayDiagramInputs inputs = diagrams::readInputs(controls, xcentre);
    inputs.trueColours = page.trueColours();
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
        page.rayLabels[i]->setSpokenPrefix(labelPrefix(i, wholeNumberText(state.lambdas.at(i)), inputs.trueColours));
    diagrams::showRayDiagram(*diagram, controls);
}

void recomputeSweep(const chart::SweepControls &controls, ChartPage &page, optics::CalcState &state,
                    bool trueColours)
{
    const chart::SweepInputs inputs = chart::readSweepInputs(controls);
    chart::IncidenceSweep sweep = chart::computeIncidenceSweep(inputs, state);
    // Raised once the curves are shown, or kept to be.
    const std::exception_ptr failure = std::exchange(sweep.failure, nullptr);
    // A field that does not parse leaves the curves, and what is said of
    // them, as they were.
    if (sweep.curves) {
        const auto hasPoint = [](const QList<QPointF> &curve) { return !curve.isEmpty(); };
        const bool ranges = sweep.lines.empty()
            ? std::any_of(sweep.curves->begin(), sweep.curves->end(), hasPoint)
            : std::any_of(sweep.lines.begin(), sweep.lines.end(),
                          [&hasPoint](const chart::LineCurve &line) { return hasPoint(line.points); });
        page.showSweep(
            [shown = std::move(sweep), quantity = inputs.quantity, state, trueColours](const chart::SweepChart &chart) {
                if (!shown.lines.empty()) {
                    chart.chart.setDescription([lines = shown.lines, quantity]() {
                        return describeChart(quantity, lines, chart::unsolvedNotes(lines));
                    });
                } else {
                    chart.chart.setDescription([curves = *shown.curves, quantity, state,
                                                notes = chart::unsolvedNotes(shown.unsolved, shown.wavelengths),
                                                trueColours]() {
                        return describeChart(quantity, curves, state, notes, trueColours);
                    });
                    // Before the curves are shown: the legend takes the series' colours.
                    for (std::size_t i = 0; i < chart.series.size(); ++i)
                        chart.series[i]->setColour(diagrams::rayColour(i, shown.wavelengths[i], trueColours));
                }
                chart::showIncidenceSweep(shown, chart);
            },
            ranges);
    }
    if (failure)
        std::rethrow_exception(failure);
}
