// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QShortcut>

namespace widgets {

// A key combination of a window, taken wherever the focus lies in it, before
// any control sees the key.
class TShortcut : public QShortcut
{
    Q_OBJECT

public:
    TShortcut(const QKeySequence &keys, QWidget *window);

    TNotifyEvent OnExecute;
};

}
