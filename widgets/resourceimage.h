// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace widgets {

// Reads a picture of the program's own, whose format is known: Qt is told
// the format and not to guess it, so that it does not first load every
// image plug-in to ask each whether the picture is its own. A missing file
// gives a null image.
QImage readResourceImage(const QString &path, const char *format);

// The same picture as a pixmap, kept in QPixmapCache under its path, so that
// every user of it shares one decoded copy.
QPixmap resourcePixmap(const QString &path, const char *format);

}
