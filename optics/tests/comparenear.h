// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QTest>

#include <cmath>
#include <cstdio>

// Extended values travel through the data tables under this name.
using Extended = long double;
Q_DECLARE_METATYPE(Extended)

namespace testsupport {

inline bool isNear(long double actual, long double expected, long double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

inline QByteArray describeNear(long double actual, long double expected, long double tolerance)
{
    char text[160];
    std::snprintf(text, sizeof text, "actual %.21Lg, expected %.21Lg within %.3Lg", actual,
                  expected, tolerance);
    return QByteArray(text);
}

}

// Passes when actual lies within tolerance of expected; the message shows
// both values to the last digit of extended precision.
#define COMPARE_NEAR(actual, expected, tolerance)                                      \
    do {                                                                               \
        const long double actualValue = (actual);                                      \
        const long double expectedValue = (expected);                                  \
        const long double toleranceValue = (tolerance);                                \
        QVERIFY2(testsupport::isNear(actualValue, expectedValue, toleranceValue),      \
                 testsupport::describeNear(actualValue, expectedValue, toleranceValue) \
                     .constData());                                                    \
    } while (false)
