// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram computed as a value, into a state of the test's own: what it
// shows, how far it got, and what it left in that state.

#include "diagrams/raydiagram.h"

#include "optics/errors.h"

#include <QTest>

using diagrams::RayDiagram;
using diagrams::RayDiagramInputs;

Q_DECLARE_METATYPE(QList<QPoint>)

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
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QPoint>("meeting");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<QPoint>>("ends");
    QTest::addColumn<QList<QPoint>>("labels");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("reflection, defaults")
        << true << "0" << QPoint(300, 400) << QPoint(300, 0) << QList<QPoint>{{516, 63}, {564, 99}, {636, 183}}
        << QList<QPoint>{{516, 63}, {564, 99}, {636, 183}} << QStringList{"32,68°", "41,3°", "57,14°"};
    QTest::newRow("reflection, alpha 30")
        << true << "30" << QPoint(300, 400) << QPoint(100, 54) << QList<QPoint>{{316, 0}, {364, 5}, {436, 24}}
        << QList<QPoint>{{316, 0}, {364, 5}, {436, 24}} << QStringList{"32,29°", "39,21°", "49,88°"};
    QTest::newRow("transmission, defaults, labels offset")
        << false << "0" << QPoint(300, 200) << QPoint(300, 0) << QList<QPoint>{{192, 368}, {168, 350}, {132, 309}}
        << QList<QPoint>{{192, 378}, {148, 360}, {112, 319}} << QStringList{"32,68°", "41,3°", "57,14°"};
}

void TestRayDiagramValue::shows()
{
    QFETCH(bool, reflection);
    QFETCH(QString, alpha);
    QFETCH(QPoint, meeting);
    QFETCH(QPoint, start);
    QFETCH(QList<QPoint>, ends);
    QFETCH(QList<QPoint>, labels);
    QFETCH(QStringList, captions);

    optics::CalcState state;
    const RayDiagram diagram = computeRayDiagram(reflection ? diagrams::reflection : diagrams::transmission,
                                                 inputs("1200", "450", qPrintable(alpha)), state);

    QVERIFY(!diagram.failure);
    QCOMPARE(diagram.cleared, QRect(0, 0, 600, 400));
    QVERIFY(diagram.incident);
    QCOMPARE(diagram.incident->from, start);
    QCOMPARE(diagram.incident->to, meeting);
    QCOMPARE(diagram.incident->colour, widgets::clBlack);
    QCOMPARE(diagram.incident->labelAt, start);
    QCOMPARE(diagram.incident->caption, QStringLiteral("incident: ") + alpha + QStringLiteral(" °"));
    QCOMPARE(qsizetype(diagram.diffracted.size()), ends.size());
    const widgets::TColor colours[] = {widgets::clBlue, widgets::clGreen, widgets::clRed};
    for (qsizetype i = 0; i < ends.size(); ++i) {
        const diagrams::ShownRay &ray = diagram.diffracted[std::size_t(i)];
        QCOMPARE(ray.from, meeting);
        QCOMPARE(ray.to, ends[i]);
        QCOMPARE(ray.colour, colours[i]);
        QCOMPARE(ray.labelAt, labels[i]);
        QCOMPARE(ray.caption, captions[i]);
    }
    QCOMPARE(QPoint(state.xinc, state.yinc), start);
    QCOMPARE(QPoint(state.xdif, state.ydif), ends.back());
    QCOMPARE(state.ntraits, 1200);
    QCOMPARE(state.alpha, alpha.toDouble());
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
