// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparenear.h"

#include "optics/errors.h"
#include "optics/grating.h"
#include "optics/numerics.h"

#include <QByteArray>
#include <QTest>

#include <cmath>
#include <cstdint>

namespace {

// Two units in the last place of a single, relative: a displayed quantity is
// one rounding away from its exact value.
constexpr long double singleTolerance = 2.4e-7L;

// sinalpha as the diagrams store it.
double storedSine(double alpha)
{
    return static_cast<double>(optics::sine(optics::toRadians(alpha)));
}

}

class TestGrating : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalIncidence_data();
    void normalIncidence();
    void obliqueIncidence_data();
    void obliqueIncidence();
    void extendedExcessRoundsToOne();
    void outOfRangeSineFails();
    void sweptSineKeepsExtendedPrecision();
    void orderMultipliesTheGratingTerm_data();
    void orderMultipliesTheGratingTerm();
    void propagatesWhereTheArcsineHasASolution();
};

void TestGrating::normalIncidence_data()
{
    QTest::addColumn<float>("lambda");
    QTest::addColumn<std::int32_t>("ntraits");
    QTest::addColumn<double>("sinbeta");
    QTest::addColumn<double>("degrees");

    QTest::newRow("default blue") << 450.0f << 1200 << 0.54 << 32.683638846257944;
    QTest::newRow("default green") << 550.0f << 1200 << 0.66 << 41.299872791705866;
    QTest::newRow("default red") << 700.0f << 1200 << 0.84 << 57.140119621110891;
    QTest::newRow("negative line density") << 450.0f << -1200 << -0.54 << -32.683638846257944;
    QTest::newRow("negative wavelength") << -450.0f << 1200 << -0.54 << -32.683638846257944;
    QTest::newRow("both negative") << -450.0f << -1200 << 0.54 << 32.683638846257944;
}

void TestGrating::normalIncidence()
{
    QFETCH(float, lambda);
    QFETCH(std::int32_t, ntraits);
    QFETCH(double, sinbeta);
    QFETCH(double, degrees);

    const double sinalpha = storedSine(0.0);

    const double reflected = optics::reflectionSinBeta(lambda, ntraits, sinalpha);
    QCOMPARE_EQ(reflected, sinbeta);
    const double reflectedBeta = optics::diffractionAngle(reflected);
    const float reflectedAngle = optics::diffractionAngleDegrees(reflectedBeta);
    COMPARE_NEAR(reflectedAngle, degrees, std::fabs(degrees) * singleTolerance);
    QCOMPARE_EQ(optics::reflectionDeviation(reflectedBeta, 0.0L), std::fabs(reflectedAngle));

    const double transmitted = optics::transmissionSinBeta(lambda, ntraits, sinalpha);
    QCOMPARE_EQ(transmitted, -sinbeta);
    const double transmittedBeta = optics::diffractionAngle(transmitted);
    const float transmittedAngle = optics::diffractionAngleDegrees(transmittedBeta);
    COMPARE_NEAR(transmittedAngle, -degrees, std::fabs(degrees) * singleTolerance);
    QCOMPARE_EQ(optics::transmissionDeviation(transmittedBeta, 0.0), std::fabs(transmittedAngle));
}

void TestGrating::obliqueIncidence_data()
{
    QTest::addColumn<float>("lambda");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("sinbeta");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("deviation");

    QTest::newRow("blue at 30") << 450.0f << 30.0 << 0.04 << 2.2924427759558869
                                << 32.292442775955887;
    QTest::newRow("blue at 60") << 450.0f << 60.0 << -0.32602540378443865 << -19.027710337929854
                                << 40.972289662070146;
    QTest::newRow("green at 30") << 550.0f << 30.0 << 0.16 << 9.2068962213459005
                                 << 39.206896221345901;
    // The sine is that of 40 degrees, while the deviation takes the full 400.
    QTest::newRow("blue at 400") << 450.0f << 400.0 << -0.10278760968653933 << -5.8997161946275148
                                 << 394.10028380537249;
    QTest::newRow("green at 400") << 550.0f << 400.0 << 0.017212390313460674 << 0.98624602297152884
                                  << 400.98624602297153;
}

void TestGrating::obliqueIncidence()
{
    QFETCH(float, lambda);
    QFETCH(double, alpha);
    QFETCH(double, sinbeta);
    QFETCH(double, degrees);
    QFETCH(double, deviation);

    const double sinalpha = storedSine(alpha);

    const double reflected = optics::reflectionSinBeta(lambda, 1200, sinalpha);
    COMPARE_NEAR(reflected, sinbeta, 1e-15L);
    const double reflectedBeta = optics::diffractionAngle(reflected);
    COMPARE_NEAR(optics::diffractionAngleDegrees(reflectedBeta), degrees,
                 std::fabs(degrees) * singleTolerance);
    COMPARE_NEAR(optics::reflectionDeviation(reflectedBeta, alpha), deviation,
                 deviation * singleTolerance);

    // The same inputs give exactly the negated right-hand side, so the angle
    // changes sign and the deviation, now alpha minus the angle, stays.
    const double transmitted = optics::transmissionSinBeta(lambda, 1200, sinalpha);
    QCOMPARE_EQ(transmitted, -reflected);
    const double transmittedBeta = optics::diffractionAngle(transmitted);
    COMPARE_NEAR(optics::diffractionAngleDegrees(transmittedBeta), -degrees,
                 std::fabs(degrees) * singleTolerance);
    COMPARE_NEAR(optics::transmissionDeviation(transmittedBeta, alpha), deviation,
                 deviation * singleTolerance);
}

