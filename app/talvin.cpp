// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"
#include "commandline.h"
#include "languages.h"
#include "largeblocks.h"
#include "processguards.h"
#include "startsetup.h"
#include "startup.h"
#include "talvin1.h"
#include "windowmemory.h"

#include "widgets/iconafterfirstframe.h"
#include "widgets/tapplication.h"

#include <QApplication>

// Turns the command line into one of two runs that share their preparation: an export, which
// writes a page and returns without entering the event loop, or a shown window, which loops until
// it quits and then has its state remembered. A command line that already settles the outcome
// returns its exit code before the QApplication is made.
int main(int argc, char *argv[])
{
    guardProcessStart();
    returnLargeBlocksWhenFreed();
    CommandLineReading commandLine = readCommandLine(argc, argv);
    if (commandLine.stop)
        return *commandLine.stop;
    const StartSetup &start = commandLine.start;
    // An export draws the page where no display is needed.
    if (!start.exportFile.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin in this constructor, so an export's variable has to be set by
    // now.
    QApplication qtApplication(argc, argv);
    commandLine.display.reset();
    // Installed before the window, whose texts are translated while it is built.
    installTranslations(qtApplication);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    if (!start.exportFile.isEmpty())
        return exportStartPage(window, start);
    const WindowMemory memory(window, *window.Zoom, *window.PageControl1);
    widgets::showBeforeIcon(window, application.icon());
    // Opened over the window shown, so that what its computation reports
    // stands over it.
    if (!start.isEmpty())
        application.runReported([&]() { window.openSetup(startingSetup(start, window.startingValues())); });
    if (!start.file.isEmpty())
        rememberRecentSetup(start.file);
    const int status = QApplication::exec();
    memory.remember();
    return status;
}
