// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class RayPage;

namespace widgets {
class TPageControl;
class TTabSheet;
}

// Names for assistive technology a tab's drawing, grating, spin button and
// animation's button, and gives each control (the fields with their units
// and ranges, the spin button, Calc, the quantity buttons, the order box and
// its check box, the animation's button) its tip, which is also its
// accessible description; the ray labels are heard in the rays' order after
// the incident label, each by its ray.
void nameRayTab(const RayPage &tab, const QString &drawingName);

// Both ray tabs of the window, the logo and the tabs, the chart's among
// them.
void nameControls(const RayPage &reflection, const RayPage &transmission, widgets::TPageControl &pages,
                  widgets::TTabSheet &chartPage);
