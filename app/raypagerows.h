// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/rays.h"
#include "widgets/tcolor.h"
#include "widgets/tshape.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <optional>

namespace diagrams {
struct RayDiagramLayout;
}

// A control of a ray page: its object name, which the real-window tests and
// screen readers find it by, and its place on its parent. A label takes
// only the place's corner.
struct PlacedControl
{
    const char *name;
    QRect geometry;
};

// A label of the drawing: a diffracted ray's, by its index in the ray
// table, or else the incident ray's.
struct DrawingLabel
{
    const char *name;
    std::optional<std::size_t> ray;
};

struct ShapeBrush
{
    widgets::TColor colour;
    widgets::TShape::BrushStyle style;
};

// What sets one ray page apart from the other: the diagram it computes, its
// picture, its controls' names and places. Every other step is shared.
struct RayPageRow
{
    const diagrams::RayDiagramLayout *diagram;
    // The picture's file name, translated under TForm1.
    const char *pictureName;
    // The chart reads this page's fields.
    bool feedsChart;

    // The drawing, in the page's drawing order: a shape under the grating on
    // a page that has one (no name), the drawing area, the grating bar over
    // it, then the labels, in their own drawing order.
    PlacedControl gratingBackground;
    ShapeBrush gratingBackgroundBrush;
    PlacedControl drawing;
    PlacedControl gratingBar;
    std::optional<ShapeBrush> gratingBarBrush;
    QPoint incidentLabelAt;
    std::array<DrawingLabel, optics::rayCount + 1> labels;

    // The parameter box and its controls, in the box's drawing order; no
    // logo on a box without one (no name).
    PlacedControl box;
    PlacedControl incidenceCaption;
    PlacedControl wavelengthsCaption;
    PlacedControl densityCaption;
    PlacedControl logo;
    PlacedControl incidence;
    optics::PerRay<PlacedControl> wavelengths;
    PlacedControl lineDensity;
    PlacedControl spin;
    PlacedControl deviation;
    PlacedControl diffraction;
    PlacedControl calc;
    // Where Calc stands in the tab order.
    bool calcBeforeDensity;

    // The order strip, in the page's free rows below the box.
    PlacedControl order;
    PlacedControl allOrders;
    // The order's caption, inside the page's picture, at its bottom left.
    QPoint orderCaptionAt;
};

extern const RayPageRow reflectionPage;
extern const RayPageRow transmissionPage;
