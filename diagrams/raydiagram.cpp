// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagram.h"

#include "optics/angletext.h"
#include "optics/errors.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wavelengthstep.h"
#include "optics/wholenumber.h"
#include "linecolour.h"
#include "raycolours.h"
#include "raytable.h"

#include <QCoreApplication>

#include <map>

namespace diagrams {

using widgets::TColor;

// Turns typed inputs into the rays, colours and captions of both grating diagrams.
// computeRayDiagram sets the defaults and runs solve, which parses into the shared CalcState,
// places the incident ray, then takes one list of traced rays, from the fields or from a light
// source, through the same step. Each pass reuses the state's result members, so they are copied
// into the diagram before the next ray. Wavelengths without a solution are gathered and thrown at
// the end, and computeRayDiagram stores that failure beside whatever was already traced.
const RayDiagramLayout reflection = {
    .form = optics::GratingForm::Reflection,
    .incidentSide = 1,
    .rayLength = 400,
    .gratingDivisor = 1,
    .rayDirection = -1,
    .labelTopOffset = 0,
    .labelLeftOffsets = {0, 0, 0},
};

// The grating lies at half the height, with room for rays on both sides. At a height of 400 it is
// at y = 200, so rays of 200 span the area from 0 to 400; in reflection it is at y = 400 and rays
// of 400 go up to 0.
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
    // Each channel is mixed on its own and never exceeds 255, so nothing carries into the next: 0
    // becomes 127, 128 becomes 191, 255 stays.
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
    // Kept unrounded: an odd height of 401 halved is 200.5, and rounding happens once, when a
    // point is made.
    long double gratingLine;
    long double length;
    QPoint meeting;
};

// Beta is in radians from the grating's normal, so 0 runs straight away from the grating. In
// reflection, 30 degrees at length 400 ends 200 pixels right of xcentre and about 346 above the
// grating line.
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
    // Reads ntraits and sinalpha, which solve must have stored before. The result stays local, so
    // the chosen order's sinbeta in the state survives.
    const double sinbeta = optics::sinBeta(layout.form, lambda, state.ntraits, state.sinalpha, order);
    if (!optics::propagates(sinbeta))
        return std::nullopt;
    const QPoint end = rayEnd(layout, inputs, frame, optics::diffractionAngle(sinbeta));
    return ShownRay{frame.meeting, end, colour, end + labelOffset, QString::number(order)};
}

// One ray a diagram traces: a wavelength field's, or a lamp's or white
// light's line. What sets them apart is data; the step is the same.
struct TracedRay
{
    float lambda;
    TColor colour;
    QPoint labelOffset;
    // The field's index in the ray table, for a field's ray.
    std::optional<std::size_t> field;
    // Set for a lamp's or white light's ray, where field is empty; captionOf then puts the
    // wavelength before the angle.
    std::optional<optics::SpectralLine> line;
    // Whether a wavelength without a solution is reported: white light's
    // fan simply ends there.
    bool reported;
};

// Needs state.lambdas and diagram.colours already filled for the current inputs.
std::vector<TracedRay> fieldRays(const RayDiagramLayout &layout, const optics::CalcState &state,
                                 const RayDiagram &diagram)
{
    std::vector<TracedRay> rays;
    for (std::size_t i = 0; i < optics::rayCount; ++i)
        rays.push_back({state.lambdas[i], diagram.colours[i], QPoint(layout.labelLeftOffsets[i], layout.labelTopOffset),
                        i, std::nullopt, true});
    return rays;
}

std::vector<TracedRay> lineRays(const RayDiagramLayout &layout, optics::LightSource source)
{
    const std::vector<optics::SpectralLine> lines = optics::tracedLines(source);
    const bool lamp = source != optics::LightSource::WhiteLight;
    std::vector<TracedRay> rays;
    rays.reserve(lines.size());
    for (const optics::SpectralLine &line : lines)
        rays.push_back({static_cast<float>(line.nanometres), lineColour(line.nanometres),
                        QPoint(0, layout.labelTopOffset), std::nullopt, line, lamp});
    return rays;
}

