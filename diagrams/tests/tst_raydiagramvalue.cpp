// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram computed as a value, into a state of the test's own: what it
// shows, how far it got, and what it left in that state.

#include "diagrams/raydiagram.h"

#include "optics/errors.h"

#include "tests/support/raycases.h"

#include <QTest>

#include <algorithm>

using diagrams::RayDiagram;
using diagrams::RayDiagramInputs;

namespace {

// Only the line density, the blue wavelength and the incidence vary between cases. Green and red
// stay at 550 and 700, and the checks below count on those two values.
RayDiagramInputs inputs(const char *lines, const char *blue, const char *alpha)
{
    // Members not listed here, such as the order and the light source, keep their defaults; the
    // checks below expect order 1.
    return {lines, {blue, "550", "700"}, alpha, optics::Quantity::Deviation, ",", QSize(600, 400), 300};
}

// Rethrows the stored exception to read its message, and gives an empty string when the diagram
// has no failure. An exception not derived from std::exception would pass through to the caller.
QString failureText(const RayDiagram &diagram)
{
    try {
        if (diagram.failure)
            std::rethrow_exception(diagram.failure);
    } catch (const std::exception &error) {
        // The messages hold accented letters as UTF-8, so they must be decoded as such to compare
        // equal to the expected QString.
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

// Each case for both displayed quantities; a case where a wavelength has no
// solution holds the other rays and the failure.
void TestRayDiagramValue::shows()
{
    const RayCase rayCase = currentRayCase();
    // The names bind to RayCase's members by position, so a change of their order there must be
    // followed here.
    const auto &[reflection, alpha, blue, lines, incidentStart, ends, deviations, angles, noSolution] = rayCase;
    const RayGeometry &geometry = rayGeometry(reflection);

    for (const bool deviation : {true, false}) {
        // A fresh state for each quantity, so the second pass cannot succeed on values the first
        // one left.
        optics::CalcState state;
        RayDiagramInputs given = inputs(qPrintable(lines), qPrintable(blue), qPrintable(alpha));
        given.quantity = deviation ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
        const RayDiagram diagram =
            computeRayDiagram(reflection ? diagrams::reflection : diagrams::transmission, given, state);

        // A failure does not end the checks: the incident ray and the rays that do leave are still
        // expected in the same diagram.
        QCOMPARE(failureText(diagram),
                 noSolution.isEmpty() ? QString() : QStringLiteral("Opération en virgule flottante incorrecte"));
        QCOMPARE(diagram.cleared, QRect(0, 0, 600, 400));
        QVERIFY(diagram.incident);
        QCOMPARE(diagram.incident->from, incidentStart);
        QCOMPARE(diagram.incident->to, geometry.meeting);
        QCOMPARE(diagram.incident->colour, widgets::clBlack);
        QCOMPARE(diagram.incident->labelAt, incidentStart);
        QCOMPARE(diagram.incident->caption, QStringLiteral("incident: ") + alpha + QStringLiteral(" °"));
        const QStringList captions = rayCase.labels(deviation);
        const auto rayEnds = rayCase.rayEnds();
        const widgets::TColor colours[] = {widgets::clBlue, widgets::clGreen, widgets::clRed};
        for (std::size_t i = 0; i < 3; ++i) {
            // A wavelength without a solution leaves its own slot empty; the others keep their
            // index, so colours, offsets and captions still match by position.
            QCOMPARE(diagram.diffracted[i].has_value(), rayEnds[i].has_value());
            if (!rayEnds[i])
                continue;
            const diagrams::ShownRay &ray = *diagram.diffracted[i];
            QCOMPARE(ray.from, geometry.meeting);
            QCOMPARE(ray.to, *rayEnds[i]);
            QCOMPARE(ray.colour, colours[i]);
            QCOMPARE(ray.labelAt, *rayEnds[i] + geometry.labelOffsets[i]);
            QCOMPARE(ray.caption, captions[qsizetype(i)]);
        }
        QCOMPARE(QPoint(state.xinc, state.yinc), incidentStart);
        // xdif and ydif are overwritten ray after ray, so at the end they hold the last ray's end.
        // That is compared only when every wavelength has a solution.
        if (noSolution.isEmpty())
            QCOMPARE(QPoint(state.xdif, state.ydif), ends.back());
        QCOMPARE(state.ntraits, lines.toInt());
        QCOMPARE(state.alpha, alpha.toDouble());
        // There is a working for each of the three wavelengths even when one draws no ray; its
        // missing angle is what tells them apart.
        QCOMPARE(diagram.workings.size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i)
            QCOMPARE(diagram.workings[i].betaDegrees.has_value(), rayEnds[i].has_value());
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
    // Indices of the wavelengths expected in the failure: 0 blue, 1 green, 2 red.
    QTest::addColumn<QList<int>>("withoutSolution");

    const QString noSolution = QStringLiteral("Opération en virgule flottante incorrecte");
    QTest::newRow("line density does not parse") << "4.5" << "450" << "0" << false << 0
                                                 << "'4.5' n'est pas une valeur entière correcte" << QList<int>();
    QTest::newRow("blue does not parse") << "1200" << "" << "0" << false << 0
                                        << "'' n'est pas une valeur entière correcte" << QList<int>();
    // The trailing space alone makes the text invalid, and the message must quote it with that
    // space.
    QTest::newRow("incidence does not parse") << "1200" << "450" << "12 " << false << 0
                                             << "'12 ' n'est pas une valeur entière correcte" << QList<int>();
    // At normal incidence sin beta is 1e-6 × wavelength × lines: blue gives 1.001, just past the
    // limit, while green gives 0.55 and red 0.7.
    QTest::newRow("no solution for blue") << "1000" << "1001" << "0" << true << 2 << noSolution << QList<int>{0};
    // Blue gives 0.9 and leaves; green gives 1.1 and red 1.4.
    QTest::newRow("no solution for green and red") << "2000" << "450" << "0" << true << 1 << noSolution
                                                   << QList<int>{1, 2};
    // Blue gives 1.35, green 1.65 and red 2.1.
    QTest::newRow("no solution at all") << "3000" << "450" << "0" << true << 0 << noSolution << QList<int>{0, 1, 2};
}

// A field that does not parse ends the computation: no ray. A wavelength
// without a solution is passed over: the value holds every other ray and
// one failure naming each wavelength without one; the state holds what the
// rules store up to the last step, beta as the last solved wavelength left
// it.
void TestRayDiagramValue::stopsAtTheFailure()
{
    QFETCH(QString, lines);
    QFETCH(QString, blue);
    QFETCH(QString, alpha);
    QFETCH(bool, incident);
    QFETCH(int, rays);
    QFETCH(QString, message);
    QFETCH(QList<int>, withoutSolution);

    optics::CalcState state;
    // A marker no arcsine can produce, since beta is in radians within ±π/2; finding it afterwards
    // means that no wavelength was solved.
    state.beta = -7;
    const RayDiagram diagram = computeRayDiagram(
        diagrams::reflection, inputs(qPrintable(lines), qPrintable(blue), qPrintable(alpha)), state);

    QCOMPARE(failureText(diagram), message);
    QCOMPARE(diagram.incident.has_value(), incident);
    QCOMPARE(int(std::count_if(diagram.diffracted.begin(), diagram.diffracted.end(),
                               [](const auto &ray) { return ray.has_value(); })),
             rays);
    // The rows with a field that does not parse end here, as their failure names no rays.
    if (!incident)
        return;
    // This is red's value, the last one taken, and it is stored even when red has no solution: 2.1
    // at 3000 lines. The incidence is 0, so no sine of it enters.
    QCOMPARE(state.sinbeta, static_cast<double>(1e-6L * 700 * lines.toInt()));
    QCOMPARE(state.beta == -7, rays == 0);
    try {
        // The message compared above was not empty, so there is an exception to rethrow. One of
        // another type would escape the handler and fail the test.
        std::rethrow_exception(diagram.failure);
    } catch (const optics::InvalidOperation &failure) {
        QCOMPARE(qsizetype(failure.rays().size()), withoutSolution.size());
        // Blue comes from the row; the other two repeat the constants in inputs().
        const float lambdas[] = {blue.toFloat(), 550, 700};
        for (qsizetype i = 0; i < withoutSolution.size(); ++i) {
            const optics::RayWithoutSolution &ray = failure.rays()[std::size_t(i)];
            const int colour = withoutSolution[i];
            QCOMPARE(ray.colour, std::optional<std::size_t>(colour));
            QCOMPARE(ray.lambda, lambdas[colour]);
            QCOMPARE(ray.order, 1);
            // The failure must report the very value kept in the workings, not one worked out
            // afresh.
            QCOMPARE(ray.sinbeta, diagram.workings[std::size_t(colour)].sinbeta);
            QVERIFY(ray.sinbeta > 1);
        }
    }
}

// A computation writes only into the state it is handed, never into a
// window's.
void TestRayDiagramValue::leavesTheProgramStateAlone()
{
    // A second state filled with markers, standing in for a window's.
    optics::CalcState window;
    window.xinc = -3;
    window.ntraits = -3;
    optics::CalcState state;
    computeRayDiagram(diagrams::transmission, inputs("1200", "450", "30"), state);
    QCOMPARE(window.xinc, -3);
    QCOMPARE(window.ntraits, -3);
    // Shows that the computation did run, without which the unchanged markers would prove nothing.
    QCOMPARE(QPoint(state.xinc, state.yinc), QPoint(200, 27));
}

// No application object is created: these tests only compute values and open no window.
QTEST_APPLESS_MAIN(TestRayDiagramValue)
#include "tst_raydiagramvalue.moc"
