// SPDX-License-Identifier: GPL-3.0-or-later
#include "raycases.h"

#include <QTest>

// Holds the expected ray diagrams as a Qt Test data table and gives access to its rows.
// addRayCaseRows belongs in a test's data function; currentRayCase then fetches the running row
// inside the test function itself. A row lists only the rays that exist, and rayEnds and labels
// spread these lists over the three fixed places for blue, green and red. The geometry here is the
// fixed part that the rows' coordinates build on.
const RayGeometry &rayGeometry(bool reflection)
{
    static const RayGeometry reflected{{300, 400}, {{{0, 0}, {0, 0}, {0, 0}}}};
    static const RayGeometry transmitted{{300, 200}, {{{0, 10}, {-20, 10}, {-20, 10}}}};
    return reflection ? reflected : transmitted;
}

RayCase currentRayCase()
{
    // QFETCH looks a column up by the variable's name and checks its type, so both must agree with
    // the addColumn calls.
    QFETCH(bool, reflection);
    QFETCH(QString, alpha);
    QFETCH(QString, blue);
    QFETCH(QString, lines);
    QFETCH(QPoint, incidentStart);
    QFETCH(QList<QPoint>, ends);
    QFETCH(QStringList, deviations);
    QFETCH(QStringList, angles);
    QFETCH(QList<int>, noSolution);
    // Filled by position: the order must be that of the struct's members.
    return {reflection, alpha, blue, lines, incidentStart, ends, deviations, angles, noSolution};
}

std::array<std::optional<QPoint>, 3> RayCase::rayEnds() const
{
    std::array<std::optional<QPoint>, 3> shown;
    auto end = ends.begin();
    for (int i = 0; i < 3; ++i) {
        // The iterator moves only for a wavelength with a solution: two ends A and B with
        // noSolution {0} become nothing, A, B. The ends and the missing wavelengths must add up to
        // three, or this reads past the list.
        if (!noSolution.contains(i))
            shown[std::size_t(i)] = *end++;
    }
    return shown;
}

QStringList RayCase::labels(bool deviation) const
{
    QStringList shown;
    // Both choices are members, so the iterator points into the list itself and not into a
    // temporary copy.
    auto text = (deviation ? deviations : angles).begin();
    for (int i = 0; i < 3; ++i)
        shown.append(noSolution.contains(i) ? QString() : *text++);
    return shown;
}

