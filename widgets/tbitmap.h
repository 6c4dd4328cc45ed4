// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace widgets {

// A picture, and, where its artwork has one, the same motif drawn at twice
// the resolution, for screens and pictures above ratio 1.
class TBitmap
{
public:
    TBitmap() = default;
    // A picture with no sharper version.
    TBitmap(QImage picture);
    // `sharper` is twice the picture's size in pixels.
    TBitmap(QImage picture, QImage sharper);

    // The program's bitmap resource ":/<name>.bmp", with ":/<name>@2x.bmp"
    // beside it when the artwork has it.
    static TBitmap fromResource(const QString &name);

    const QImage &picture() const { return m_picture; }
    // Twice the picture's size in pixels, or null.
    const QImage &sharper() const { return m_sharper; }

private:
    QImage m_picture;
    QImage m_sharper;
};

}
