// SPDX-License-Identifier: GPL-3.0-or-later
#include "tradiobutton.h"

#include "tapplication.h"

#include <QSignalBlocker>

namespace widgets {

// Runs OnClick on becoming checked, by two ways: a user's toggle arrives through the toggled
// signal, while assignChecked silences that signal and calls OnClick itself.
TRadioButton::TRadioButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && OnClick)
            TApplication::instance().runReported([this]() { OnClick(this); });
    });
}

void TRadioButton::assignChecked(bool checked)
{
    if (checked == isChecked())
        return;
    {
        // Unblocked, toggled would run OnClick as well, twice for one assignment.
        const QSignalBlocker quiet(this);
        // A group never lets its checked button go by itself.
        setAutoExclusive(checked);
        setChecked(checked);
        setAutoExclusive(true);
    }
    if (checked && OnClick)
        OnClick(this);
}

}
