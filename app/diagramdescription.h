// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagram.h"

#include <QString>

// What a computed diagram shows, read out for assistive technology: the
// incidence, then each ray's name (see rayName) and labelled angle, as the
// labels write it, or that the wavelength has no ray; then the
// working behind each ray's angle, as written for it. The state is the one
// the diagram was computed into.
QString describeRayDiagram(const diagrams::RayDiagram &diagram, optics::Quantity quantity, const optics::CalcState &state,
                           const QStringList &workings);
