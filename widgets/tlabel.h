// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace widgets {

// A label that sizes itself to its text and paints its parent's colour
// behind it.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(const QString &caption, QWidget *parent);

    void setCaption(const QString &caption);
    // Assistive technology hears the label as this prefix followed by its
    // caption, as shown; with no prefix, as its caption alone.
    void setSpokenPrefix(const QString &prefix);
    void setTop(int top) { move(x(), top); }
    void setLeft(int left) { move(left, y()); }
    QString caption() const { return text(); }
    int top() const { return y(); }
    int left() const { return x(); }

private:
    void nameAfterCaption();

    QString m_spokenPrefix;
};

}
