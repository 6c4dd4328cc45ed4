// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program remembers between runs: how the window is shown, never
// anything of the calculation.
int rememberedZoomPercent();
void rememberZoomPercent(int percent);
