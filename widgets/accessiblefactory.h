// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {

// From the first call on, assistive technology sees the window as a frame,
// each page as a page tab, the drawings, the chart and the shapes as
// graphics, an image set as a link as a link, and a spin button and a spin
// box as spin boxes with their values.
void installAccessibleInterfaces();

}
