// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include <memory>

// The main window, built as the program builds it (title, fonts, resources).
std::unique_ptr<TForm1> buildForm();
// The same, its chart made at once, for tests that read the chart of a
// window never shown.
std::unique_ptr<TForm1> buildFormWithChart();

// Puts the pictures' caption on or off, as its entry of the View menu does.
void showPictureCaptions(TForm1 &form, bool shown);
