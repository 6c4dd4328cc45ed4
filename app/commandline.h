// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The program's own options are --help and --version; Qt's options (-style,
// -platform, -reverse, ...) are left to Qt. Read before any application
// object exists, so before a display is opened: answers --help and
// --version on the standard output, refuses anything else with the reason on
// the standard error, and stops where no display can be found. Returns the
// exit code when the program is to stop there.
std::optional<int> readCommandLine(int argc, char *argv[]);

