// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pictureactions.h"

// What the program remembers between runs: how the window is shown and
// where pictures were saved, never anything of the calculation.
int rememberedZoomPercent();
void rememberZoomPercent(int percent);
pictures::SaveDialogPlace rememberedSavePlace();
void rememberSavePlace(const pictures::SaveDialogPlace &place);
// Rays drawn in their wavelengths' colours; off unless chosen.
bool rememberedTrueColours();
void rememberTrueColours(bool shown);
