// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"
#include "commandline.h"
#include "languages.h"
#include "startup.h"
#include "talvin1.h"
#include "windowplacement.h"
#include "windowzoom.h"

#include "widgets/iconafterfirstframe.h"
#include "widgets/tapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> stop = readCommandLine(argc, argv))
        return *stop;
    QApplication qtApplication(argc, argv);
    installTranslations(qtApplication);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.Zoom->setPercent(rememberedZoomPercent());
    // A zoom lowered to fit this screen is not the one chosen: it is
    // remembered only once the user zooms.
    if (const std::optional<QRect> available = availableAreaOf(&window))
        window.Zoom->fitWithin(*available);
    const int openedAt = window.Zoom->percent();
    placeOnItsScreen(&window);
    widgets::showBeforeIcon(window, application.icon());
    const int status = QApplication::exec();
    if (window.Zoom->percent() != openedAt)
        rememberZoomPercent(window.Zoom->percent());
    return status;
}
