// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace widgets {

// A control that shows a picture (a drawing, the chart, a shape), as
// assistive technology sees it: one graphic, its accessible name and
// description, and nothing inside it.
// Sets a graphic's description and announces the change, which Qt does not
// do by itself: a screen reader following the graphic hears the new text.
void describeGraphic(QWidget &control, const QString &description);

class AccessibleGraphic : public QAccessibleWidget
{
public:
    explicit AccessibleGraphic(QWidget *control);

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

}
