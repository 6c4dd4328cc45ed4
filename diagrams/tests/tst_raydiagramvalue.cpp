// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram computed as a value, into a state of the test's own: what it
// shows, how far it got, and what it left in that state.

#include "diagrams/raydiagram.h"

#include "optics/errors.h"

#include "tests/support/raycases.h"

#include <QTest>

using diagrams::RayDiagram;
using diagrams::RayDiagramInputs;

namespace {

RayDiagramInputs inputs(const char *lines, const char *blue, const char *alpha)
{
    return {lines, {blue, "550", "700"}, alpha, true, ",", QSize(600, 400), 300};
}

QString failureText(const RayDiagram &diagram)
{
    try {
        if (diagram.failure)
            std::rethrow_exception(diagram.failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}

class TestRayDiagramValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shows_data();
    void shows();
    void stopsAtTheFailure_data();
    void stopsAtTheFailure();
    void leavesTheProgramStateAlone();
};

void TestRayDiagramValue::shows_data()
{
    addRayCaseRows();
}

// Each case for both displayed quantities; a case that fails on a
// wavelength holds the rays before it and the failure.
void TestRayDiagramValue::shows()
{
    const auto [reflection, alpha, blue, lines, incidentStart, ends, deviations, angles] = currentRayCase();
    const RayGeometry &geometry = rayGeometry(reflection);

    for (const bool deviation : {true, false}) {
        optics::CalcState state;
        RayDiagramInputs given = inputs(qPrintable(lines), qPrintable(blue), qPrintable(alpha));
        given.deviationChosen = deviation;
        const RayDiagram diagram =
            computeRayDiagram(reflection ? diagrams::reflection : diagrams::transmission, given, state);

        QCOMPARE(failureText(diagram),
                 ends.size() == 3 ? QString() : QStringLiteral("Opération en virgule flottante incorrecte"));
        QCOMPARE(diagram.cleared, QRect(0, 0, 600, 400));
        QVERIFY(diagram.incident);
        QCOMPARE(diagram.incident->from, incidentStart);
        QCOMPARE(diagram.incident->to, geometry.meeting);
        QCOMPARE(diagram.incident->colour, widgets::clBlack);
        QCOMPARE(diagram.incident->labelAt, incidentStart);
        QCOMPARE(diagram.incident->caption, QStringLiteral("incident: ") + alpha + QStringLiteral(" °"));
        QCOMPARE(qsizetype(diagram.diffracted.size()), ends.size());
        const QStringList &captions = deviation ? deviations : angles;
        const widgets::TColor colours[] = {widgets::clBlue, widgets::clGreen, widgets::clRed};
        for (qsizetype i = 0; i < ends.size(); ++i) {
            const diagrams::ShownRay &ray = diagram.diffracted[std::size_t(i)];
            QCOMPARE(ray.from, geometry.meeting);
            QCOMPARE(ray.to, ends[i]);
            QCOMPARE(ray.colour, colours[i]);
            QCOMPARE(ray.labelAt, ends[i] + geometry.labelOffsets[std::size_t(i)]);
            QCOMPARE(ray.caption, captions[i]);
        }
        QCOMPARE(QPoint(state.xinc, state.yinc), incidentStart);
        if (ends.size() == 3)
            QCOMPARE(QPoint(state.xdif, state.ydif), ends.back());
        QCOMPARE(state.ntraits, lines.toInt());
        QCOMPARE(state.alpha, alpha.toDouble());
    }
}

void TestRayDiagramValue::stopsAtTheFailure_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<bool>("incident");
    QTest::addColumn<int>("rays");
    QTest::addColumn<QString>("message");

    const QString noSolution = QStringLiteral("Opération en virgule flottante incorrecte");
    QTest::newRow("line density does not parse") << "4.5" << "450" << "0" << false << 0
                                                 << "'4.5' n'est pas une valeur entière correcte";
    QTest::newRow("blue does not parse") << "1200" << "" << "0" << false << 0
                                        << "'' n'est pas une valeur entière correcte";
    QTest::newRow("incidence does not parse") << "1200" << "450" << "12 " << false << 0
                                             << "'12 ' n'est pas une valeur entière correcte";
    QTest::newRow("no solution for blue") << "1000" << "1001" << "0" << true << 0 << noSolution;
    QTest::newRow("no solution for green") << "2000" << "450" << "0" << true << 1 << noSolution;
}

// The value holds what was done before the failure and the failure itself;
// the state holds what the rules store up to that step.
void TestRayDiagramValue::stopsAtTheFailure()
{
    QFETCH(QString, lines);
    QFETCH(QString, blue);
    QFETCH(QString, alpha);
    QFETCH(bool, incident);
    QFETCH(int, rays);
    QFETCH(QString, message);

    optics::CalcState state;
    state.beta = -7;
    const RayDiagram diagram = computeRayDiagram(
        diagrams::reflection, inputs(qPrintable(lines), qPrintable(blue), qPrintable(alpha)), state);

    QCOMPARE(failureText(diagram), message);
    QCOMPARE(diagram.incident.has_value(), incident);
    QCOMPARE(int(diagram.diffracted.size()), rays);
    if (incident) {
        QCOMPARE(state.sinbeta, static_cast<double>(1e-6L * (rays == 0 ? 1001 : 550) * lines.toInt()));
        QCOMPARE(state.beta == -7, rays == 0);
    }
}

// A computation writes only into the state it is handed, never into a
// window's.
void TestRayDiagramValue::leavesTheProgramStateAlone()
{
    optics::CalcState window;
    window.xinc = -3;
    window.ntraits = -3;
    optics::CalcState state;
    computeRayDiagram(diagrams::transmission, inputs("1200", "450", "30"), state);
    QCOMPARE(window.xinc, -3);
    QCOMPARE(window.ntraits, -3);
    QCOMPARE(QPoint(state.xinc, state.yinc), QPoint(200, 27));
}

QTEST_APPLESS_MAIN(TestRayDiagramValue)
#include "tst_raydiagramvalue.moc"
