// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QComboBox>

namespace widgets {

// A choice among fixed entries. OnChange follows every real change of the
// chosen entry, by the user or by our own code.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBox(QWidget *parent);

    // Our own code's assignment: runs OnChange directly, and only when the
    // entry really changes.
    void assignIndex(int index);

    TNotifyEvent OnChange;
};

}
