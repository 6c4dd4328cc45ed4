// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelcheck.h"

namespace checks {

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("(%1, %2, %3 × %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Checks each label against the area and the labels before it, so of two that overlap the later
// one is reported first.
QString firstMisplaced(const std::vector<LabelShown> &labels, const QRect &area)
{
    std::vector<const LabelShown *> before;
    for (const LabelShown &label : labels) {
        if (label.shown.isEmpty())
            continue;
        if (!area.contains(label.shown))
            return QStringLiteral("%1 at %2 leaves the area").arg(label.name, rectText(label.shown));
        bool computedFree = area.contains(label.computed);
        for (const LabelShown *other : before) {
            if (label.shown.intersects(other->shown))
                return QStringLiteral("%1 at %2 lies over %3 at %4")
                    .arg(label.name, rectText(label.shown), other->name, rectText(other->shown));
            // Compared with where earlier labels are shown, not computed: with one shown at (0, 0,
            // 10 × 10), a label computed at (5, 0, 10 × 10) is not free and may be shown at (10,
            // 0, 10 × 10), since edges that only touch do not intersect.
            computedFree = computedFree && !label.computed.intersects(other->shown);
        }
        if (computedFree && label.shown != label.computed)
            return QStringLiteral("%1 moved from its free place %2 to %3")
                .arg(label.name, rectText(label.computed), rectText(label.shown));
        before.push_back(&label);
    }
    return {};
}

}

QString labelsMisplaced(const std::vector<LabelShown> &labels, const QRect &area)
{
    QString misplaced = firstMisplaced(labels, area);
    if (misplaced.isEmpty())
        return misplaced;
    // Lists every label, since whether a place was free depends on the labels before it.
    for (const LabelShown &label : labels)
        misplaced += QStringLiteral("\n    %1: computed %2, shown %3").arg(label.name, rectText(label.computed), rectText(label.shown));
    return misplaced;
}

}
