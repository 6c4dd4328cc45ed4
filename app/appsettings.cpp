// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"

#include <QSettings>

namespace {

const QString zoomKey = QStringLiteral("window/zoom");

QSettings settings()
{
    return QSettings(QStringLiteral("Talvin"), QStringLiteral("Talvin"));
}

}

int rememberedZoomPercent()
{
    bool isNumber = false;
    const int percent = settings().value(zoomKey, 100).toInt(&isNumber);
    return isNumber ? percent : 100;
}

void rememberZoomPercent(int percent)
{
    settings().setValue(zoomKey, percent);
}
