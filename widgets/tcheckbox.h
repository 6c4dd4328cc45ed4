// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QCheckBox>

namespace widgets {

// A check box. OnClick follows every change of its state, by the user or by
// our own code.
class TCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    TCheckBox(const QString &caption, QWidget *parent);

    // Our own code's assignment: runs OnClick directly, and only when the
    // state really changes.
    void assignChecked(bool checked);

    TNotifyEvent OnClick;
};

}
