// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace widgets {

class TUpDown;

// A spin button as assistive technology sees it: a spin box holding the
// field's number within the button's range, its two arrows inside it. Setting
// the value steps the field there, one step at a time, as the arrows do, once
// the request is answered.
class AccessibleSpin : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleSpin(TUpDown *spin);

    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TUpDown *spin() const;
};

}
