// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblespinedit.h"

#include "afterreply.h"
#include "tspinedit.h"

namespace widgets {

// Gives a spin edit the role of a spin box and a value interface that reads number, range and step
// from the control at each call. A value set from outside reaches setValue() in one go, through
// changeAfterReply().
AccessibleSpinEdit::AccessibleSpinEdit(TSpinEdit *spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox)
{
}

TSpinEdit *AccessibleSpinEdit::spin() const
{
    return static_cast<TSpinEdit *>(widget());
}

void *AccessibleSpinEdit::interface_cast(QAccessible::InterfaceType type)
{
    // Cast to the second base first: its address differs from that of the object, and void * would
    // lose the difference.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleSpinEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return spin()->text();
    return QAccessibleWidget::text(t);
}

QVariant AccessibleSpinEdit::currentValue() const
{
    return spin()->value();
}

void AccessibleSpinEdit::setCurrentValue(const QVariant &value)
{
    const int target = value.toInt();
    // The target is captured by value, since this method has returned by the time the change runs.
    changeAfterReply(spin(), [target](TSpinEdit &shown) { shown.setValue(target); });
}

QVariant AccessibleSpinEdit::maximumValue() const
{
    return spin()->maximum();
}

QVariant AccessibleSpinEdit::minimumValue() const
{
    return spin()->minimum();
}

QVariant AccessibleSpinEdit::minimumStepSize() const
{
    return spin()->singleStep();
}

}
