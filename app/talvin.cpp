// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"
#include "commandline.h"
#include "startup.h"
#include "talvin1.h"
#include "windowplacement.h"
#include "windowzoom.h"

#include "widgets/tapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerInformationRequest(argc, argv))
        return *answered;
    QApplication qtApplication(argc, argv);
    if (const std::optional<int> refused = refuseUnknownArguments(QApplication::arguments()))
        return *refused;
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.Zoom->setPercent(rememberedZoomPercent());
    placeOnItsScreen(&window);
    window.show();
    const int status = QApplication::exec();
    rememberZoomPercent(window.Zoom->percent());
    return status;
}