QString captionOf(const TracedRay &ray, float quantity, const std::string &decimalSeparator)
{
    const QString angle = QString::fromStdString(optics::angleText(quantity, decimalSeparator));
    if (!ray.line)
        return angle;
    return QCoreApplication::translate("RayDiagram", "%1 nm : %2")
        .arg(QString::fromStdString(optics::wavelengthText(ray.line->nanometres, decimalSeparator)), angle);
}

void addOtherOrders(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, const Frame &frame,
                    const optics::CalcState &state, const TracedRay &traced, RayDiagram &diagram)
{
    const TColor colour = lighter(traced.colour);
    // Zero is skipped because solve draws it once for all wavelengths, and the chosen order
    // because it has its own ray.
    for (std::int32_t order = -optics::highestOrder; order <= optics::highestOrder; ++order) {
        if (order == 0 || order == inputs.order)
            continue;
        if (auto ray = otherOrder(layout, inputs, frame, state, traced.lambda, order, colour, traced.labelOffset))
            diagram.otherOrders.push_back(std::move(*ray));
    }
}

// White light's fan is labelled at its edges alone, in each order: the
// shortest and the longest wavelength that leave, which past the first
// order may fall short of the spectrum's end.
void labelFanEdges(RayDiagram &diagram)
{
    // Written as i + 1 < size because size - 1 would wrap round on an empty list. With two lines
    // or fewer no caption is cleared.
    for (std::size_t i = 1; i + 1 < diagram.lines.size(); ++i)
        diagram.lines[i].caption.clear();
    // The other orders' rays go wavelength by wavelength, each wavelength's
    // orders in turn: an order's first and last rays are its fan's edges.
    std::map<QString, std::pair<std::size_t, std::size_t>> edges;
    // The captions serve as keys, so this pass only records and the next one clears. Captions 1,
    // 2, 1, 2, 1 give order 1 the edges 0 and 4, and order 2 the edges 1 and 3. A zero order,
    // drawn once, is both of its own edges and keeps its label.
    for (std::size_t i = 0; i < diagram.otherOrders.size(); ++i) {
        const auto [at, first] = edges.try_emplace(diagram.otherOrders[i].caption, i, i);
        if (!first)
            at->second.second = i;
    }
    for (std::size_t i = 0; i < diagram.otherOrders.size(); ++i) {
        const auto &[low, high] = edges.at(diagram.otherOrders[i].caption);
        if (i != low && i != high)
            diagram.otherOrders[i].caption.clear();
    }
}

RayWorking workingOf(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, const optics::CalcState &state,
                     const TracedRay &ray)
{
    // Called before the ray's step: sinbeta is still what the state held, and solve writes the
    // ray's own over it. For a lamp's line the field index 0 is only a filler.
    return {layout.form, ray.field.value_or(0), ray.lambda, state.ntraits, inputs.order, state.alpha,
            state.sinbeta, std::nullopt, inputs.quantity, std::nullopt, ray.line};
}

