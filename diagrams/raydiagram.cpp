// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagram.h"

#include "optics/angletext.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wavelengthstep.h"
#include "optics/wholenumber.h"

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
    state.xinc = roundToPixel(inputs.xcentre - length * optics::sine(incidence));
    state.yinc = roundToPixel(gratingLine - length * optics::cosine(incidence));
    const QPoint start(state.xinc, state.yinc);
    const QPoint meeting(inputs.xcentre, roundToPixel(gratingLine));
    diagram.incident = ShownRay{start, meeting, widgets::clBlack, start,
                                QString::fromStdString(optics::incidentText(inputs.incidence))};

    const auto wavelengths = state.wavelengths();
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        const float quantity = optics::solveWavelength(state, layout.form, *wavelengths[i], state.sinalpha,
                                                       inputs.deviationChosen, state.alpha);
        state.xdif = roundToPixel(length * optics::sine(state.beta) + inputs.xcentre);
        state.ydif = roundToPixel(layout.rayDirection * (length * optics::cosine(state.beta)) + gratingLine);
        const QPoint end(state.xdif, state.ydif);
        diagram.diffracted.push_back({meeting, end, rayColours[i],
                                      end + QPoint(layout.labelLeftOffsets[i], layout.labelTopOffset),
                                      QString::fromStdString(optics::angleText(quantity, inputs.decimalSeparator))});
    }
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

}