void TestGrating::extendedExcessRoundsToOne()
{
    // 500 nm at 2000 lines/mm: the extended right-hand side is 1 + 2^-63, out
    // of the arcsine's range, and only the store into a double brings it to 1.
    const long double extended = optics::gratingFactor * 500.0L * 2000.0L;
    QVERIFY(extended > 1.0L);
    QVERIFY_THROWS_EXCEPTION(optics::InvalidOperation, optics::arcsine(extended));

    const double reflected = optics::reflectionSinBeta(500.0f, 2000, storedSine(0.0));
    QCOMPARE_EQ(reflected, 1.0);
    const double reflectedBeta = optics::diffractionAngle(reflected);
    QCOMPARE_EQ(optics::diffractionAngleDegrees(reflectedBeta), 90.0f);
    QCOMPARE_EQ(optics::reflectionDeviation(reflectedBeta, 0.0L), 90.0f);

    const double transmitted = optics::transmissionSinBeta(500.0f, 2000, storedSine(0.0));
    QCOMPARE_EQ(transmitted, -1.0);
    const double transmittedBeta = optics::diffractionAngle(transmitted);
    QCOMPARE_EQ(optics::diffractionAngleDegrees(transmittedBeta), -90.0f);
    QCOMPARE_EQ(optics::transmissionDeviation(transmittedBeta, 0.0), 90.0f);
}

void TestGrating::outOfRangeSineFails()
{
    // 2000 lines/mm at normal incidence: blue still diffracts, green cannot.
    const double blue = optics::reflectionSinBeta(450.0f, 2000, storedSine(0.0));
    COMPARE_NEAR(blue, 0.9L, 1e-15L);
    COMPARE_NEAR(optics::diffractionAngleDegrees(optics::diffractionAngle(blue)),
                 64.158067236832871L, 64.158067236832871L * singleTolerance);

    const double green = optics::reflectionSinBeta(550.0f, 2000, storedSine(0.0));
    COMPARE_NEAR(green, 1.1L, 1e-15L);
    try {
        optics::diffractionAngle(green);
        QFAIL("the arcsine of 1.1 succeeded");
    } catch (const optics::InvalidOperation &error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("Opération en virgule flottante incorrecte"));
    }
}

void TestGrating::sweptSineKeepsExtendedPrecision()
{
    // The chart hands over the sine of the swept angle unrounded. With a first
    // term of 1/2, an excess of 2^-55 over 1/2 vanishes if the sine is first
    // narrowed to a double, and is the whole result if it is not.
    const long double sine = 0.5L + 0x1p-55L;
    QVERIFY(static_cast<double>(sine) == 0.5);
    COMPARE_NEAR(optics::reflectionSinBeta(500.0f, 1000, sine), -0x1p-55L, 1e-18L);
}

void TestGrating::orderMultipliesTheGratingTerm_data()
{
    QTest::addColumn<int>("order");
    for (const int order : {-9, -2, -1, 0, 1, 2, 3, 9})
        QTest::addRow("order %d", order) << order;
}

// m times the extended first-order term, then sin(alpha), rounded once; the
// first order is the first-order equation to the bit, at every input.
void TestGrating::orderMultipliesTheGratingTerm()
{
    QFETCH(int, order);
    for (const float lambda : {450.0f, 551.5f, 700.0f}) {
        for (const std::int32_t lines : {0, 1200, 1777}) {
            for (const double alpha : {0.0, 30.0, -47.0}) {
                const long double sine = storedSine(alpha);
                const long double term = 1e-6L * lambda * lines;
                const long double reflected = order == 1 ? term : term * order;
                QCOMPARE(optics::reflectionSinBeta(lambda, lines, sine, order),
                         static_cast<double>(reflected - sine));
                const long double transmitted = order == 1 ? -(lambda * 1e-6L) * lines : -(lambda * 1e-6L) * lines * order;
                QCOMPARE(optics::transmissionSinBeta(lambda, lines, sine, order),
                         static_cast<double>(transmitted + sine));
                if (order == 1) {
                    QCOMPARE(optics::sinBeta(optics::GratingForm::Reflection, lambda, lines, sine, order),
                             optics::reflectionSinBeta(lambda, lines, sine));
                }
            }
        }
    }
}

// No order is drawn that the arcsine would refuse, and none left out that it
// would solve, up to the last representable sine either side of 1.
void TestGrating::propagatesWhereTheArcsineHasASolution()
{
    for (const double sinbeta : {-1.0, 1.0, std::nextafter(1.0, 2.0), std::nextafter(-1.0, -2.0),
                                 std::nextafter(1.0, 0.0), 0.0, 1.08}) {
        bool solved = true;
        try {
            optics::diffractionAngle(sinbeta);
        } catch (const optics::InvalidOperation &) {
            solved = false;
        }
        QCOMPARE(optics::propagates(sinbeta), solved);
    }
}

QTEST_APPLESS_MAIN(TestGrating)

#include "tst_grating.moc"
