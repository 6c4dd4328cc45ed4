// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace widgets {

class TSpinEdit;

// A spin box as assistive technology sees it: its number within its range.
// A value set from there is taken once the request is answered.
class AccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleSpinEdit(TSpinEdit *spin);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TSpinEdit *spin() const;
};

}
