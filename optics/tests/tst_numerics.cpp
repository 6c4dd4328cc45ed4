// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparenear.h"

#include "optics/errors.h"
#include "optics/numerics.h"

#include <QByteArray>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// Checks the extended-precision numerics: the grating factor, angle conversions, sine, cosine,
// arcsine and rounding to a pixel. Tolerances are multiples of extendedEpsilon or zero, save for
// the grating factor, so a result that had passed through a double would tend to show. A slot
// ending in _data fills a table, and Qt Test runs the slot of the same name once per row, which
// fetches its columns by name.
constexpr long double pi = std::numbers::pi_v<long double>;

// One unit in the last place of an extended value at 1.
constexpr long double extendedEpsilon = std::numeric_limits<long double>::epsilon();

}

class TestNumerics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gratingFactorIsExtended();
    void angleConversions();
    void sineAndCosine_data();
    void sineAndCosine();
    void sineAndCosineOfHugeArguments_data();
    void sineAndCosineOfHugeArguments();
    void arcsineInRange_data();
    void arcsineInRange();
    void arcsineOutOfRange_data();
    void arcsineOutOfRange();
    void roundToPixel_data();
    void roundToPixel();
};

void TestNumerics::gratingFactorIsExtended()
{
    // The product with the exact 1e6 is formed exactly before 1 is taken off,
    // so the excess over 1e-6 survives; the double 1e-6 falls short of 1e-6
    // by about 4.5e-23 instead.
    const long double excess = std::fma(optics::gratingFactor, 1e6L, -1.0L) / 1e6L;
    // A double 1e-6 would miss by over a thousand times the excess itself, so this tells the two
    // precisions apart.
    COMPARE_NEAR(excess, 3.625e-26L, 0.001e-26L);
}

void TestNumerics::angleConversions()
{
    COMPARE_NEAR(optics::degToRad * optics::radToDeg, 1.0L, extendedEpsilon);
    // The tolerance grows with the expected value, as the spacing of floating-point numbers does:
    // 2 * 180 * extendedEpsilon at 180 is the same relative error as 2 * extendedEpsilon at 1.
    COMPARE_NEAR(optics::toRadians(180.0L), pi, 2 * pi * extendedEpsilon);
    COMPARE_NEAR(optics::toDegrees(pi), 180.0L, 2 * 180.0L * extendedEpsilon);
    COMPARE_NEAR(optics::toDegrees(optics::toRadians(30.0L)), 30.0L, 2 * 30.0L * extendedEpsilon);
}

void TestNumerics::sineAndCosine_data()
{
    QTest::addColumn<Extended>("degrees");
    QTest::addColumn<Extended>("sine");
    QTest::addColumn<Extended>("cosine");

    // The expected root is taken in extended precision too; a double root of 3 would be off by
    // more than the four epsilons allowed.
    QTest::newRow("30") << Extended{30} << Extended{0.5L} << std::sqrt(Extended{3}) / 2;
    QTest::newRow("60") << Extended{60} << std::sqrt(Extended{3}) / 2 << Extended{0.5L};
    // The radians are rounded, so the cosine here need not be exactly zero; the absolute tolerance
    // lets a tiny residue pass.
    QTest::newRow("-90") << Extended{-90} << Extended{-1} << Extended{0};
}

void TestNumerics::sineAndCosine()
{
    QFETCH(Extended, degrees);
    QFETCH(Extended, sine);
    QFETCH(Extended, cosine);

    const long double radians = optics::toRadians(degrees);
    COMPARE_NEAR(optics::sine(radians), sine, 4 * extendedEpsilon);
    COMPARE_NEAR(optics::cosine(radians), cosine, 4 * extendedEpsilon);
}

void TestNumerics::sineAndCosineOfHugeArguments_data()
{
    QTest::addColumn<Extended>("radians");

    QTest::newRow("2^63") << Extended{0x1p63L};
    QTest::newRow("-2^63") << Extended{-0x1p63L};
    QTest::newRow("1e30") << Extended{1e30L};
}

void TestNumerics::sineAndCosineOfHugeArguments()
{
    QFETCH(Extended, radians);

    // No angle has a sine and a cosine that are both zero, so the pair stands for a huge argument
    // rather than a computed value. The tolerance is zero as well.
    COMPARE_NEAR(optics::sine(radians), 0.0L, 0.0L);
    COMPARE_NEAR(optics::cosine(radians), 0.0L, 0.0L);
}

