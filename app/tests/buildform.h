// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include <memory>

// The main window, built as the program builds it (title, fonts, resources).
std::unique_ptr<TForm1> buildForm();
