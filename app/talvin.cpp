// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "languages.h"
#include "startup.h"
#include "talvin1.h"

#include "widgets/tapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerInformationRequest(argc, argv))
        return *answered;
    QApplication qtApplication(argc, argv);
    installTranslations(qtApplication);
    if (const std::optional<int> refused = refuseUnknownArguments(QApplication::arguments()))
        return *refused;
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.show();
    return QApplication::exec();
}
