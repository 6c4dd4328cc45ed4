// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TForm1;
struct RayTab;

namespace widgets {
class TShape;
class TTabSheet;
}

// Names and describes for assistive technology what a tab's controls are
// for: the drawing, the grating, the fields with their units, the spin
// button, Calc and the quantity buttons; the ray labels are heard in the
// order blue, green, red after the incident label, each by its ray.
void nameRayTab(const RayTab &tab, widgets::TTabSheet &page, widgets::TShape &grating, const QString &drawingName);

// Both ray tabs of the window.
void nameControls(const TForm1 &form);
