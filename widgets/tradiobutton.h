// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QRadioButton>

namespace widgets {

// A radio button grouped with the others of its parent. OnClick runs whenever
// it becomes checked, by the user or by our own code, and never when it
// already was.
class TRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    TRadioButton(const QString &caption, QWidget *parent);

    // Our own code's assignment. Checking runs OnClick directly, before the
    // assignment returns; assigning the state it already has does nothing.
    void assignChecked(bool checked);

    TNotifyEvent OnClick;
};

}
