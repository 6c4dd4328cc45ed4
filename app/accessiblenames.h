// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TForm1;
struct RayTab;

namespace widgets {
class TShape;
class TTabSheet;
}

// Names for assistive technology a tab's drawing, grating and spin button,
// and gives each control (the fields with their units and ranges, the spin
// button, Calc, the quantity buttons, the order box and its check box) its
// tip, which is also its accessible description; the ray labels are heard in
// the order blue, green, red after the incident label, each by its ray.
void nameRayTab(const RayTab &tab, widgets::TTabSheet &page, widgets::TShape &grating, const QString &drawingName);

// Both ray tabs of the window, the logo and the tabs.
void nameControls(const TForm1 &form);
