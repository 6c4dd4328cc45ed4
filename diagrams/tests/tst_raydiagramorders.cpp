// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram in any order: where its rays go against the grating equation
// worked out here, the zero order as the mirror and the straight-through
// ray, and every order that leaves the grating drawn at once.

#include "diagrams/raydiagram.h"

#include <QTest>

#include <cmath>
#include <set>

using diagrams::RayDiagram;
using diagrams::RayDiagramInputs;

namespace {

constexpr QPoint reflectionMeeting(300, 400);
constexpr QPoint transmissionMeeting(300, 200);
constexpr std::array<float, 3> defaultWavelengths = {450, 550, 700};

RayDiagramInputs inputs(const char *lines, const char *alpha, int order)
{
    RayDiagramInputs given{lines, {"450", "550", "700"}, alpha, optics::Quantity::Deviation, ",", QSize(600, 400), 300};
    given.order = order;
    return given;
}

RayDiagram computed(bool reflection, const RayDiagramInputs &given)
{
    optics::CalcState state;
    return computeRayDiagram(reflection ? diagrams::reflection : diagrams::transmission, given, state);
}

// sin(beta) of the equation, in double: enough to place a pixel away from
// a half.
double sinBetaOf(bool reflection, int order, double lambda, int lines, int alpha)
{
    const double grating = order * lambda * lines * 1e-6;
    const double sinAlpha = std::sin(alpha * M_PI / 180);
    return reflection ? grating - sinAlpha : sinAlpha - grating;
}

QPoint endOf(bool reflection, double sinbeta)
{
    const double beta = std::asin(sinbeta);
    return reflection ? QPoint(int(std::lround(400 * std::sin(beta) + 300)), int(std::lround(400 - 400 * std::cos(beta))))
                      : QPoint(int(std::lround(200 * std::sin(beta) + 300)), int(std::lround(200 + 200 * std::cos(beta))));
}

}

class TestRayDiagramOrders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planeMirrorReflectsLikeAMirror();
    void drawnAnglesSatisfyTheEquation();
    void inAnyOrder_data();
    void inAnyOrder();
    void zeroOrderIsTheMirrorAndTheStraightRay_data();
    void zeroOrderIsTheMirrorAndTheStraightRay();
    void allOrdersAreThoseThatLeaveTheGrating_data();
    void allOrdersAreThoseThatLeaveTheGrating();
    void workingsKeepTheComputedNumbers();
};

// A line density of 0 is a plain mirror: every ray ends where the mirror
// image of the incident ray ends, on the other side of the normal.
void TestRayDiagramOrders::planeMirrorReflectsLikeAMirror()
{
    for (int alpha = -90; alpha <= 90; ++alpha) {
        const RayDiagram diagram = computed(true, inputs("0", qPrintable(QString::number(alpha)), 1));
        QVERIFY(!diagram.failure);
        const QPoint start = diagram.incident->from;
        QCOMPARE(start.x() > 300, alpha > 0);
        const QPoint mirror(2 * 300 - start.x(), start.y());
        for (const auto &ray : diagram.diffracted)
            QCOMPARE(ray.value().to, mirror);
    }
}

// Read back from the pixels, sin(alpha) + sin(beta) = 1e-6 lambda N for every
// ray at 1200 lines/mm and 30 degrees, within the rounding of two ends.
void TestRayDiagramOrders::drawnAnglesSatisfyTheEquation()
{
    const RayDiagram diagram = computed(true, inputs("1200", "30", 1));
    QCOMPARE(diagram.incident->from, QPoint(500, 54));
    const double sinAlpha = (diagram.incident->from.x() - 300) / 400.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double sinBeta = (diagram.diffracted[i].value().to.x() - 300) / 400.0;
        const double expected = 1e-6 * defaultWavelengths[i] * 1200;
        QVERIFY2(std::fabs(sinAlpha + sinBeta - expected) <= 1.0 / 400,
                 qPrintable(QStringLiteral("ray %1: %2 + %3").arg(i).arg(sinAlpha).arg(sinBeta)));
    }
}

