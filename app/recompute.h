// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/sweepcontrols.h"

#include <cstdint>

class ChartPage;
class RayPage;

// The window's two recomputes. Each reads its controls, computes the value
// into the state it is handed, shows it, and has what assistive technology
// hears of it follow the new value.

// One ray page's diagram, with the drawing's description, the labels' names
// and the rays' workings following the new diagram, in the page's colours;
// its rays meet at xcentre.
void recomputeDiagram(const RayPage &page, std::int32_t xcentre, optics::CalcState &state);

// The incidence sweep, computed now, shown on the chart page (once its chart
// is made), with the chart's description following the curves, each curve
// in its ray's colour or, with true colours, its wavelength's. A field that
// does not parse leaves all as they were.
void recomputeSweep(const chart::SweepControls &controls, ChartPage &page, optics::CalcState &state,
                    bool trueColours);
