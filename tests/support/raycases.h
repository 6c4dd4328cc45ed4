// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The ray diagrams that both the computed value and the tabs' controls must
// show, in one table so that the two tests cannot drift apart.

// Where a diagram's rays meet on the default 600 x 400 drawing area, and how
// far each label (blue, green, red) stands from its ray's end.
struct RayGeometry
{
    QPoint meeting;
    std::array<QPoint, 3> labelOffsets;
};
const RayGeometry &rayGeometry(bool reflection);

// Columns "reflection" (bool), "alpha", "blue", "lines" (the fields' texts;
// green and red keep 550 and 700), "incidentStart" (QPoint), "ends"
// (QList<QPoint>: the diffracted rays' ends, blue, green, red, those with a
// solution), the label texts "deviations" and "angles" (QStringList, one for
// each end) and "noSolution" (QList<int>: the wavelengths, 0 blue to 2 red,
// without a solution, whose labels are empty), a row per case.
void addRayCaseRows();

// The row the test function runs now, in the columns' order.
struct RayCase
{
    bool reflection;
    QString alpha;
    QString blue;
    QString lines;
    QPoint incidentStart;
    QList<QPoint> ends;
    QStringList deviations;
    QStringList angles;
    QList<int> noSolution;

    // Blue, green, red: each end, absent where there is no solution.
    std::array<std::optional<QPoint>, 3> rayEnds() const;
    // Blue, green, red: each label's text, empty where there is no solution.
    QStringList labels(bool deviation) const;
};
RayCase currentRayCase();
