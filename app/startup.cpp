// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "layoutstyle.h"
#include "windowsmetrics.h"

#include "widgets/tapplication.h"

#include <QApplication>
#include <QIcon>

void prepareApplication(widgets::TApplication &application)
{
    application.setTitle(QStringLiteral("Talvins"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/talvin.ico")));
    installFontSubstitutions();
    QApplication::setStyle(new WindowsMetricsStyle);
}
