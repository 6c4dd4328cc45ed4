// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngencoding.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <vector>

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

// The image's texts (QImage::setText) as international text chunks: UTF-8,
// uncompressed, so that a caption's Greek letters are kept. The keys are
// Latin-1, as the format asks.
struct TextChunks
{
    explicit TextChunks(const QImage &image)
    {
        for (const QString &key : image.textKeys()) {
            keys.push_back(key.toLatin1());
            texts.push_back(image.text(key).toUtf8());
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            png_text chunk{};
            chunk.compression = PNG_ITXT_COMPRESSION_NONE;
            chunk.key = keys[i].data();
            chunk.text = texts[i].data();
            chunk.itxt_length = static_cast<png_size_t>(texts[i].size());
            chunks.push_back(chunk);
        }
    }

    std::vector<QByteArray> keys;
    std::vector<QByteArray> texts;
    std::vector<png_text> chunks;
};

// Everything libpng may jump out of on an error lives here, with nothing
// that needs destroying between the jump and its landing.
bool write(png_structp png, png_infop info, const QImage &rgb, TextChunks &texts, QByteArray *out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(rgb.dotsPerMeterX()),
                 static_cast<png_uint_32>(rgb.dotsPerMeterY()), PNG_RESOLUTION_METER);
    if (!texts.chunks.empty())
        png_set_text(png, info, texts.chunks.data(), static_cast<int>(texts.chunks.size()));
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
    TextChunks texts(image);
    QByteArray out;
    const bool written = info && write(png, info, rgb, texts, &out);
    png_destroy_write_struct(&png, &info);
    // libpng fails only for want of memory, given an image Qt made.
    if (!written)
        throw std::bad_alloc();
    return out;
}

}
