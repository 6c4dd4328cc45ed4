// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QSpinBox>

namespace widgets {

// A whole number in a range, typed or stepped by its arrows and the Up and
// Down keys. OnChange follows every real change of the value, by the user
// or by our own code.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget *parent);

    // Our own code's assignment: runs OnChange directly, and only when the
    // value really changes.
    void assignValue(int value);

    TNotifyEvent OnChange;
};

}
