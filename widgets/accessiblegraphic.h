// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace widgets {

// Gives a graphic a new description. While assistive technology listens,
// the description is written at once and its change announced, which Qt
// does not do by itself, so that a screen reader following the graphic
// hears the new text. Otherwise it is written only when first asked for: a
// recompute need not spell out what nobody reads.
void describeGraphic(QWidget &control, std::function<QString()> describe);

// A control that shows a picture (a drawing, the chart, a shape), as
// assistive technology sees it: one graphic, its accessible name and
// description, and nothing inside it.
class AccessibleGraphic : public QAccessibleWidget
{
public:
    explicit AccessibleGraphic(QWidget *control);

    QString text(QAccessible::Text kind) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

}
