// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbitmap.h"

#include "resourceimage.h"

namespace widgets {

TBitmap::TBitmap(QImage picture)
    : m_picture(std::move(picture))
{
}

TBitmap::TBitmap(QImage picture, QImage sharper)
    : m_picture(std::move(picture))
    , m_sharper(std::move(sharper))
{
}

TBitmap TBitmap::fromResource(const QString &name)
{
    // A picture without a sharper one gives a null image for it.
    return TBitmap(readResourceImage(QStringLiteral(":/%1.bmp").arg(name), "bmp"),
                   readResourceImage(QStringLiteral(":/%1@2x.bmp").arg(name), "bmp"));
}

}
