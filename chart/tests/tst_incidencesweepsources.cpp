// SPDX-License-Identifier: GPL-3.0-or-later
// A lamp's lines and white light swept as a value: one curve for each line
// (white light: 380, 500, 600 and 780 nm), each point where the grating
// equation, worked out here by hand, puts it, and the angles where a line
// has no solution.

#include "chart/incidencesweep.h"

#include <QTest>

#include <cmath>

using chart::IncidenceSweep;
using optics::LightSource;

namespace {

IncidenceSweep sweepOf(LightSource source, const char *lines, std::int32_t order)
{
    // The fields would not parse: a lamp or white light does not read them.
    chart::SweepInputs inputs{lines, {"abc", "", "-"}, optics::Quantity::DiffractionAngle, order};
    inputs.source = source;
    optics::CalcState state;
    return chart::computeIncidenceSweep(inputs, state);
}

}

class TestIncidenceSweepSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mercuryCurves();
    void whiteLightCurves_data();
    void whiteLightCurves();
};

// At 600 lines/mm in the first order, sin β = 0,0006 λ − sin α: at α = 0 the
// lines' angles, and at α = 30° arcsin(0,0006 λ − 0,5).
void TestIncidenceSweepSources::mercuryCurves()
{
    const IncidenceSweep sweep = sweepOf(LightSource::Mercury, "600", 1);
    QVERIFY(!sweep.failure);
    QVERIFY(sweep.curves);
    const struct
    {
        double lambda;
        double atZero;
        double atThirty;
    } expected[] = {{404.656, 14.0515, -14.9044}, {407.783, 14.1623, -14.7932}, {435.833, 15.1591, -13.7980},
                    {546.074, 19.1259, -9.9248},  {576.960, 20.2536, -8.8486},  {579.066, 20.3308, -8.7753}};
    QCOMPARE(sweep.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < sweep.lines.size(); ++i) {
        const chart::LineCurve &curve = sweep.lines[i];
        QCOMPARE(curve.line.nanometres, expected[i].lambda);
        QCOMPARE(curve.points.size(), 91);
        QVERIFY(curve.unsolved.isEmpty());
        QVERIFY2(std::fabs(curve.points[0].y() - expected[i].atZero) < 1e-3, qPrintable(QString::number(curve.points[0].y())));
        QCOMPARE(curve.points[30].x(), 30.0);
        QVERIFY2(std::fabs(curve.points[30].y() - expected[i].atThirty) < 1e-3,
                 qPrintable(QString::number(curve.points[30].y())));
    }
    for (const QList<QPointF> &field : *sweep.curves)
        QVERIFY(field.isEmpty());
}

void TestIncidenceSweepSources::whiteLightCurves_data()
{
    QTest::addColumn<int>("order");
    // For each of 380, 500, 600 and 780 nm, the last angle without a
    // solution, -1 where every angle has one.
    QTest::addColumn<QList<int>>("lastUnsolved");
    // Order 1 at 1200 lines/mm: 0,0012 λ − sin α lies within −1..1 for all.
    QTest::newRow("first order") << 1 << QList<int>{-1, -1, -1, -1};
    // Order 2: 0,0024 λ − sin α ≤ 1 from sin α ≥ 0,2 (α > 11,5°) for 500 nm,
    // 0,44 (α > 26,1°) for 600 nm and 0,872 (α > 60,7°) for 780 nm.
    QTest::newRow("second order") << 2 << QList<int>{-1, 11, 26, 60};
}

void TestIncidenceSweepSources::whiteLightCurves()
{
    QFETCH(int, order);
    QFETCH(QList<int>, lastUnsolved);
    const IncidenceSweep sweep = sweepOf(LightSource::WhiteLight, "1200", order);
    QVERIFY(!sweep.failure);
    const double swept[] = {380, 500, 600, 780};
    QCOMPARE(sweep.lines.size(), std::size(swept));
    for (std::size_t i = 0; i < sweep.lines.size(); ++i) {
        const chart::LineCurve &curve = sweep.lines[i];
        QCOMPARE(curve.line.nanometres, swept[i]);
        const int last = lastUnsolved[qsizetype(i)];
        QList<int> unsolved;
        for (int alpha = 0; alpha <= last; ++alpha)
            unsolved << alpha;
        QCOMPARE(curve.unsolved, unsolved);
        QCOMPARE(curve.points.size(), 91 - unsolved.size());
        const double x = curve.points.front().x();
        const double sinBeta = order * 1200e-6 * swept[i] - std::sin(x * M_PI / 180);
        QVERIFY(std::fabs(curve.points.front().y() - std::asin(sinBeta) * 180 / M_PI) < 1e-3);
    }
}

QTEST_APPLESS_MAIN(TestIncidenceSweepSources)
#include "tst_incidencesweepsources.moc"
