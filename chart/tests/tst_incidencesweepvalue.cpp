// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep computed as a value, into a state of the test's own: its
// curves, how far they went, and what it left in that state.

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
    void stopsAtTheFailure_data();
    void stopsAtTheFailure();
    void followsTheOrder_data();
    void followsTheOrder();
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
    const IncidenceSweep sweep = chart::computeIncidenceSweep({"1200", {"450", "550", "700"}, deviation}, state);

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
    QCOMPARE(state.lambdav, 550.0f);
    QCOMPARE(state.sinbeta, static_cast<double>(1e-6L * 700 * 1200 - 1.0L));
}

void TestIncidenceSweepValue::stopsAtTheFailure_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("green");
    QTest::addColumn<bool>("curves");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QString>("message");

    const QString noSolution = QStringLiteral("Opération en virgule flottante incorrecte");
    QTest::newRow("line density does not parse")
        << "4.5" << "450" << "550" << false << QList<int>{} << "'4.5' n'est pas une valeur entière correcte";
    QTest::newRow("green does not parse")
        << "1200" << "450" << "" << false << QList<int>{} << "'' n'est pas une valeur entière correcte";
    QTest::newRow("no solution for green at 0")
        << "2000" << "450" << "550" << true << QList<int>{1, 0, 0} << noSolution;
    QTest::newRow("no solution for blue from 62")
        << "1200" << "-100" << "550" << true << QList<int>{62, 62, 62} << noSolution;
    QTest::newRow("no solution for green from 62")
        << "1200" << "450" << "-100" << true << QList<int>{63, 62, 62} << noSolution;
}

// The value holds the points computed before the failure and the failure
// itself; the state holds what the rules store up to that step.
void TestIncidenceSweepValue::stopsAtTheFailure()
{
    QFETCH(QString, lines);
    QFETCH(QString, blue);
    QFETCH(QString, green);
    QFETCH(bool, curves);
    QFETCH(QList<int>, lengths);
    QFETCH(QString, message);

    optics::CalcState state;
    state.lambdar = -7;
    state.alpha = -7;
    const IncidenceSweep sweep =
        chart::computeIncidenceSweep({lines.toStdString(), {blue.toStdString(), green.toStdString(), "700"}, true}, state);

    QCOMPARE(failureText(sweep), message);
    QCOMPARE(sweep.curves.has_value(), curves);
    QCOMPARE(state.lambdar, curves ? 700.0f : -7.0f);
    QCOMPARE(state.alpha, -7.0);
    if (!curves)
        return;
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE((*sweep.curves)[i].size(), lengths[qsizetype(i)]);
    const bool greenFailed = lengths[0] > lengths[1];
    const int failedAt = lengths[1];
    const long double sinIncidence = std::sin(static_cast<long double>(failedAt) * M_PIl / 180);
    QVERIFY(std::fabs(state.sinbeta - static_cast<double>(1e-6L * (greenFailed ? green : blue).toInt() *
                                                              lines.toInt() - sinIncidence)) < 1e-15);
}

void TestIncidenceSweepValue::followsTheOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("lengths");
    // Order -1: sin(beta) = -1e-6 lambda N - sin(alpha) leaves -1 first for
    // red, at 10 degrees, after blue and green there.
    QTest::newRow("order -1, red ends it at 10 degrees") << -1 << QList<int>{11, 11, 10};
    // Order 2: 2 x 450 x 1200 x 1e-6 = 1.08 at 0 degrees already.
    QTest::newRow("order 2, no blue point at all") << 2 << QList<int>{0, 0, 0};
    QTest::newRow("order 0, every angle") << 0 << QList<int>{91, 91, 91};
}

// The sweep in another order, as far as its points have a solution; in the
// zero order the diffraction angle is the mirror's, -alpha.
void TestIncidenceSweepValue::followsTheOrder()
{
    QFETCH(int, order);
    QFETCH(QList<int>, lengths);

    optics::CalcState state;
    chart::SweepInputs inputs{"1200", {"450", "550", "700"}, false};
    inputs.order = order;
    const IncidenceSweep sweep = chart::computeIncidenceSweep(inputs, state);
    QCOMPARE(failureText(sweep), lengths[2] < 91 ? QStringLiteral("Opération en virgule flottante incorrecte")
                                                 : QString());
    for (std::size_t i = 0; i < 3; ++i) {
        const QList<QPointF> &curve = (*sweep.curves)[i];
        QCOMPARE(curve.size(), lengths[qsizetype(i)]);
        for (const QPointF &point : curve) {
            const double sinbeta = order * 1e-6 * std::array{450, 550, 700}[i] * 1200 - std::sin(point.x() * M_PI / 180);
            QVERIFY(std::fabs(point.y() - std::asin(sinbeta) * 180 / M_PI) < 1e-4);
        }
    }
}

QTEST_APPLESS_MAIN(TestIncidenceSweepValue)
#include "tst_incidencesweepvalue.moc"
