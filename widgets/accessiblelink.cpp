// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblelink.h"

#include "timage.h"

#include <QAccessibleWidget>

namespace widgets {

namespace {

// Presents an image as a link: it adds the linked state and a press action to what
// QAccessibleWidget reports, and turns that press into a click on the image. Other actions go to
// the base class. The class is local to this file, so accessibleLink() is the way to get one.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(TImage *image)
        : QAccessibleWidget(image, QAccessible::Link)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State linkState = QAccessibleWidget::state();
        linkState.linked = true;
        return linkState;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<TImage *>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

}

QAccessibleInterface *accessibleLink(TImage *image)
{
    return new AccessibleLink(image);
}

}
