// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblepage.h"

#include "tpagecontrol.h"

#include <algorithm>

namespace widgets {

// Presents a page as a page tab whose children follow the page's spoken order. The three child
// methods each ask for spokenChildren() anew, so their answers agree only as long as that list
// stays the same between calls.
AccessiblePage::AccessiblePage(TTabSheet *page)
    : QAccessibleWidget(page, QAccessible::PageTab)
{
}

TTabSheet *AccessiblePage::page() const
{
    return static_cast<TTabSheet *>(widget());
}

QString AccessiblePage::text(QAccessible::Text t) const
{
    // An accessible name set on the page wins over the caption.
    if (t == QAccessible::Name && page()->accessibleName().isEmpty())
        return page()->caption();
    return QAccessibleWidget::text(t);
}

int AccessiblePage::childCount() const
{
    return int(page()->spokenChildren().size());
}

QAccessibleInterface *AccessiblePage::child(int index) const
{
    const std::vector<QWidget *> children = page()->spokenChildren();
    // An index out of range, as one kept from a longer list would be, gives null.
    if (index < 0 || std::size_t(index) >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
}

int AccessiblePage::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const std::vector<QWidget *> children = page()->spokenChildren();
    // An interface is matched by the widget it speaks for; one outside the spoken order gives -1.
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : int(found - children.begin());
}

}
