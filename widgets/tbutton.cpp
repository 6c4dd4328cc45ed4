// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbutton.h"

#include "tapplication.h"

namespace widgets {

// Passes Qt's clicked signal on to OnClick, tested at each click, so a handler can be set after
// construction.
TButton::TButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    connect(this, &QAbstractButton::clicked, this, [this]() {
        if (OnClick)
            TApplication::instance().runReported([this]() { OnClick(this); });
    });
}

}
