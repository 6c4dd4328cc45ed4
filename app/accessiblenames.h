// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class RayPage;

namespace widgets {
class TShape;
class TTabSheet;
}

// Names and describes for assistive technology what a tab's controls are
// for: the drawing, the grating, the fields with their units, the spin
// button, Calc and the quantity buttons; the ray labels are heard in the
// order blue, green, red after the incident label, each by its ray.
void nameRayTab(const RayPage &tab, const QString &drawingName);

// Both ray tabs of the window.
void nameControls(const RayPage &reflection, const RayPage &transmission);
