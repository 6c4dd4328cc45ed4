// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/lightsource.h"
#include "optics/rays.h"
#include "rayworking.h"
// The colour names only: the header needs no control.
#include "widgets/tcolor.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace diagrams {

// What sets the two ray diagrams apart. Every other step is shared.
struct RayDiagramLayout
{
    optics::GratingForm form;
    // +1 when a positive angle of incidence comes from the upper right, the
    // side its mirror reflection leaves from the left; -1 from the upper
    // left, the side the straight-through ray continues to the right.
    int incidentSide;
    int rayLength;
    // The grating lies on the line y = H / gratingDivisor, H the height of
    // the reflection drawing area.
    int gratingDivisor;
    // +1 when the diffracted rays leave the grating downward, -1 upward.
    int rayDirection;
    int labelTopOffset;
    optics::PerRay<int> labelLeftOffsets;
};

extern const RayDiagramLayout reflection;
extern const RayDiagramLayout transmission;

// What a diagram is computed from. Wavelengths go blue, green, red.
struct RayDiagramInputs
{
    std::string lineDensity;
    optics::PerRay<std::string> wavelengths;
    std::string incidence;
    optics::Quantity quantity = optics::Quantity::Deviation;
    std::string decimalSeparator;
    // The reflection drawing area's size, which both diagrams take.
    QSize dimensions;
    // Where the rays meet across, fixed when the window is prepared.
    std::int32_t xcentre = 0;
    // The diffraction order m the rays are drawn in.
    std::int32_t order = optics::firstOrder;
    // Every other order that leaves the grating drawn too, lighter.
    bool allOrders = false;
    // Each ray in its wavelength's colour and named by it, not by its row.
    bool trueColours = false;
    // A lamp or white light traces its own lines: the wavelength fields are
    // then neither read nor parsed.
    optics::LightSource source = optics::LightSource::Fields;
};

// One ray as it is shown: drawn from one end to the other, its label moved
// to a place and titled.
struct ShownRay
{
    QPoint from;
    QPoint to;
    widgets::TColor colour;
    QPoint labelAt;
    QString caption;
};

// A computed diagram: what to show, as far as the computation went. A field
// that does not parse leaves no ray at all; a wavelength with no solution
// leaves no ray of its own, and the computation goes on with the next. The
// failure, naming every wavelength without a solution, is kept to be
// raised once everything is shown.
struct RayDiagram
{
    QRect cleared;
    std::optional<ShownRay> incident;
    // Blue, green, red: absent where the wavelength has no solution, where
    // the computation did not reach it, and in the zero order for green and
    // red, whose ray is blue's, drawn once in grey.
    optics::PerRay<std::optional<ShownRay>> diffracted;
    // A lamp's or white light's rays, shortest wavelength first, in their
    // own colours: those of the lines that have a solution (in the zero
    // order the first, in grey). A lamp's line is labelled with its
    // wavelength and angle; white light labels its two ends alone.
    std::vector<ShownRay> lines;
    // For each of lines, the index of its line's working.
    std::vector<std::size_t> lineWorkings;
    std::exception_ptr failure;
    // "ordre 2" outside the first order, else empty.
    QString orderCaption;
    // With all orders: the zero order once, in grey, then for each
    // wavelength reached its other orders that leave the grating, lighter,
    // each labelled with its order (white light its two ends' alone). None
    // of them can fail.
    std::vector<ShownRay> otherOrders;
    // Each wavelength's numbers as far as the computation went, those
    // that had no solution included.
    std::vector<RayWorking> workings;
    // The colour of each wavelength's label, and of its ray outside the zero
    // order: its row's until its wavelength is parsed.
    optics::PerRay<widgets::TColor> colours{};
    // The colours are the wavelengths', which the rays' names then say.
    bool trueColours = false;
};

// The caption a diagram or the chart carries in an order other than the
// first: "ordre 2". Empty in the first order.
QString orderCaption(std::int32_t order);

// Parses the inputs into the state it is handed and solves the grating for
// every wavelength. Raises nothing: a field that does not parse ends
// the computation, a wavelength without a solution is passed over, and the
// failure is kept in the result.
RayDiagram computeRayDiagram(const RayDiagramLayout &layout, const RayDiagramInputs &inputs,
                             optics::CalcState &state);

}
