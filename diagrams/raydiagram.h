// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace widgets {
class TEdit;
class TImage;
class TLabel;
class TRadioButton;
}

namespace diagrams {

// What sets the two ray diagrams apart. Every other step is shared.
struct RayDiagramLayout
{
    int rayLength;
    // The grating lies on the line y = H / gratingDivisor, H the height of
    // the reflection drawing area.
    int gratingDivisor;
    // +1 when the diffracted rays leave the grating downward, -1 upward.
    int rayDirection;
    double (*sinBeta)(float lambda, std::int32_t ntraits, double sinalpha);
    float (*deviation)(double beta, double alpha);
    int labelTopOffset;
    std::array<int, 3> labelLeftOffsets; // blue, green, red
};

extern const RayDiagramLayout reflection;
extern const RayDiagramLayout transmission;

// The controls one diagram reads and writes. Wavelength fields, labels and
// colours go blue, green, red.
struct RayDiagramControls
{
    widgets::TImage &drawing;
    // The reflection drawing area lends its size to both diagrams.
    const widgets::TImage &dimensions;
    widgets::TEdit &lineDensity;
    std::array<widgets::TEdit *, 3> wavelengths;
    widgets::TEdit &incidence;
    widgets::TLabel &incidentLabel;
    std::array<widgets::TLabel *, 3> rayLabels;
    const widgets::TRadioButton &deviationChosen;
};

// Clears the drawing, parses the fields into the calculation state, draws the
// incident ray and the three diffracted rays and moves and re-titles their
// labels. A field that does not parse, or a wavelength with no solution, ends
// it where it stands, by an exception.
void drawRayDiagram(const RayDiagramLayout &layout, const RayDiagramControls &controls);

}
