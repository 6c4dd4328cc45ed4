// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QLabel>

#include <optional>

namespace widgets {

// A label that sizes itself to its text and paints its parent's colour
// behind it.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(const QString &caption, QWidget *parent);

    void setCaption(const QString &caption);
    // The text's colour. The label keeps the one it was given, so that giving
    // it again costs nothing: reading a widget's palette sets its colour
    // group, and a new palette repaints it.
    void setFontColour(TColor colour);
    // Assistive technology hears the label as this prefix followed by its
    // caption, as shown; with no prefix, as its caption alone.
    void setSpokenPrefix(const QString &prefix);
    // Positions at zoom 1, whatever the page's zoom.
    void setTop(int top);
    void setLeft(int left);
    QString caption() const { return text(); }
    // The room, in zoom-1 units, the label takes with that caption at zoom 1
    // and at the page's zoom.
    QSize designSizeFor(const QString &caption) const;
    // The size a label of that font takes with that caption.
    static QSize sizeFor(const QFont &font, const QString &caption);
    // The room, in zoom-1 units, a label of that design font takes with that
    // caption, at zoom 1 and at the factor.
    static QSize designSizeFor(const QFont &designFont, qreal factor, const QString &caption);
    int top() const;
    int left() const;

    // Told by the page's zoom, so that a move asks nothing of the window.
    void setZoom(qreal factor) { m_zoom = factor; }

private:
    void nameAfterCaption();
    void moveTo(QPoint design);
    void fitCaption();

    QString m_spokenPrefix;
    qreal m_zoom = 1;
    std::optional<TColor> m_fontColour;
};

}
