// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pictureactions.h"

#include <QStringList>
#include <QRect>

#include <optional>

// What the program remembers between runs: how the window is shown and
// where pictures were saved, never anything of the calculation.
int rememberedZoomPercent();
void rememberZoomPercent(int percent);
pictures::SaveDialogPlace rememberedSavePlace();
void rememberSavePlace(const pictures::SaveDialogPlace &place);

// Whether pictures carry the caption naming their parameters: on until the
// user turns it off.
bool rememberedPictureCaption();
void rememberPictureCaption(bool shown);
// The set-up files opened or saved last, the latest first, at most five:
// where each is, not what it holds.
QStringList recentSetups();
void rememberRecentSetup(const QString &fileName);
void forgetRecentSetup(const QString &fileName);
// Degrees per second of the sweep of the angle of incidence.
int rememberedAnimationSpeed();
void rememberAnimationSpeed(int degreesPerSecond);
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
