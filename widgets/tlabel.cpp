// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include "zoom.h"

#include <QAccessible>
#include <QHash>
#include <QPalette>

#include <cmath>

namespace widgets {

namespace {

// Every recompute measures each label for its caption, mostly unchanged,
// and measuring a text is most of the cost of placing it: the sizes are
// kept per font and caption. A drag brings new captions at every step, so
// the store is emptied now and then rather than left to grow.
struct MeasuredText
{
    QFont font;
    QString caption;

    bool operator==(const MeasuredText &other) const = default;
};

size_t qHash(const MeasuredText &text, size_t seed = 0) noexcept
{
    return qHashMulti(seed, text.font, text.caption);
}

constexpr qsizetype measuredKept = 2048;

}

TLabel::TLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    fitCaption();
    nameAfterCaption();
}

void TLabel::setFontColour(TColor colour)
{
    if (m_fontColour == colour)
        return;
    m_fontColour = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(shown);
}

void TLabel::setSpokenPrefix(const QString &prefix)
{
    m_spokenPrefix = prefix;
    nameAfterCaption();
}

// Qt announces no change of an accessible name by itself.
void TLabel::nameAfterCaption()
{
    if (m_spokenPrefix.isEmpty())
        return;
    const QString name = m_spokenPrefix + text();
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TLabel::setTop(int top)
{
    if (m_zoom == 1)
        move(x(), top);
    else
        moveTo(QPoint(left(), top));
}

void TLabel::setLeft(int left)
{
    if (m_zoom == 1)
        move(left, y());
    else
        moveTo(QPoint(left, top()));
}

// Zoomed, the label keeps the size of its text at its zoomed font.
void TLabel::moveTo(QPoint design)
{
    zoom::setDesignGeometry(this, QRect(design, zoom::designGeometry(this).size()));
    fitCaption();
}

// Measured as QLabel measures itself, but from the sizes kept, which the
// placing of the labels has most often just measured.
void TLabel::fitCaption()
{
    resize(sizeFor(font(), text()));
}

// As QLabel measures a plain text with no margin, indent or frame: its
// bounding box, left-aligned, in a field too large to wrap it.
QSize TLabel::sizeFor(const QFont &font, const QString &caption)
{
    static QHash<MeasuredText, QSize> measured;
    MeasuredText text{font, caption};
    if (const auto known = measured.constFind(text); known != measured.cend())
        return *known;
    if (measured.size() >= measuredKept)
        measured.clear();
    const QSize size = QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, caption).size();
    measured.insert(std::move(text), size);
    return size;
}

QSize TLabel::designSizeFor(const QString &caption) const
{
    return designSizeFor(zoom::designFont(this), zoom::factorOf(this), caption);
}

QSize TLabel::designSizeFor(const QFont &designFont, qreal factor, const QString &caption)
{
    const QSize design = sizeFor(designFont, caption);
    if (factor == 1)
        return design;
    // Hinted glyphs do not grow in step with the font: zoomed, a text may
    // take more than its zoom-1 size times the factor, and a label placed
    // by its zoom-1 size alone would then leave the drawing or cover another.
    const QSize zoomed = sizeFor(zoom::scaled(designFont, factor), caption);
    return design.expandedTo(QSize(int(std::ceil(zoomed.width() / factor)), int(std::ceil(zoomed.height() / factor))));
}

int TLabel::top() const
{
    return m_zoom == 1 ? y() : zoom::designGeometry(this).top();
}

int TLabel::left() const
{
    return m_zoom == 1 ? x() : zoom::designGeometry(this).left();
}

}
