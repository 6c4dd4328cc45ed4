// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pictureactions.h"

#include <QRect>

#include <optional>

// What the program remembers between runs: how the window is shown and
// where pictures were saved, never anything of the calculation.
int rememberedZoomPercent();
void rememberZoomPercent(int percent);
pictures::SaveDialogPlace rememberedSavePlace();
void rememberSavePlace(const pictures::SaveDialogPlace &place);
// The window's place, its frame's corner, and its size, as the user left
// it; none until then, or where the file holds no such rectangle.
std::optional<QRect> rememberedWindowPlace();
void rememberWindowPlace(const QRect &place);
// The index of the page shown, 0 until another one was left shown.
int rememberedPage();
void rememberPage(int index);
// Rays drawn in their wavelengths' colours; off unless chosen.
bool rememberedTrueColours();
void rememberTrueColours(bool shown);
