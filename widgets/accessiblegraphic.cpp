// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblegraphic.h"

#include <QWidget>

namespace widgets {

void describeGraphic(QWidget &control, const QString &description)
{
    if (description == control.accessibleDescription())
        return;
    control.setAccessibleDescription(description);
    QAccessibleEvent changed(&control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

AccessibleGraphic::AccessibleGraphic(QWidget *control)
    : QAccessibleWidget(control, QAccessible::Graphic)
{
}

}
