// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace pictures {

// What stands between a caption's items, where its lines may break.
inline const QString captionSeparator = QStringLiteral(" · ");

// The strip under a picture that holds its caption: the page's font at
// 100 %, in logical pixels whatever the device, lines broken between the
// caption's items only, each centred, the separator ending a broken line so
// that the text read back from a PDF is the caption.
class CaptionStrip
{
public:
    CaptionStrip(const QString &caption, const QWidget &page, int width);

    int height() const { return m_height; }
    // Along the strip's top edge at y, the page's colour under the text.
    void paint(QPainter &painter, int y) const;

private:
    const QWidget &m_page;
    int m_width;
    QStringList m_lines;
    int m_height = 0;
};

}
