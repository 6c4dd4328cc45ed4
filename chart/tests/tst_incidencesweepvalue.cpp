// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep computed as a value, into a state of the test's own: its
// curves, the angles without a solution, and what it left in that state.

#include "chart/incidencesweep.h"

#include <QTest>

#include <cmath>

using chart::IncidenceSweep;

namespace {

QString failureText(const IncidenceSweep &sweep)
{
    try {
        if (sweep.failure)
            std::rethrow_exception(sweep.failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}

class TestIncidenceSweepValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void curvesCoverEveryAngle_data();
    void curvesCoverEveryAngle();
    void fieldThatDoesNotParseLeavesNoCurves_data();
    void fieldThatDoesNotParseLeavesNoCurves();
    void everyPointOnItsOwn_data();
    void everyPointOnItsOwn();
    void zeroOrderDeviationIsZero();
};

void TestIncidenceSweepValue::curvesCoverEveryAngle_data()
{
    QTest::addColumn<bool>("deviation");
    QTest::addColumn<QList<double>>("at90");

    QTest::newRow("deviation") << true << QList<double>{62.61f, 70.12f, 80.79f};
    QTest::newRow("diffraction angle") << false << QList<double>{-27.39f, -19.88f, -9.21f};
}

void TestIncidenceSweepValue::curvesCoverEveryAngle()
{
    QFETCH(bool, deviation);
    QFETCH(QList<double>, at90);

    optics::CalcState state;
    const IncidenceSweep sweep = chart::computeIncidenceSweep({"1200", {"450", "550", "700"}, deviation ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle}, state);

    QVERIFY(!sweep.failure);
    QVERIFY(sweep.curves);
    for (std::size_t i = 0; i < 3; ++i) {
        const QList<QPointF> &curve = (*sweep.curves)[i];
        QCOMPARE(curve.size(), chart::lastIncidence + 1);
        for (int x = 0; x <= chart::lastIncidence; ++x)
            QCOMPARE(curve[x].x(), double(x));
        QVERIFY2(std::fabs(curve.back().y() - at90[qsizetype(i)]) < 0.005, qPrintable(QString::number(curve.back().y())));
        // A point holds the displayed single, widened.
        QCOMPARE(double(float(curve.back().y())), curve.back().y());
    }
    // The state keeps the fields and the red wavelength at 90 degrees.
    QCOMPARE(state.ntraits, 1200);
    QCOMPARE(state.lambdas[1], 550.0f);
    QCOMPARE(state.sinbeta, static_cast<double>(1e-6L * 700 * 1200 - 1.0L));
}

void TestIncidenceSweepValue::fieldThatDoesNotParseLeavesNoCurves_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("message");

    QTest::newRow("line density does not parse") << "4.5" << "550" << "'4.5' n'est pas une valeur entière correcte";
    QTest::newRow("green does not parse") << "1200" << "" << "'' n'est pas une valeur entière correcte";
}

// The failure is kept; the state holds the fields parsed before it.
void TestIncidenceSweepValue::fieldThatDoesNotParseLeavesNoCurves()
{
    QFETCH(QString, lines);
    QFETCH(QString, green);
    QFETCH(QString, message);

    optics::CalcState state;
    state.lambdas[2] = -7;
    state.alpha = -7;
    const IncidenceSweep sweep =
        chart::computeIncidenceSweep({lines.toStdString(), {"450", green.toStdString(), "700"}, optics::Quantity::Deviation}, state);

    QCOMPARE(failureText(sweep), message);
    QVERIFY(!sweep.curves);
    QCOMPARE(state.lambdas[2], -7.0f);
    QCOMPARE(state.alpha, -7.0);
}

void TestIncidenceSweepValue::everyPointOnItsOwn_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("green");
    QTest::addColumn<int>("order");
    // For each wavelength, the first and the last angle with a point; -1
    // for none at all.
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("last");

