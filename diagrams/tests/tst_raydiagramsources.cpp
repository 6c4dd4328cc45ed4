// SPDX-License-Identifier: GPL-3.0-or-later
// A lamp's lines and white light traced as a diagram's value: each ray at
// the angle the grating equation gives for its wavelength, worked out here
// by hand, and labelled as the source labels it.

#include "diagrams/raydiagram.h"

#include "optics/errors.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using diagrams::RayDiagram;
using diagrams::RayDiagramInputs;
using diagrams::ShownRay;
using optics::LightSource;

namespace {

RayDiagramInputs inputs(LightSource source, const char *lines, std::int32_t order = 1, bool allOrders = false)
{
    RayDiagramInputs given{lines, {"abc", "", "-"}, "0", optics::Quantity::Deviation, ",", QSize(600, 400), 300};
    given.order = order;
    given.allOrders = allOrders;
    given.source = source;
    return given;
}

// The ray's angle from the grating's normal, in degrees, positive toward
// the right: read off the pixels it was drawn between.
double angleOf(const ShownRay &ray)
{
    const QPoint way = ray.to - ray.from;
    return std::atan2(double(way.x()), double(-way.y())) * 180 / std::numbers::pi;
}

// A 400-pixel ray ends on a whole pixel: its angle is known to within
// about a seventh of a degree; a 200-pixel one to within twice that.
constexpr double pixelAngle = 0.15;
constexpr double shortRayAngle = 0.3;

// The angle from the normal alone, whichever side of the grating the ray
// leaves on.
double fromNormal(const ShownRay &ray)
{
    const QPoint way = ray.to - ray.from;
    return std::atan2(double(way.x()), double(std::abs(way.y()))) * 180 / std::numbers::pi;
}

std::vector<optics::RayWithoutSolution> unsolvedOf(const RayDiagram &diagram)
{
    if (!diagram.failure)
        return {};
    try {
        std::rethrow_exception(diagram.failure);
    } catch (const optics::InvalidOperation &failure) {
        return failure.rays();
    } catch (...) {
    }
    return {{std::nullopt, 0, 0, 0}};
}

}

class TestRayDiagramSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mercuryLines_data();
    void mercuryLines();
    void whiteLightFanInEachOrder();
    void whiteLightFanEndsWhereItStopsLeaving();
    void linesWithoutSolution_data();
    void linesWithoutSolution();
    void zeroOrderIsOneGreyRay();
};

// At 600 lines/mm and α = 0, sin β = ±600 × 10⁻⁶ × λ, the deviation |β|.
void TestRayDiagramSources::mercuryLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("label");
    // 404.656 × 0.0006 = 0.2427936, arcsin 14.0515°; and so on.
    QTest::newRow("violet 404.656") << 0 << 14.0515 << "404,66 nm : 14,05°";
    QTest::newRow("violet 407.783") << 1 << 14.1623 << "407,78 nm : 14,16°";
    QTest::newRow("blue 435.833") << 2 << 15.1591 << "435,83 nm : 15,16°";
    QTest::newRow("green 546.074") << 3 << 19.1259 << "546,07 nm : 19,13°";
    QTest::newRow("yellow 576.960") << 4 << 20.2536 << "576,96 nm : 20,25°";
    QTest::newRow("yellow 579.066") << 5 << 20.3308 << "579,07 nm : 20,33°";
}

void TestRayDiagramSources::mercuryLines()
{
    QFETCH(int, line);
    QFETCH(double, beta);
    QFETCH(QString, label);

    for (const diagrams::RayDiagramLayout *layout : {&diagrams::reflection, &diagrams::transmission}) {
        optics::CalcState state;
        const RayDiagram diagram = computeRayDiagram(*layout, inputs(LightSource::Mercury, "600"), state);
        QVERIFY(!diagram.failure);
        // The wavelength fields are not read: their texts would not parse.
        for (const auto &field : diagram.diffracted)
            QVERIFY(!field);
        QCOMPARE(diagram.lines.size(), std::size_t(6));
        QCOMPARE(diagram.workings.size(), std::size_t(6));
        const ShownRay &ray = diagram.lines[std::size_t(line)];
        // Reflection sends the first order up, to the incident ray's side;
        // transmission down, back toward the side the incident ray comes from.
        const bool reflection = layout == &diagrams::reflection;
        QCOMPARE(ray.to.y() < ray.from.y(), reflection);
        const double drawn = reflection ? fromNormal(ray) : -fromNormal(ray);
        QVERIFY2(std::fabs(drawn - beta) < (reflection ? pixelAngle : shortRayAngle), qPrintable(QString::number(drawn)));
        QCOMPARE(ray.caption, label);
        const diagrams::RayWorking &working = diagram.workings[std::size_t(line)];
        QVERIFY(working.line);
        QVERIFY(std::fabs(*working.betaDegrees - (reflection ? beta : -beta)) < 1e-4);
        QVERIFY(ray.colour != widgets::clBlack);
        QVERIFY(diagram.otherOrders.empty());
    }
}

