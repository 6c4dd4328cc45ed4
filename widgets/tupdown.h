// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QWidget>

class QToolButton;

namespace widgets {

class TEdit;

// A spin button attached to an edit field: an up arrow above a down arrow,
// repeating while held, also worked by the field's Up and Down keys. It steps
// by one and stops at the ends of its range. Each step request goes to
// OnChangingEx before the step; the new position is then written into the
// field as decimal text.
class TUpDown : public QWidget
{
    Q_OBJECT

public:
    explicit TUpDown(QWidget *parent);

    void setAssociate(TEdit *field);
    void setRange(int min, int max);
    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    // The number a step starts from: the field's whole number, kept to the
    // range, or else the position of the last step.
    int value() const;

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    // The field holds what the user set (a set-up opened): the spin's first
    // showing leaves it as it is.
    void keepFieldWhenShown() { m_attached = true; }

    // One step request, from an arrow or an arrow key: an entry from Qt.
    void step(TUpDownDirection direction);

    TUDChangingEventEx OnChangingEx;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void writePosition(bool asChange);

    TEdit *m_associate = nullptr;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    bool m_attached = false;
};

}
