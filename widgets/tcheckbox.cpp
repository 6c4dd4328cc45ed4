// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcheckbox.h"

#include "tapplication.h"

#include <QSignalBlocker>

namespace widgets {

TCheckBox::TCheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this]() {
        if (OnClick)
            TApplication::instance().runReported([this]() { OnClick(this); });
    });
}

void TCheckBox::assignChecked(bool checked)
{
    if (checked == isChecked())
        return;
    {
        // While signals are blocked, the constructor's toggled connection stays silent. OnClick
        // therefore runs once, below, and an exception it throws reaches the caller instead of
        // ending in runReported.
        const QSignalBlocker quiet(this);
        setChecked(checked);
    }
    if (OnClick)
        OnClick(this);
}

}
