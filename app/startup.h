// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {
class TApplication;
}

// What the program sets up before it builds its window: title, icon of the
// reports, identity on the desktop, fonts.
void prepareApplication(widgets::TApplication &application);