void TestRayDiagramOrders::inAnyOrder_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QPoint>("incidentStart");
    QTest::addColumn<QStringList>("deviations");
    QTest::addColumn<QStringList>("angles");

    const auto row = [](const char *tag, bool reflection, int order, const char *alpha, const char *lines, QPoint start,
                        QStringList deviations, QStringList angles) {
        QTest::newRow(tag) << reflection << order << QString::fromLatin1(alpha) << QString::fromLatin1(lines) << start
                           << deviations << angles;
    };
    // Labels as the first order writes them, worked out from sin(beta).
    row("reflection, m -1", true, -1, "0", "1200", {300, 0}, {"32,68°", "41,3°", "57,14°"},
        {"-32,68°", "-41,3°", "-57,14°"});
    row("reflection, m -2 at 30 degrees", true, -2, "30", "300", {500, 54}, {"20,35°", "26,1°", "36,93°"},
        {"-50,35°", "-56,1°", "-66,93°"});
    row("reflection, m 0", true, 0, "30", "1200", {500, 54}, {"00,0°", "00,0°", "00,0°"}, {"-30,0°", "-30,0°", "-30,0°"});
    row("reflection, m 2 as m 1 at twice the lines", true, 2, "30", "600", {500, 54}, {"32,29°", "39,21°", "49,88°"},
        {"02,29°", "09,21°", "19,88°"});
    row("reflection, m 3, red has no solution", true, 3, "0", "600", {300, 0}, {"54,1°", "81,89°"}, {"54,1°", "81,89°"});
    row("reflection, m 2, blue has no solution", true, 2, "0", "1200", {300, 0}, {}, {});
    row("transmission, m -1", false, -1, "0", "1200", {300, 0}, {"32,68°", "41,3°", "57,14°"},
        {"32,68°", "41,3°", "57,14°"});
    row("transmission, m -2 at 30 degrees", false, -2, "30", "300", {200, 27}, {"20,35°", "26,1°", "36,93°"},
        {"50,35°", "56,1°", "66,93°"});
    row("transmission, m 0", false, 0, "30", "1200", {200, 27}, {"00,0°", "00,0°", "00,0°"}, {"30,0°", "30,0°", "30,0°"});
    row("transmission, m 2 as m 1 at twice the lines", false, 2, "30", "600", {200, 27},
        {"32,29°", "39,21°", "49,88°"}, {"-02,29°", "-09,21°", "-19,88°"});
    row("transmission, m 3, red has no solution", false, 3, "0", "600", {300, 0}, {"54,1°", "81,89°"},
        {"-54,1°", "-81,89°"});
    row("transmission, m 2, blue has no solution", false, 2, "0", "1200", {300, 0}, {}, {});
}

// Ray ends from sin(beta) of the equation in order m, the labels as above;
// a wavelength with no solution has no ray and the failure is kept. In the
// zero order the three rays are one, blue's.
void TestRayDiagramOrders::inAnyOrder()
{
    QFETCH(bool, reflection);
    QFETCH(int, order);
    QFETCH(QString, alpha);
    QFETCH(QString, lines);
    QFETCH(QPoint, incidentStart);
    QFETCH(QStringList, deviations);
    QFETCH(QStringList, angles);

    const qsizetype drawn = order == 0 ? 1 : deviations.size();
    for (const bool deviation : {true, false}) {
        RayDiagramInputs given = inputs(qPrintable(lines), qPrintable(alpha), order);
        given.quantity = deviation ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
        const RayDiagram diagram = computed(reflection, given);
        QCOMPARE(bool(diagram.failure), deviations.size() < 3);
        QCOMPARE(diagram.incident->from, incidentStart);
        QCOMPARE(diagram.orderCaption, QStringLiteral("ordre %1").arg(order));
        for (qsizetype i = 0; i < 3; ++i) {
            const auto &ray = diagram.diffracted[std::size_t(i)];
            QCOMPARE(ray.has_value(), i < drawn);
            const double sinbeta =
                sinBetaOf(reflection, order, defaultWavelengths[std::size_t(i)], lines.toInt(), alpha.toInt());
            QCOMPARE(std::fabs(sinbeta) > 1, i >= deviations.size());
            if (!ray)
                continue;
            QCOMPARE(ray->to, endOf(reflection, sinbeta));
            QCOMPARE(ray->caption, deviation ? deviations[i] : angles[i]);
        }
    }
}

void TestRayDiagramOrders::zeroOrderIsTheMirrorAndTheStraightRay_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QString>("alpha");
    for (const char *alpha : {"-60", "-5", "0", "30", "75"}) {
        QTest::addRow("reflection at %s", alpha) << true << QString::fromLatin1(alpha);
        QTest::addRow("transmission at %s", alpha) << false << QString::fromLatin1(alpha);
    }
}

// At m = 0 every wavelength leaves alike: mirrored off the reflection
// grating, straight on through the transmission grating.
void TestRayDiagramOrders::zeroOrderIsTheMirrorAndTheStraightRay()
{
    QFETCH(bool, reflection);
    QFETCH(QString, alpha);
    const RayDiagram diagram = computed(reflection, inputs("1200", qPrintable(alpha), 0));
    QVERIFY(!diagram.failure);
    const QPoint start = diagram.incident->from;
    const QPoint meeting = reflection ? reflectionMeeting : transmissionMeeting;
    const QPoint expected = reflection ? QPoint(2 * meeting.x() - start.x(), start.y()) : 2 * meeting - start;
    // Drawn once, in grey, with one label; the workings of all three agree.
    QVERIFY(diagram.diffracted[0]);
    QCOMPARE(diagram.diffracted[0]->to, expected);
    QCOMPARE(diagram.diffracted[0]->colour, widgets::TColor(0x808080));
    QVERIFY(!diagram.diffracted[1]);
    QVERIFY(!diagram.diffracted[2]);
    QCOMPARE(diagram.workings.size(), std::size_t(3));
    for (const diagrams::RayWorking &working : diagram.workings)
        QCOMPARE(working.betaDegrees, diagram.workings.front().betaDegrees);
}

