// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblespin.h"

#include "tupdown.h"

namespace widgets {

AccessibleSpin::AccessibleSpin(TUpDown *spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox)
{
}

TUpDown *AccessibleSpin::spin() const
{
    return static_cast<TUpDown *>(widget());
}

void *AccessibleSpin::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleSpin::currentValue() const
{
    return spin()->value();
}

// Stops where a step is refused or changes nothing, so that it always ends.
void AccessibleSpin::setCurrentValue(const QVariant &value)
{
    const int target = value.toInt();
    for (int before = spin()->value(); before != target; before = spin()->value()) {
        spin()->step(target > before ? TUpDownDirection::updUp : TUpDownDirection::updDown);
        if (spin()->value() == before)
            return;
    }
}

QVariant AccessibleSpin::maximumValue() const
{
    return spin()->max();
}

QVariant AccessibleSpin::minimumValue() const
{
    return spin()->min();
}

QVariant AccessibleSpin::minimumStepSize() const
{
    return 1;
}

}
