// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "failuremessage.h"
#include "layoutstyle.h"
#include "windowsmetrics.h"

#include "widgets/tapplication.h"

#include <QApplication>
#include <QToolTip>

namespace {
// The desktop file's name: under X the window class, under Wayland the app
// id, so that the desktop ties the window to its launcher and icon.
const QString desktopId = QStringLiteral("org.talvin.Talvin");
}

void prepareApplication(widgets::TApplication &application)
{
    application.setTitle(QCoreApplication::translate("Startup", "Talvins"));
    application.setIcon(talvinIcon());
    application.setMessageReader(failureReport);
    QCoreApplication::setApplicationName(desktopId);
    QGuiApplication::setDesktopFileName(desktopId);
    QToolTip::setPalette(windowPalette());
    installFontSubstitutions();
    QApplication::setStyle(new WindowsMetricsStyle);
}
