// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include <memory>

// The main window, built as the program builds it (title, fonts, resources).
std::unique_ptr<TForm1> buildForm();

// Puts the pictures' caption on or off, as its entry of the View menu does.
void showPictureCaptions(TForm1 &form, bool shown);
