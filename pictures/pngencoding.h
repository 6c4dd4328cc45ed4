// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// An opaque image as a PNG file, lossless, written for speed: zlib's fastest
// level and no filtering. On these mostly flat pictures that costs a fifth to
// half more bytes than Qt's writer and a quarter of its time, which is most
// of a 2x export. The resolution written is the image's dots per metre, and
// its texts (QImage::setText) go with it.
QByteArray encodePng(const QImage &image);

}
