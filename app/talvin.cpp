// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "languages.h"
#include "largeblocks.h"
#include "processguards.h"
#include "startup.h"
#include "talvin1.h"
#include "windowmemory.h"

#include "widgets/iconafterfirstframe.h"
#include "widgets/tapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    guardProcessStart();
    returnLargeBlocksWhenFreed();
    CommandLineReading commandLine = readCommandLine(argc, argv);
    if (commandLine.stop)
        return *commandLine.stop;
    QApplication qtApplication(argc, argv);
    commandLine.display.reset();
    installTranslations(qtApplication);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    const WindowMemory memory(window, *window.Zoom, *window.PageControl1);
    widgets::showBeforeIcon(window, application.icon());
    const int status = QApplication::exec();
    memory.remember();
    return status;
}