// At 600 lines/mm white light's whole fan leaves in the orders ±1 and ±2;
// its edges are 380 and 780 nm. α = 0: β = ±arcsin(m × 0.0006 × λ), in
// the first order arcsin 0.228 = 13.1794° and arcsin 0.468 = 27.9046°.
void TestRayDiagramSources::whiteLightFanInEachOrder()
{
    optics::CalcState state;
    const RayDiagram diagram =
        computeRayDiagram(diagrams::reflection, inputs(LightSource::WhiteLight, "600", 1, true), state);
    QVERIFY(!diagram.failure);
    // One ray every 2 nm, both ends included.
    QCOMPARE(diagram.lines.size(), std::size_t(201));
    QVERIFY(std::fabs(angleOf(diagram.lines.front()) - 13.1794) < pixelAngle);
    QVERIFY(std::fabs(angleOf(diagram.lines.back()) - 27.9046) < pixelAngle);
    QCOMPARE(diagram.lines.front().caption, QStringLiteral("380 nm : 13,18°"));
    QCOMPARE(diagram.lines.back().caption, QStringLiteral("780 nm : 27,9°"));
    for (std::size_t i = 1; i + 1 < diagram.lines.size(); ++i)
        QVERIFY(diagram.lines[i].caption.isEmpty());
    QVERIFY(diagram.lines.front().colour != diagram.lines.back().colour);

    // The other orders' fans, their edges numbered: 380 then 780 nm.
    const struct
    {
        const char *order;
        double edges[2];
    } fans[] = {{"-2", {-27.1293, -69.3903}}, {"-1", {-13.1794, -27.9046}}, {"2", {27.1293, 69.3903}}};
    for (const auto &fan : fans) {
        std::vector<double> numbered;
        for (const ShownRay &ray : diagram.otherOrders) {
            if (ray.caption == QLatin1String(fan.order))
                numbered.push_back(angleOf(ray));
        }
        QCOMPARE(numbered.size(), std::size_t(2));
        for (int edge = 0; edge < 2; ++edge)
            QVERIFY2(std::fabs(numbered[std::size_t(edge)] - fan.edges[edge]) < pixelAngle, fan.order);
    }
    // Besides the zero order and those three whole fans, the orders ±3 leave
    // up to 1 / (3 × 0.0006) = 555.6 nm, 380 to 554, 88 rays each, and ±4 up
    // to 416.7 nm, 19 rays each.
    QCOMPARE(diagram.otherOrders.size(), std::size_t(1 + 3 * 201 + 2 * 88 + 2 * 19));
}

// At 1200 lines/mm the second order leaves up to 1 / (2 × 0.0012) = 416.7 nm:
// its fan, 380 to 416 nm, is labelled at those two edges, at
// arcsin 0.912 = 65.7832° and arcsin 0.9984 = 86.7584°, and so are the
// other orders' fans at theirs.
void TestRayDiagramSources::whiteLightFanEndsWhereItStopsLeaving()
{
    optics::CalcState state;
    const RayDiagram diagram =
        computeRayDiagram(diagrams::reflection, inputs(LightSource::WhiteLight, "1200", 2, true), state);
    QCOMPARE(diagram.lines.size(), std::size_t(19));
    QVERIFY(diagram.lines.front().caption.startsWith(QLatin1String("380 nm : ")));
    QVERIFY2(diagram.lines.back().caption.startsWith(QLatin1String("416 nm : ")), qPrintable(diagram.lines.back().caption));
    QVERIFY(std::fabs(angleOf(diagram.lines.front()) - 65.7832) < pixelAngle);
    QVERIFY(std::fabs(angleOf(diagram.lines.back()) - 86.7584) < pixelAngle);
    for (std::size_t i = 1; i + 1 < diagram.lines.size(); ++i)
        QVERIFY(diagram.lines[i].caption.isEmpty());
    // The first order's whole fan and the minus second's, numbered at their
    // edges: two numbers each.
    for (const char *order : {"1", "-1", "-2"}) {
        const auto numbered = std::count_if(diagram.otherOrders.begin(), diagram.otherOrders.end(),
                                            [order](const ShownRay &ray) { return ray.caption == QLatin1String(order); });
        QCOMPARE(numbered, 2);
    }
}

void TestRayDiagramSources::linesWithoutSolution_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("rays");
    QTest::addColumn<QList<float>>("reported");
    // Order 2 at 1200 lines/mm: λ × 0.0024 ≤ 1 up to 416.7 nm.
    QTest::newRow("mercury: its blue, green and yellows reported")
        << int(LightSource::Mercury) << 2 << QList<float>{435.833f, 546.074f, 576.960f, 579.066f};
    QTest::newRow("white light: the fan ends, nothing reported") << int(LightSource::WhiteLight) << 19 << QList<float>{};
}

// A lamp's line without a solution is reported as a field's ray is, by its
// wavelength; white light's fan simply ends.
void TestRayDiagramSources::linesWithoutSolution()
{
    QFETCH(int, source);
    QFETCH(int, rays);
    QFETCH(QList<float>, reported);

    optics::CalcState state;
    const RayDiagram diagram = computeRayDiagram(diagrams::reflection, inputs(LightSource(source), "1200", 2), state);
    QCOMPARE(int(diagram.lines.size()), rays);
    QList<float> unsolved;
    for (const optics::RayWithoutSolution &ray : unsolvedOf(diagram)) {
        QCOMPARE(ray.colour, std::nullopt);
        QCOMPARE(ray.order, 2);
        QVERIFY(ray.sinbeta > 1);
        unsolved.append(ray.lambda);
    }
    QCOMPARE(unsolved, reported);
}

// In the zero order every wavelength leaves along the mirror reflection.
void TestRayDiagramSources::zeroOrderIsOneGreyRay()
{
    for (const LightSource source : {LightSource::Neon, LightSource::WhiteLight}) {
        optics::CalcState state;
        const RayDiagram diagram = computeRayDiagram(diagrams::reflection, inputs(source, "600", 0), state);
        QVERIFY(!diagram.failure);
        QCOMPARE(diagram.lines.size(), std::size_t(1));
        QCOMPARE(diagram.lines.front().colour, widgets::TColor(0x808080));
        QCOMPARE(diagram.lines.front().to, QPoint(300, 0));
    }
}

QTEST_APPLESS_MAIN(TestRayDiagramSources)
#include "tst_raydiagramsources.moc"
