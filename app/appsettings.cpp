// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"

#include <QSettings>

namespace {

const QString zoomKey = QStringLiteral("window/zoom");
const QString saveFolderKey = QStringLiteral("pictures/folder");
const QString saveTypeKey = QStringLiteral("pictures/type");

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

pictures::SaveDialogPlace rememberedSavePlace()
{
    const QSettings remembered = settings();
    return {remembered.value(saveFolderKey).toString(), remembered.value(saveTypeKey).toString()};
}

void rememberSavePlace(const pictures::SaveDialogPlace &place)
{
    QSettings remembered = settings();
    remembered.setValue(saveFolderKey, place.folder);
    remembered.setValue(saveTypeKey, place.extension);
}
