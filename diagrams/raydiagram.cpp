// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagram.h"

#include "optics/angletext.h"
#include "optics/errors.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wavelengthstep.h"
#include "optics/wholenumber.h"
#include "raycolours.h"
#include "raytable.h"

#include <QCoreApplication>

namespace diagrams {

using widgets::TColor;

const RayDiagramLayout reflection = {
    .form = optics::GratingForm::Reflection,
    .incidentSide = 1,
    .rayLength = 400,
    .gratingDivisor = 1,
    .rayDirection = -1,
    .labelTopOffset = 0,
    .labelLeftOffsets = {0, 0, 0},
};

const RayDiagramLayout transmission = {
    .form = optics::GratingForm::Transmission,
    .incidentSide = -1,
    .rayLength = 200,
    .gratingDivisor = 2,
    .rayDirection = 1,
    .labelTopOffset = 10,
    .labelLeftOffsets = {0, -20, -20},
};

namespace {

constexpr TColor zeroOrderColour = 0x808080;

// Halfway to white: the other orders beside the chosen one.
constexpr TColor lighter(TColor colour)
{
    TColor mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const TColor channel = colour >> shift & 0xFF;
        mixed |= (channel + (0xFF - channel) / 2) << shift;
    }
    return mixed;
}

// Where a diagram's rays meet and how long they are.
struct Frame
{
    long double gratingLine;
    long double length;
    QPoint meeting;
};

QPoint rayEnd(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, const Frame &frame, double beta)
{
    using optics::roundToPixel;
    return {roundToPixel(frame.length * optics::sine(beta) + inputs.xcentre),
            roundToPixel(layout.rayDirection * (frame.length * optics::cosine(beta)) + frame.gratingLine)};
}

// An order beside the chosen one, computed apart from the state, which
// keeps what the chosen order stored. Absent where it does not propagate.
std::optional<ShownRay> otherOrder(const RayDiagramLayout &layout, const RayDiagramInputs &inputs,
                                   const Frame &frame, const optics::CalcState &state, float lambda,
                                   std::int32_t order, TColor colour, QPoint labelOffset)
{
    const double sinbeta = optics::sinBeta(layout.form, lambda, state.ntraits, state.sinalpha, order);
    if (!optics::propagates(sinbeta))
        return std::nullopt;
    const QPoint end = rayEnd(layout, inputs, frame, optics::diffractionAngle(sinbeta));
    return ShownRay{frame.meeting, end, colour, end + labelOffset, QString::number(order)};
}

void addOtherOrders(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, const Frame &frame,
                    const optics::CalcState &state, std::size_t colour, RayDiagram &diagram)
{
    const float lambda = state.lambdas[colour];
    const QPoint offset(layout.labelLeftOffsets[colour], layout.labelTopOffset);
    for (std::int32_t order = -optics::highestOrder; order <= optics::highestOrder; ++order) {
        if (order == 0 || order == inputs.order)
            continue;
        const TColor lighterColour = lighter(diagram.colours[colour]);
        if (auto ray = otherOrder(layout, inputs, frame, state, lambda, order, lighterColour, offset))
            diagram.otherOrders.push_back(*ray);
    }
}

RayWorking workingOf(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, const optics::CalcState &state,
                     std::size_t colour)
{
    return {layout.form, colour, state.lambdas[colour], state.ntraits, inputs.order, state.alpha,
            state.sinbeta, std::nullopt, inputs.quantity, std::nullopt};
}

void solve(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, optics::CalcState &state,
           RayDiagram &diagram)
{
    using optics::roundToPixel;
    const long double gratingLine = static_cast<long double>(inputs.dimensions.height()) / layout.gratingDivisor;
    const long double length = layout.rayLength;

    optics::storeGratingFields(state, inputs.lineDensity, optics::textsOf(inputs.wavelengths));
    for (std::size_t i = 0; i < optics::rayCount; ++i)
        diagram.colours[i] = rayColour(i, state.lambdas[i], inputs.trueColours);
    state.alpha = optics::parseWholeNumber(inputs.incidence, optics::Field::Incidence);

    const long double incidence = optics::toRadians(state.alpha);
    state.sinalpha = static_cast<double>(optics::sine(incidence));
    state.xinc = roundToPixel(inputs.xcentre + layout.incidentSide * (length * optics::sine(incidence)));
    state.yinc = roundToPixel(gratingLine - length * optics::cosine(incidence));
    const QPoint start(state.xinc, state.yinc);
    const Frame frame{gratingLine, length, QPoint(inputs.xcentre, roundToPixel(gratingLine))};
    diagram.incident = ShownRay{start, frame.meeting, widgets::clBlack, start,
                                QString::fromStdString(optics::incidentText(inputs.incidence))};

    // The zero order is the same for every wavelength.
    if (inputs.allOrders && inputs.order != 0) {
        if (auto zero = otherOrder(layout, inputs, frame, state, state.lambdas[0], 0, zeroOrderColour, QPoint()))
            diagram.otherOrders.push_back(*zero);
    }
    std::vector<optics::RayWithoutSolution> withoutSolution;
    for (std::size_t i = 0; i < optics::rayCount; ++i) {
        diagram.workings.push_back(workingOf(layout, inputs, state, i));
        RayWorking &working = diagram.workings.back();
        std::optional<float> quantity;
        try {
            quantity = optics::solveWavelength(state, layout.form, state.lambdas[i], state.sinalpha,
                                               inputs.quantity, state.alpha, inputs.order);
        } catch (const optics::InvalidOperation &failure) {
            for (optics::RayWithoutSolution ray : failure.rays()) {
                // A ray in its wavelength's colour is named by its wavelength.
                if (!inputs.trueColours)
                    ray.colour = i;
                withoutSolution.push_back(ray);
            }
        }
        // sinbeta is stored even where the step fails: the working shows it.
        working.sinbeta = state.sinbeta;
        if (quantity) {
            working.betaDegrees = optics::diffractionAngleDegrees(state.beta);
            working.quantity = quantity;
            const QPoint end = rayEnd(layout, inputs, frame, state.beta);
            state.xdif = end.x();
            state.ydif = end.y();
            // In the zero order every wavelength leaves along blue's ray.
            if (inputs.order != 0 || i == 0)
                diagram.diffracted[i] =
                    ShownRay{frame.meeting, end, inputs.order == 0 ? zeroOrderColour : diagram.colours[i],
                             end + QPoint(layout.labelLeftOffsets[i], layout.labelTopOffset),
                             QString::fromStdString(optics::angleText(*quantity, inputs.decimalSeparator))};
        }
        if (inputs.allOrders)
            addOtherOrders(layout, inputs, frame, state, i, diagram);
    }
    if (!withoutSolution.empty())
        throw optics::InvalidOperation(std::move(withoutSolution));
}

}

QString orderCaption(std::int32_t order)
{
    if (order == optics::firstOrder)
        return {};
    return QCoreApplication::translate("RayDiagram", "ordre %1").arg(order);
}

RayDiagram computeRayDiagram(const RayDiagramLayout &layout, const RayDiagramInputs &inputs,
                             optics::CalcState &state)
{
    RayDiagram diagram;
    diagram.cleared = QRect(QPoint(0, 0), inputs.dimensions);
    diagram.orderCaption = orderCaption(inputs.order);
    diagram.trueColours = inputs.trueColours;
    for (std::size_t i = 0; i < optics::rayCount; ++i)
        diagram.colours[i] = rayTable[i].colour;
    try {
        solve(layout, inputs, state, diagram);
    } catch (...) {
        diagram.failure = std::current_exception();
    }
    return diagram;
}

}
