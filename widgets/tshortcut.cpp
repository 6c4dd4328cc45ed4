// SPDX-License-Identifier: GPL-3.0-or-later
#include "tshortcut.h"

#include "tapplication.h"

#include <QWidget>

namespace widgets {

// Passes each activation to OnExecute, looked up at that moment, so it may be set after
// construction.
TShortcut::TShortcut(const QKeySequence &keys, QWidget *window)
    : QShortcut(keys, window)
{
    connect(this, &QShortcut::activated, this, [this]() {
        if (OnExecute)
            TApplication::instance().runReported([this]() { OnExecute(this); });
    });
}

}