void solve(const RayDiagramLayout &layout, const RayDiagramInputs &inputs, optics::CalcState &state,
           RayDiagram &diagram)
{
    using optics::roundToPixel;
    const long double gratingLine = static_cast<long double>(inputs.dimensions.height()) / layout.gratingDivisor;
    const long double length = layout.rayLength;

    const bool fields = inputs.source == optics::LightSource::Fields;
    if (fields) {
        // Must come before the colours and fieldRays, which read the parsed wavelengths from the
        // state.
        optics::storeGratingFields(state, inputs.lineDensity, optics::textsOf(inputs.wavelengths));
        for (std::size_t i = 0; i < optics::rayCount; ++i)
            diagram.colours[i] = rayColour(i, state.lambdas[i], inputs.trueColours);
    } else {
        state.ntraits = optics::parseWholeNumber(inputs.lineDensity, optics::Field::LineDensity);
    }
    state.alpha = optics::parseWholeNumber(inputs.incidence, optics::Field::Incidence);

    const long double incidence = optics::toRadians(state.alpha);
    state.sinalpha = static_cast<double>(optics::sine(incidence));
    // In reflection, 30 degrees at length 400 starts the ray 200 pixels right of xcentre; in
    // transmission, at length 200, it starts 100 pixels left.
    state.xinc = roundToPixel(inputs.xcentre + layout.incidentSide * (length * optics::sine(incidence)));
    state.yinc = roundToPixel(gratingLine - length * optics::cosine(incidence));
    const QPoint start(state.xinc, state.yinc);
    const Frame frame{gratingLine, length, QPoint(inputs.xcentre, roundToPixel(gratingLine))};
    diagram.incident = ShownRay{start, frame.meeting, widgets::clBlack, start,
                                QString::fromStdString(optics::incidentText(inputs.incidence))};

    const std::vector<TracedRay> traced = fields ? fieldRays(layout, state, diagram) : lineRays(layout, inputs.source);
    // The zero order is the same for every wavelength.
    if (inputs.allOrders && inputs.order != 0 && !traced.empty()) {
        if (auto zero = otherOrder(layout, inputs, frame, state, traced.front().lambda, 0, zeroOrderColour, QPoint()))
            diagram.otherOrders.push_back(*zero);
    }
    std::vector<optics::RayWithoutSolution> withoutSolution;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        const TracedRay &ray = traced[i];
        // Added before the step, so a wavelength without a solution still has its working, and
        // workings keep the same indices as traced.
        diagram.workings.push_back(workingOf(layout, inputs, state, ray));
        RayWorking &working = diagram.workings.back();
        // Stays empty when the step fails; state.beta is read only when it is set.
        std::optional<float> quantity;
        try {
            quantity = optics::solveWavelength(state, layout.form, ray.lambda, state.sinalpha,
                                               inputs.quantity, state.alpha, inputs.order);
        } catch (const optics::InvalidOperation &failure) {
            for (optics::RayWithoutSolution unsolved : failure.rays()) {
                // A ray in its wavelength's colour is named by its wavelength.
                unsolved.colour = inputs.trueColours ? std::nullopt : ray.field;
                if (ray.reported)
                    withoutSolution.push_back(unsolved);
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
            // In the zero order every wavelength leaves along the first's ray.
            if (inputs.order != 0 || i == 0) {
                ShownRay shown{frame.meeting, end, inputs.order == 0 ? zeroOrderColour : ray.colour,
                               end + ray.labelOffset, captionOf(ray, *quantity, inputs.decimalSeparator)};
                if (ray.field)
                    diagram.diffracted[*ray.field] = std::move(shown);
                else {
                    diagram.lines.push_back(std::move(shown));
                    // Lines without a solution leave no gap in lines, so the index is kept here:
                    // if the second of three fails, lineWorkings is 0, 2.
                    diagram.lineWorkings.push_back(i);
                }
            }
        }
        // Outside the test on quantity: other orders may leave the grating even where the chosen
        // one does not.
        if (inputs.allOrders)
            addOtherOrders(layout, inputs, frame, state, ray, diagram);
    }
    if (inputs.source == optics::LightSource::WhiteLight)
        labelFanEdges(diagram);
    // Thrown only now, when every ray that could be traced is in the diagram, which belongs to the
    // caller and outlives the throw.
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
    // The rows' colours stand in first, so the labels have a colour even when parsing fails before
    // solve sets its own.
    for (std::size_t i = 0; i < optics::rayCount; ++i)
        diagram.colours[i] = rayTable[i].colour;
    // Catches whatever solve throws. After a parsing failure the diagram holds no rays, but its
    // cleared area, order caption and colours are set.
    try {
        solve(layout, inputs, state, diagram);
    } catch (...) {
        diagram.failure = std::current_exception();
    }
    return diagram;
}

}
