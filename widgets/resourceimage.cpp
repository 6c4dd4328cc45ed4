// SPDX-License-Identifier: GPL-3.0-or-later
#include "resourceimage.h"

#include <QImageReader>
#include <QPixmapCache>

namespace widgets {

// Decodes pictures in a stated format and, for pixmaps, looks in the shared cache first.
QImage readResourceImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap resourcePixmap(const QString &path, const char *format)
{
    QPixmap picture;
    // The path alone is the key, so the format counts only when nothing is cached.
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap::fromImage(readResourceImage(path, format));
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

}