void TestRayDiagramOrders::allOrdersAreThoseThatLeaveTheGrating_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<int>("order");
    // The rays of the chosen order drawn, blue first; the zero order's is one.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("fails");
    QTest::newRow("reflection, first order") << true << 1 << 3 << false;
    QTest::newRow("reflection, zero order chosen") << true << 0 << 1 << false;
    QTest::newRow("reflection, red fails in order 2") << true << 2 << 2 << true;
    QTest::newRow("reflection, every wavelength fails in order -1") << true << -1 << 0 << true;
    QTest::newRow("transmission, first order") << false << 1 << 3 << false;
    QTest::newRow("transmission, zero order chosen") << false << 0 << 1 << false;
    QTest::newRow("transmission, every wavelength fails in order -1") << false << -1 << 0 << true;
}

// At 1200 lines/mm and 30 degrees: the zero order once, grey, unless chosen;
// for each wavelength every other order with |sin beta| <= 1, lighter, each
// ending where its sin(beta) puts it and marked with its number, whether or
// not the chosen order has a solution for it. Only the chosen order fails.
void TestRayDiagramOrders::allOrdersAreThoseThatLeaveTheGrating()
{
    QFETCH(bool, reflection);
    QFETCH(int, order);
    QFETCH(int, chosen);
    QFETCH(bool, fails);
    RayDiagramInputs given = inputs("1200", "30", order);
    given.allOrders = true;
    const RayDiagram diagram = computed(reflection, given);
    QCOMPARE(bool(diagram.failure), fails);

    std::vector<diagrams::ShownRay> others = diagram.otherOrders;
    if (order != 0) {
        QVERIFY(!others.empty());
        const diagrams::ShownRay zero = others.front();
        QCOMPARE(zero.colour, widgets::TColor(0x808080));
        QCOMPARE(zero.caption, QStringLiteral("0"));
        QCOMPARE(zero.to, endOf(reflection, sinBetaOf(reflection, 0, 450, 1200, 30)));
        others.erase(others.begin());
    }
    const std::array<widgets::TColor, 3> lighter = {0xFF7F7F, 0x7FBF7F, 0x7F7FFF};
    std::size_t total = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        std::set<int> expected;
        for (int m = -9; m <= 9; ++m) {
            if (m != 0 && m != order && std::fabs(sinBetaOf(reflection, m, defaultWavelengths[i], 1200, 30)) <= 1)
                expected.insert(m);
        }
        std::set<int> drawn;
        for (const diagrams::ShownRay &ray : others) {
            if (ray.colour != lighter[i])
                continue;
            const int m = ray.caption.toInt();
            drawn.insert(m);
            QCOMPARE(ray.to, endOf(reflection, sinBetaOf(reflection, m, defaultWavelengths[i], 1200, 30)));
        }
        QCOMPARE(drawn, expected);
        total += drawn.size();
    }
    // Each of them one of those, no ray twice.
    QCOMPARE(total, others.size());
    QVERIFY(total > 0);
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(diagram.diffracted[i].has_value(), int(i) < chosen);
}

// The working holds what the computation stored: sin(beta) of the failed
// wavelength too, without an angle.
void TestRayDiagramOrders::workingsKeepTheComputedNumbers()
{
    optics::CalcState state;
    const RayDiagram diagram = computeRayDiagram(diagrams::reflection, inputs("1200", "30", 2), state);
    QVERIFY(diagram.failure);
    QCOMPARE(diagram.workings.size(), std::size_t(3));
    QCOMPARE(diagram.workings[2].sinbeta, state.sinbeta);
    QVERIFY(!diagram.workings[2].betaDegrees);
    QVERIFY(diagram.workings[2].sinbeta > 1);
    for (std::size_t i = 0; i < 2; ++i) {
        const diagrams::RayWorking &working = diagram.workings[i];
        QCOMPARE(working.order, 2);
        QCOMPARE(working.lambda, defaultWavelengths[i]);
        QCOMPARE(working.ntraits, 1200);
        QCOMPARE(working.incidenceDegrees, 30.0);
        QVERIFY(working.betaDegrees && working.quantity);
        QCOMPARE(*working.quantity, std::fabs(*working.betaDegrees + 30.0f));
    }
}

QTEST_APPLESS_MAIN(TestRayDiagramOrders)
#include "tst_raydiagramorders.moc"
