// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagramcontrols.h"

#include <QString>

class RayPage;

// What a computed diagram shows, read out for assistive technology: the
// incidence, then each ray's colour, wavelength and labelled angle, as the
// labels write it, or that the wavelength has no ray; then the
// working behind each ray's angle, as written for it. The state is the one
// the diagram was computed into.
QString describeRayDiagram(const diagrams::RayDiagram &diagram, optics::Quantity quantity, const optics::CalcState &state,
                           const QStringList &workings);

// The whole recomputation of one tab (read, compute into the state, show),
// with the drawing's description, the labels' names and the rays' workings
// following the new diagram.
void drawDescribedDiagram(const RayPage &tab, std::int32_t xcentre, optics::CalcState &state);
