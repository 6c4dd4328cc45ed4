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
    void setTop(int top) { move(x(), top); }
    void setLeft(int left) { move(left, y()); }
    QString caption() const { return text(); }
    int top() const { return y(); }
    int left() const { return x(); }
};

}
