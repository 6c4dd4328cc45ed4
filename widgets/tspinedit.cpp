// SPDX-License-Identifier: GPL-3.0-or-later
#include "tspinedit.h"

#include "tapplication.h"

#include <QSignalBlocker>

namespace widgets {

// Reports changes of the value through OnChange: the user's by way of valueChanged, the program's
// from assignValue.
TSpinEdit::TSpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    connect(this, &QSpinBox::valueChanged, this, [this]() {
        if (OnChange)
            TApplication::instance().runReported([this]() { OnChange(this); });
    });
}

void TSpinEdit::assignValue(int value)
{
    if (value == this->value())
        return;
    {
        // Keeps valueChanged from running OnChange a second time.
        const QSignalBlocker quiet(this);
        setValue(value);
    }
    if (OnChange)
        OnChange(this);
}

}
