// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngencoding.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace pictures {

namespace {

void append(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data),
                                                           static_cast<qsizetype>(length));
}

void flush(png_structp)
{
}

// Everything libpng may jump out of on an error lives here, with nothing
// that needs destroying between the jump and its landing.
bool write(png_structp png, png_infop info, const QImage &rgb, QByteArray *out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(rgb.dotsPerMeterX()),
                 static_cast<png_uint_32>(rgb.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // Qt keeps a pixel as 0xffRRGGBB in native order: B, G, R, X in memory here.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}

QByteArray encodePng(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray out;
    const bool written = info && write(png, info, rgb, &out);
    png_destroy_write_struct(&png, &info);
    // libpng fails only for want of memory, given an image Qt made.
    if (!written)
        throw std::bad_alloc();
    return out;
}

}
