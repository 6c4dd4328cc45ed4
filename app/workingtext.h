// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/rayworking.h"

#include <QString>
#include <QStringList>

// The working behind each ray's angle, in the user's language and with the
// regional decimal separator: the equation with the numbers put in, then
// its result, "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 450
// × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29° ; déviation |β + α| = 32,29°".
// Every minus sign is U+2212, and a negative number after an operator or
// a sine stands in parentheses: "sin β = sin (−60°) − (−2) × 450 × …". Where
// sin β lies outside -1..1 the result says that no ray leaves in this order.
// With true colours a ray is not named by a colour: "Rayon, λ = 450 nm, …".
QStringList workingTexts(const std::vector<diagrams::RayWorking> &workings, bool trueColours);
