// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"
#include "commandline.h"
#include "languages.h"
#include "largeblocks.h"
#include "startup.h"
#include "talvin1.h"
#include "windowplacement.h"
#include "windowzoom.h"

#include "widgets/iconafterfirstframe.h"
#include "widgets/tapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    returnLargeBlocksWhenFreed();
    if (const std::optional<int> stop = readCommandLine(argc, argv))
        return *stop;
    QApplication qtApplication(argc, argv);
    installTranslations(qtApplication);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.Zoom->setPercent(rememberedZoomPercent());
    placeOnItsScreen(&window);
    widgets::showBeforeIcon(window, application.icon());
    const int status = QApplication::exec();
    rememberZoomPercent(window.Zoom->percent());
    return status;
}
