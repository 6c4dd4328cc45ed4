// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {
class TApplication;
}

// What the program sets up before it builds its window: title, identity on
// the desktop, icon, fonts.
void prepareApplication(widgets::TApplication &application);
