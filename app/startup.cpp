// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "layoutstyle.h"
#include "windowsmetrics.h"

#include "optics/errors.h"
#include "widgets/tapplication.h"

#include <QApplication>
#include <QIcon>
#include <QToolTip>

namespace {
// The desktop file's name: under X the window class, under Wayland the app
// id, so that the desktop ties the window to its launcher and icon.
const QString desktopId = QStringLiteral("org.talvin.Talvin");

// The core's failures carry their whole message, NULs included.
QString wholeMessage(const std::exception &error)
{
    if (const auto *failure = dynamic_cast<const optics::Error *>(&error)) {
        const std::string_view message = failure->message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(error.what());
}
}

void prepareApplication(widgets::TApplication &application)
{
    application.setTitle(QStringLiteral("Talvins"));
    application.setMessageReader(wholeMessage);
    QCoreApplication::setApplicationName(desktopId);
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setWindowIcon(talvinIcon());
    QToolTip::setPalette(windowPalette());
    installFontSubstitutions();
    QApplication::setStyle(new WindowsMetricsStyle);
}
