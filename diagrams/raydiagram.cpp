// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagram.h"

#include "optics/angletext.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wholenumber.h"
#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"

namespace diagrams {

using widgets::TColor;

const RayDiagramLayout reflection = {
    .form = optics::GratingForm::Reflection,
    .rayLength = 400,
    .gratingDivisor = 1,
    .rayDirection = -1,
    .labelTopOffset = 0,
    .labelLeftOffsets = {0, 0, 0},
};

const RayDiagramLayout transmission = {
    .form = optics::GratingForm::Transmission,
    .rayLength = 200,
    .gratingDivisor = 2,
    .rayDirection = 1,
    .labelTopOffset = 10,
    .labelLeftOffsets = {0, -20, -20},
};

namespace {

constexpr std::array<TColor, 3> rayColours = {widgets::clBlue, widgets::clGreen, widgets::clRed};

std::string textOf(const widgets::TEdit &field)
{
    return field.text().toStdString();
}

void solve(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, optics::CalcState &state,
           RayDiagram &diagram)
{
    using optics::roundToPixel;
    const long double gratingLine = static_cast<long double>(inputs.dimensions.height()) / layout.gratingDivisor;
    const long double length = layout.rayLength;

    optics::storeGratingFields(state, inputs.lineDensity,
                               {inputs.wavelengths[0], inputs.wavelengths[1], inputs.wavelengths[2]});
    state.alpha = optics::parseWholeNumber(inputs.incidence);

    const long double incidence = optics::toRadians(state.alpha);
    state.sinalpha = static_cast<double>(optics::sine(incidence));
    state.xinc = roundToPixel(state.xcentre - length * optics::sine(incidence));
    state.yinc = roundToPixel(gratingLine - length * optics::cosine(incidence));
    const QPoint start(state.xinc, state.yinc);
    const QPoint meeting(state.xcentre, roundToPixel(gratingLine));
    diagram.incident = ShownRay{start, meeting, widgets::clBlack, start,
                                QString::fromStdString(optics::incidentText(inputs.incidence))};

    const auto wavelengths = state.wavelengths();
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        state.sinbeta = optics::sinBeta(layout.form, *wavelengths[i], state.ntraits, state.sinalpha);
        state.beta = optics::diffractionAngle(state.sinbeta);
        state.xdif = roundToPixel(length * optics::sine(state.beta) + state.xcentre);
        state.ydif = roundToPixel(layout.rayDirection * (length * optics::cosine(state.beta)) + gratingLine);
        const QPoint end(state.xdif, state.ydif);
        const float quantity = optics::displayedQuantity(layout.form, inputs.deviationChosen, state.beta, state.alpha);
        diagram.diffracted.push_back({meeting, end, rayColours[i],
                                      end + QPoint(layout.labelLeftOffsets[i], layout.labelTopOffset),
                                      QString::fromStdString(optics::angleText(quantity, inputs.decimalSeparator))});
    }
}

void show(widgets::TCanvas &canvas, widgets::TLabel &label, const ShownRay &ray)
{
    canvas.setPenColor(ray.colour);
    canvas.polyline(ray.from, ray.to);
    label.setTop(ray.labelAt.y());
    label.setLeft(ray.labelAt.x());
    label.setCaption(ray.caption);
}

}

RayDiagram computeRayDiagram(const RayDiagramLayout &layout, const RayDiagramInputs &inputs,
                             optics::CalcState &state)
{
    RayDiagram diagram;
    diagram.cleared = QRect(QPoint(0, 0), inputs.dimensions);
    try {
        solve(layout, inputs, state, diagram);
    } catch (...) {
        diagram.failure = std::current_exception();
    }
    return diagram;
}

RayDiagramInputs readInputs(const RayDiagramControls &controls)
{
    return {
        .lineDensity = textOf(controls.lineDensity),
        .wavelengths = {textOf(*controls.wavelengths[0]), textOf(*controls.wavelengths[1]),
                        textOf(*controls.wavelengths[2])},
        .incidence = textOf(controls.incidence),
        .deviationChosen = controls.deviationChosen.isChecked(),
        .decimalSeparator = widgets::TApplication::instance().decimalSeparator().toStdString(),
        .dimensions = controls.dimensions.designSize(),
    };
}

void showRayDiagram(const RayDiagram &diagram, const RayDiagramControls &controls)
{
    widgets::TCanvas &canvas = controls.drawing.canvas();
    canvas.setPenColor(widgets::clWhite);
    canvas.rectangle(diagram.cleared.left(), diagram.cleared.top(), diagram.cleared.right() + 1,
                     diagram.cleared.bottom() + 1);
    if (diagram.incident)
        show(canvas, controls.incidentLabel, *diagram.incident);
    for (std::size_t i = 0; i < diagram.diffracted.size(); ++i)
        show(canvas, *controls.rayLabels[i], diagram.diffracted[i]);
    if (diagram.failure)
        std::rethrow_exception(diagram.failure);
}

void drawRayDiagram(const RayDiagramLayout &layout, const RayDiagramControls &controls, optics::CalcState &state)
{
    showRayDiagram(computeRayDiagram(layout, readInputs(controls), state), controls);
}

}