    // sin β = m × 10⁻⁶ λ N − sin α, for α from 0 to 90: each wavelength has
    // its points where that lies in [−1, 1].
    QTest::newRow("2000 lines/mm: green from 6, red from 24")
        << "2000" << "450" << "550" << 1 << QList<int>{0, 6, 24} << QList<int>{90, 90, 90};
    QTest::newRow("blue of -100 nm up to 61")
        << "1200" << "-100" << "550" << 1 << QList<int>{0, 0, 0} << QList<int>{61, 90, 90};
    QTest::newRow("green of -100 nm up to 61, the others beside it")
        << "1200" << "450" << "-100" << 1 << QList<int>{0, 0, 0} << QList<int>{90, 61, 90};
    QTest::newRow("order -1: up to 27, 19 and 9")
        << "1200" << "450" << "550" << -1 << QList<int>{0, 0, 0} << QList<int>{27, 19, 9};
    QTest::newRow("order 2: from 5, 19 and 43")
        << "1200" << "450" << "550" << 2 << QList<int>{5, 19, 43} << QList<int>{90, 90, 90};
    QTest::newRow("order 3: from 39 and 79, no red at all")
        << "1200" << "450" << "550" << 3 << QList<int>{39, 79, -1} << QList<int>{90, 90, -1};
    QTest::newRow("order 0: every angle") << "1200" << "450" << "550" << 0 << QList<int>{0, 0, 0}
                                          << QList<int>{90, 90, 90};
}

// Each wavelength has a point at every angle where its order exists, the
// others left out and listed; no failure is kept. The state holds what the
// last step stored, red at 90 degrees, with or without a solution.
void TestIncidenceSweepValue::everyPointOnItsOwn()
{
    QFETCH(QString, lines);
    QFETCH(QString, blue);
    QFETCH(QString, green);
    QFETCH(int, order);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);

    optics::CalcState state;
    chart::SweepInputs inputs{lines.toStdString(), {blue.toStdString(), green.toStdString(), "700"}, optics::Quantity::DiffractionAngle};
    inputs.order = order;
    const IncidenceSweep sweep = chart::computeIncidenceSweep(inputs, state);

    QCOMPARE(failureText(sweep), QString());
    QVERIFY(sweep.curves);
    const optics::PerRay<float> lambdas = {blue.toFloat(), green.toFloat(), 700};
    QCOMPARE(sweep.wavelengths, lambdas);
    for (std::size_t i = 0; i < 3; ++i) {
        const qsizetype at = qsizetype(i);
        const QList<QPointF> &curve = (*sweep.curves)[i];
        QList<int> expected;
        QList<int> unsolved;
        for (int x = 0; x <= chart::lastIncidence; ++x)
            (first[at] >= 0 && x >= first[at] && x <= last[at] ? expected : unsolved) << x;
        QList<int> xs;
        for (const QPointF &point : curve) {
            xs << int(point.x());
            const double sinbeta = order * 1e-6 * lambdas[i] * lines.toInt() - std::sin(point.x() * M_PI / 180);
            QVERIFY(std::fabs(point.y() - std::asin(sinbeta) * 180 / M_PI) < 1e-4);
        }
        QCOMPARE(xs, expected);
        QCOMPARE(sweep.unsolved[i], unsolved);
    }
    QCOMPARE(state.sinbeta, static_cast<double>(order * 1e-6L * 700 * lines.toInt() - 1.0L));
}

// In the zero order the deviation is |β + α| with β = −α: zero, which the
// arithmetic gives up to rounding; every point is exactly zero, none −0.
void TestIncidenceSweepValue::zeroOrderDeviationIsZero()
{
    optics::CalcState state;
    chart::SweepInputs inputs{"1200", {"450", "550", "700"}, optics::Quantity::Deviation};
    inputs.order = 0;
    const IncidenceSweep sweep = chart::computeIncidenceSweep(inputs, state);
    QVERIFY(!sweep.failure);
    for (const QList<QPointF> &curve : *sweep.curves) {
        QCOMPARE(curve.size(), chart::lastIncidence + 1);
        for (const QPointF &point : curve)
            QVERIFY2(point.y() == 0 && !std::signbit(point.y()), qPrintable(QString::number(point.y())));
    }
}

QTEST_APPLESS_MAIN(TestIncidenceSweepValue)
#include "tst_incidencesweepvalue.moc"
