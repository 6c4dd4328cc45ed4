// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startsetup.h"
#include "xdisplay.h"

#include <memory>
#include <optional>

// The program's own options are --help, --version, a set-up file and the
// options of the common parameters, and --export; Qt's options (-style,
// -platform, -reverse, ...) are left to Qt. Read before any application
// object exists, so before a display is opened: answers --help and
// --version on the standard output, refuses anything else with the reason on
// the standard error, and, unless the page is only to be exported, stops
// where no display can be found or where the X display Qt is to open does
// not answer.
struct CommandLineReading
{
    // The exit code when the program is to stop there.
    std::optional<int> stop;
    // The X display tried, where Qt is to try X alone. To be closed once Qt
    // has opened its own: closed before, as the server's only client, it
    // would have a server such as Xvfb reset under Qt's connection.
    std::unique_ptr<XDisplay> display;
    // What the window is to start on.
    StartSetup start;
};

CommandLineReading readCommandLine(int argc, char *argv[]);
