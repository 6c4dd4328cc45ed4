// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblegraphic.h"

#include "tapplication.h"

#include <QWidget>

namespace widgets {

namespace {

// The description a graphic is to have, kept until it is asked for.
class PendingDescription : public QObject
{
    Q_OBJECT

public:
    explicit PendingDescription(QWidget &control)
        : QObject(&control)
    {
    }

    std::function<QString()> describe;
};

PendingDescription *pendingOf(const QWidget &control)
{
    return control.findChild<PendingDescription *>(QString(), Qt::FindDirectChildrenOnly);
}

// Asked for by assistive technology from Qt's event loop: a failure while
// writing is reported there.
void writePending(QWidget &control)
{
    PendingDescription *pending = pendingOf(control);
    if (!pending || !pending->describe)
        return;
    TApplication::instance().runReported([&control, describe = std::exchange(pending->describe, nullptr)]() {
        control.setAccessibleDescription(describe());
    });
}

}

void describeGraphic(QWidget &control, std::function<QString()> describe)
{
    if (!QAccessible::isActive()) {
        PendingDescription *pending = pendingOf(control);
        if (!pending)
            pending = new PendingDescription(control);
        pending->describe = std::move(describe);
        return;
    }
    // Written now, a description left pending from before would later
    // overwrite it.
    if (PendingDescription *pending = pendingOf(control))
        pending->describe = nullptr;
    const QString description = describe();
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

QString AccessibleGraphic::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Description)
        writePending(*widget());
    return QAccessibleWidget::text(kind);
}

}

#include "accessiblegraphic.moc"