void TestNumerics::arcsineInRange_data()
{
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("radians");

    QTest::newRow("0") << Extended{0} << Extended{0};
    QTest::newRow("1/2") << Extended{0.5L} << pi / 6;
    QTest::newRow("-1/2") << Extended{-0.5L} << -pi / 6;
    QTest::newRow("exactly 1") << Extended{1} << pi / 2;
    QTest::newRow("exactly -1") << Extended{-1} << -pi / 2;
    // Near 1 the arcsine is steep: a shortfall d in x lowers the angle by about sqrt(2d). Here d
    // is 2^-53, so the angle lies 2^-26, about 1.5e-8, below pi/2, and rounding x up to 1 would be
    // plain to see.
    QTest::newRow("double just below 1")
        << Extended{std::nextafter(1.0, 0.0)} << Extended{1.57079631189373542538366530378L};
    QTest::newRow("extended just below 1")
        << std::nextafter(1.0L, 0.0L) << Extended{1.5707963264656243652399620683L};
}

void TestNumerics::arcsineInRange()
{
    QFETCH(Extended, x);
    QFETCH(Extended, radians);

    COMPARE_NEAR(optics::arcsine(x), radians, 2 * extendedEpsilon);
}

void TestNumerics::arcsineOutOfRange_data()
{
    QTest::addColumn<Extended>("x");

    QTest::newRow("double just above 1") << Extended{std::nextafter(1.0, 2.0)};
    QTest::newRow("double just below -1") << Extended{std::nextafter(-1.0, -2.0)};
    // Rounded to a double this value is exactly 1, so it is refused only if the range is tested at
    // extended precision.
    QTest::newRow("extended just above 1") << std::nextafter(1.0L, 2.0L);
    QTest::newRow("1.1") << Extended{1.1L};
    QTest::newRow("-2") << Extended{-2};
}

void TestNumerics::arcsineOutOfRange()
{
    QFETCH(Extended, x);

    try {
        // The value is dropped because only the exception matters; should none come, QFAIL records
        // the failure and leaves the slot.
        static_cast<void>(optics::arcsine(x));
        QFAIL("the arcsine succeeded");
    } catch (const optics::InvalidOperation &error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("Opération en virgule flottante incorrecte"));
    }
}

void TestNumerics::roundToPixel_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<std::int32_t>("pixel");

    QTest::newRow("half the drawing width") << Extended{600} / 2 << 300;
    // Ties go to the even neighbour, so adding a half and rounding down would not pass: it takes
    // 300.5 to 301.
    QTest::newRow("299.5 goes up to even") << Extended{299.5L} << 300;
    QTest::newRow("300.5 goes down to even") << Extended{300.5L} << 300;
    QTest::newRow("-0.5 goes to zero") << Extended{-0.5L} << 0;
    QTest::newRow("0.5 goes to zero") << Extended{0.5L} << 0;
    QTest::newRow("2.5 goes to 2") << Extended{2.5L} << 2;
    QTest::newRow("3.5 goes to 4") << Extended{3.5L} << 4;
    QTest::newRow("-2.5 goes to -2") << Extended{-2.5L} << -2;
    QTest::newRow("-3.5 goes to -4") << Extended{-3.5L} << -4;
    QTest::newRow("below a half") << Extended{299.49L} << 299;
    QTest::newRow("above a half") << Extended{-0.51L} << -1;
    // Both lie within an extended step of a half, which a double would erase.
    QTest::newRow("2.5 plus 2^-60") << Extended{2.5L + 0x1p-60L} << 3;
    QTest::newRow("299.5 minus 2^-55") << Extended{299.5L - 0x1p-55L} << 299;
    // Values beyond 32 bits are expected to wrap, not to saturate or throw: 4294967301 less
    // 4294967296 leaves 5.
    QTest::newRow("2^32 + 5 keeps its low bits") << Extended{0x1p32L + 5} << 5;
    // 2^31 has the bit pattern 0x80000000, the lowest int32. It is written as a subtraction
    // because 2147483648 does not fit an int literal.
    QTest::newRow("2^31 keeps its low bits") << Extended{0x1p31L} << std::int32_t{-2147483647 - 1};
    QTest::newRow("-2^32 - 5 keeps its low bits") << Extended{-0x1p32L - 5} << -5;
}

void TestNumerics::roundToPixel()
{
    QFETCH(Extended, value);
    QFETCH(std::int32_t, pixel);

    QCOMPARE(optics::roundToPixel(value), pixel);
}

// No application object is created. The moc output is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_APPLESS_MAIN(TestNumerics)

#include "tst_numerics.moc"
