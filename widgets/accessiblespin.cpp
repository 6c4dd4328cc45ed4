// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblespin.h"

#include "afterreply.h"
#include "tupdown.h"

namespace widgets {

// Gives a spin button the role of a spin box and a value interface that reads number and range
// from the control at each call. Setting a value goes through changeAfterReply(), which queues the
// stepping.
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
    // The value interface is a second base with its own address within the object; the cast
    // adjusts the pointer before it becomes void *.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleSpin::currentValue() const
{
    return spin()->value();
}

// Taken once the request is answered; stops where a step is refused or
// changes nothing, so that it always ends.
void AccessibleSpin::setCurrentValue(const QVariant &value)
{
    // A value that is no number gives 0, which is then the target.
    const int target = value.toInt();
    changeAfterReply(spin(), [target](TUpDown &shown) {
        for (int before = shown.value(); before != target; before = shown.value()) {
            shown.step(target > before ? TUpDownDirection::updUp : TUpDownDirection::updDown);
            if (shown.value() == before)
                return;
        }
    });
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
