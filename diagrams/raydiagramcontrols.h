// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raydiagram.h"

class QWidget;

namespace widgets {
class TCheckBox;
class TComboBox;
class TEdit;
class TSpinEdit;
class TImage;
class TLabel;
class TRadioButton;
}

namespace diagrams {

class OrderOverlay;

// The controls one diagram reads and writes. Wavelength fields and labels go
// in the rays' order.
struct RayDiagramControls
{
    widgets::TImage &drawing;
    // The reflection drawing area lends its size to both diagrams.
    const widgets::TImage &dimensions;
    widgets::TEdit &lineDensity;
    optics::PerRay<widgets::TEdit *> wavelengths;
    widgets::TEdit &incidence;
    widgets::TLabel &incidentLabel;
    optics::PerRay<widgets::TLabel *> rayLabels;
    // Checked for the deviation, else the diffraction angle.
    const widgets::TRadioButton &deviation;
    const widgets::TSpinEdit &order;
    const widgets::TCheckBox &allOrders;
    OrderOverlay &orders;
    // Kept clear by a label that has to move.
    const QWidget &gratingBar;
    // The light source, in the order of optics::sources.
    const widgets::TComboBox &source;
};

RayDiagramInputs readInputs(const RayDiagramControls &controls, std::int32_t xcentre);

// Clears the drawing, draws the rays and moves and re-titles their labels in
// the order the program has always done it, each label where it is seen
// (see shownlabels.h), empties the labels of the rays the diagram does not
// hold, then raises the failure, if any. The order's caption and the other
// orders, lighter and marked, come before the rays, under them.
void showRayDiagram(const RayDiagram &diagram, const RayDiagramControls &controls);

}