void addRayCaseRows()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QPoint>("incidentStart");
    QTest::addColumn<QList<QPoint>>("ends");
    QTest::addColumn<QStringList>("deviations");
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<QList<int>>("noSolution");

    const auto row = [](const char *tag, bool reflection, const char *alpha, const char *blue, const char *lines,
                        QPoint start, QList<QPoint> ends, QStringList deviations, QStringList angles,
                        QList<int> noSolution = {}) {
        // Only the ends are counted here; the deviations and angles need the same number of
        // entries.
        Q_ASSERT(ends.size() + noSolution.size() == 3);
        // The values must be streamed in the order in which the columns were added.
        QTest::newRow(tag) << reflection << QString::fromLatin1(alpha) << QString::fromLatin1(blue)
                           << QString::fromLatin1(lines) << start << ends << deviations << angles << noSolution;
    };
    constexpr bool reflection = true;
    constexpr bool transmission = false;
    // At alpha 0 the sine is lines times wavelength over a million: 1200 x 450 gives 0.54, whose
    // angle is 32.68°. Green gives 0.66 and red 0.84.
    const QStringList defaults = {"32,68°", "41,3°", "57,14°"};
    // Rays are 400 long here: blue ends at 300 + 400 x 0.54 = 516 across and 400 - 400 x 0.842 =
    // 63 down.
    row("reflection, defaults", reflection, "0", "450", "1200", {300, 0}, {{516, 63}, {564, 99}, {636, 183}},
        defaults, defaults);
    // The sine of alpha is subtracted: 0.54 - 0.5 = 0.04, or 2.29°. The deviation is that angle
    // plus alpha, 32.29°.
    row("reflection, alpha 30", reflection, "30", "450", "1200", {500, 54}, {{316, 0}, {364, 5}, {436, 24}},
        {"32,29°", "39,21°", "49,88°"}, {"02,29°", "09,21°", "19,88°"});
    // Angles below zero keep two digits before the comma, after the sign.
    row("reflection, alpha 45", reflection, "45", "450", "1200", {583, 117}, {{233, 6}, {281, 0}, {353, 4}},
        {"35,38°", "42,3°", "52,64°"}, {"-09,62°", "-02,7°", "07,64°"});
    row("reflection, alpha 90", reflection, "90", "450", "1200", {700, 400}, {{116, 45}, {164, 24}, {236, 5}},
        {"62,61°", "70,12°", "80,79°"}, {"-27,39°", "-19,88°", "-09,21°"});
    row("reflection, alpha -5", reflection, "-5", "450", "1200", {265, 2}, {{551, 88}, {599, 134}, {671, 250}},
        {"33,84°", "43,34°", "63,0°"}, {"38,84°", "48,34°", "68,0°"});
    // The values of the alpha 30 row again: the space, the plus sign and the leading zero must
    // change nothing.
    row("reflection, spaced and signed alpha", reflection, " +030", "450", "1200", {500, 54},
        {{316, 0}, {364, 5}, {436, 24}}, {"32,29°", "39,21°", "49,88°"}, {"02,29°", "09,21°", "19,88°"});
    // 1000 x 1000 gives a sine of exactly 1, the last with a solution: the ray lies flat at 90°.
    row("reflection, blue at exactly 1", reflection, "0", "1000", "1000", {300, 0}, {{700, 400}, {520, 66}, {580, 114}},
        {"90,0°", "33,37°", "44,43°"}, {"90,0°", "33,37°", "44,43°"});
    // A sine of 1.001 has no angle, so blue drops out while green and red stay as in the row
    // above.
    row("reflection, blue with no solution", reflection, "0", "1001", "1000", {300, 0}, {{520, 66}, {580, 114}},
        {"33,37°", "44,43°"}, {"33,37°", "44,43°"}, {0});
    // The sines are 0.9, 1.1 and 1.4, so only blue remains.
    row("reflection, green and red with no solution", reflection, "0", "450", "2000", {300, 0},
        {{300 + 360, 400 - 174}}, {"64,16°"}, {"64,16°"}, {1, 2});

    // Rays are 200 long and leave downwards: blue ends at 300 - 108 = 192 across and 200 + 168 =
    // 368 down. The angles change sign against reflection, the deviations do not.
    row("transmission, defaults", transmission, "0", "450", "1200", {300, 0}, {{192, 368}, {168, 350}, {132, 309}},
        defaults, {"-32,68°", "-41,3°", "-57,14°"});
    // The incident ray now starts left of the meeting point, at 300 - 200 x 0.5 = 200.
    row("transmission, alpha 30", transmission, "30", "450", "1200", {200, 27}, {{292, 400}, {268, 397}, {232, 388}},
        {"32,29°", "39,21°", "49,88°"}, {"-02,29°", "-09,21°", "-19,88°"});
    row("transmission, alpha 45", transmission, "45", "450", "1200", {159, 59}, {{333, 397}, {309, 400}, {273, 398}},
        {"35,38°", "42,3°", "52,64°"}, {"09,62°", "02,7°", "-07,64°"});
    row("transmission, alpha 90", transmission, "90", "450", "1200", {100, 200}, {{392, 378}, {368, 388}, {332, 397}},
        {"62,61°", "70,12°", "80,79°"}, {"27,39°", "19,88°", "09,21°"});
    row("transmission, alpha -5", transmission, "-5", "450", "1200", {317, 1}, {{175, 356}, {151, 333}, {115, 275}},
        {"33,84°", "43,34°", "63,0°"}, {"-38,84°", "-48,34°", "-68,0°"});
    // The flat ray points left here, to 300 - 200 = 100.
    row("transmission, blue at exactly -1", transmission, "0", "1000", "1000", {300, 0},
        {{100, 200}, {190, 367}, {160, 343}}, {"90,0°", "33,37°", "44,43°"}, {"-90,0°", "-33,37°", "-44,43°"});
    row("transmission, blue with no solution", transmission, "0", "1001", "1000", {300, 0}, {{190, 367}, {160, 343}},
        {"33,37°", "44,43°"}, {"-33,37°", "-44,43°"}, {0});
}
