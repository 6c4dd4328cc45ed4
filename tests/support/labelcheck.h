// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace checks {

// One label of a diagram, in page points at zoom 1: where the diagram's
// computation puts it and where it is shown, each with the size of its
// text. A label with no text has empty rectangles.
struct LabelShown
{
    QString name;
    QRect computed;
    QRect shown;
};

// The labels in the order they are placed. Every label with a text lies
// wholly inside the area and over no other; one whose computed place is
// inside the area and over no label shown before it is shown there. Empty
// when that holds, else the first label that breaks it.
QString labelsMisplaced(const std::vector<LabelShown> &labels, const QRect &area);

}
