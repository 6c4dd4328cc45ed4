// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "languages.h"
#include "startup.h"
#include "talvin1.h"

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
    window.show();
    return QApplication::exec();
}
