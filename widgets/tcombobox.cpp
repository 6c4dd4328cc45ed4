// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcombobox.h"

#include "tapplication.h"

#include <QSignalBlocker>

namespace widgets {

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this]() {
        if (OnChange)
            TApplication::instance().runReported([this]() { OnChange(this); });
    });
}

void TComboBox::assignIndex(int index)
{
    if (index == currentIndex())
        return;
    {
        // Without the blocker OnChange would run twice: through the constructor's connection,
        // where runReported catches exceptions, and directly below, where they pass on to the
        // caller.
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    if (OnChange)
        OnChange(this);
}

}
