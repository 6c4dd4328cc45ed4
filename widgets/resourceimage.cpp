// SPDX-License-Identifier: GPL-3.0-or-later
#include "resourceimage.h"

#include <QImageReader>

namespace widgets {

QImage readResourceImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}
