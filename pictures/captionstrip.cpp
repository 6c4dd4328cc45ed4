// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionstrip.h"

#include "widgets/zoom.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace pictures {

namespace {

constexpr int padding = 6;

// Sized in pixels, the text takes the same room on an image, an SVG and a
// PDF; unshaped, a PDF's text reads back letter for letter.
QFont captionFont(const QWidget &page)
{
    QFont font = widgets::zoom::designFont(&page);
    if (font.pixelSize() <= 0)
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// As many items on each line as fit; an item wider than the strip has a
// line of its own.
QStringList brokenLines(const QString &caption, const QFontMetrics &metrics, int room)
{
    QStringList lines;
    QString line;
    for (const QString &item : caption.split(captionSeparator)) {
        const QString longer = line.isEmpty() ? item : line + captionSeparator + item;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        lines << line + captionSeparator.chopped(1);
        line = item;
    }
    lines << line;
    return lines;
}

}

CaptionStrip::CaptionStrip(const QString &caption, const QWidget &page, int width)
    : m_page(page)
    , m_width(width)
{
    const QFontMetrics metrics(captionFont(page));
    m_lines = brokenLines(caption, metrics, width - 2 * padding);
    m_height = 2 * padding + int(m_lines.size()) * metrics.lineSpacing();
}

void CaptionStrip::paint(QPainter &painter, int y) const
{
    painter.save();
    painter.fillRect(QRect(0, y, m_width, m_height), m_page.palette().color(m_page.backgroundRole()));
    const QFont font = captionFont(m_page);
    painter.setFont(font);
    painter.setPen(m_page.palette().color(QPalette::WindowText));
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    int top = y + padding;
    for (const QString &line : m_lines) {
        painter.drawText(QRect(0, top, m_width, lineSpacing), Qt::AlignHCenter | Qt::AlignTop, line);
        top += lineSpacing;
    }
    painter.restore();
}

}
