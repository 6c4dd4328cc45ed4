// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace widgets {

class TTabSheet;

// A page of a page control as assistive technology sees it: a page tab named
// by its tab's caption, holding its controls in the page's spoken order.
class AccessiblePage : public QAccessibleWidget
{
public:
    explicit AccessiblePage(TTabSheet *page);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    TTabSheet *page() const;
};

}
