// SPDX-License-Identifier: GPL-3.0-or-later
// The angle of incidence the pointer gives about a diagram's meeting point,
// and where it takes hold of the incident ray.

#include "diagrams/incidencepointer.h"

#include <QTest>

#include <cmath>
#include <numbers>

using diagrams::RayDiagramInputs;

// Checks the conversion from a pointer position to a whole angle of incidence, and the test for
// grabbing the incident ray. One test draws a diagram at each whole angle and reads the angle back
// from the ray's pixels; the others run rows of hand-placed points. Layouts travel through the
// data tables as pointers, which is why the pointer type is declared as a metatype here.
Q_DECLARE_METATYPE(const diagrams::RayDiagramLayout *)

namespace {

RayDiagramInputs inputsAt(int alpha)
{
    return {"600", {"450", "550", "650"}, std::to_string(alpha), optics::Quantity::Deviation, ",", QSize(600, 400), 300};
}

// Both points follow from the inputs above: x is the centre, 300, and in a drawing 400 high the
// gratings lie at the bottom edge and at half height.
const QPoint reflectionMeeting(300, 400);
const QPoint transmissionMeeting(300, 200);

// Gives the point `length` pixels from the meeting point, with the angle measured from the upward
// normal and positive to the right. The cosine is negated because y grows downward: 90 degrees and
// 100 pixels from (300, 400) give (400, 400).
QPointF toward(QPoint meeting, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180;
    return QPointF(meeting) + QPointF(length * std::sin(radians), -length * std::cos(radians));
}

}

class TestIncidencePointer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDrawnAngleIsReadBack_data();
    void everyDrawnAngleIsReadBack();
    void pointer_data();
    void pointer();
    void grabsTheRayAlongItsLength_data();
    void grabsTheRayAlongItsLength();
};

void TestIncidencePointer::everyDrawnAngleIsReadBack_data()
{
    QTest::addColumn<const diagrams::RayDiagramLayout *>("layout");
    QTest::newRow("reflection") << &diagrams::reflection;
    QTest::newRow("transmission") << &diagrams::transmission;
}

// The pointer on the drawn ray's end, pixel-rounded as it is drawn, gives
// back the angle the ray was drawn for, at every angle the arrows reach.
void TestIncidencePointer::everyDrawnAngleIsReadBack()
{
    QFETCH(const diagrams::RayDiagramLayout *, layout);
    for (int alpha = 0; alpha <= 90; ++alpha) {
        optics::CalcState state;
        const diagrams::RayDiagram diagram = diagrams::computeRayDiagram(*layout, inputsAt(alpha), state);
        // Checked first, as the next line dereferences the optional ray.
        QVERIFY(diagram.incident);
        // The ray runs from its outer end to the meeting point, so `to` is the pivot and `from`
        // stands in for the pointer. The last two arguments are the limits the angle is kept
        // within.
        const int read = diagrams::incidenceThrough(*layout, diagram.incident->to, diagram.incident->from, 0, 90);
        QVERIFY2(read == alpha, qPrintable(QStringLiteral("drawn at %1, read %2").arg(alpha).arg(read)));
    }
}

void TestIncidencePointer::pointer_data()
{
    QTest::addColumn<const diagrams::RayDiagramLayout *>("layout");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<int>("alpha");

    const auto *reflection = &diagrams::reflection;
    const auto *transmission = &diagrams::transmission;
    QTest::newRow("up the normal") << reflection << QPointF(300, 100) << 0;
    // Only 3 pixels away, so the fractional position matters: rounded to whole pixels, the point
    // would no longer lie at 40 degrees.
    QTest::newRow("near the meeting point, distance does not count")
        << reflection << toward(reflectionMeeting, 40, 3) << 40;
    QTest::newRow("beyond the ray's end") << reflection << toward(reflectionMeeting, 40, 900) << 40;
    QTest::newRow("39.6 rounds up") << reflection << toward(reflectionMeeting, 39.6, 200) << 40;
    QTest::newRow("39.4 rounds down") << reflection << toward(reflectionMeeting, 39.4, 200) << 39;
    QTest::newRow("reflection: past the normal, kept at 0") << reflection << toward(reflectionMeeting, -30, 200) << 0;
    // The point is 200 right of and 50 below the meeting point, about 104 degrees from the normal,
    // hence the upper limit. Its mirror image two rows on is at about -104 and gets the lower one.
    QTest::newRow("below the grating on the incident side, kept at 90")
        << reflection << QPointF(500, 450) << 90;
    QTest::newRow("below the grating on the far side, kept at 0") << reflection << QPointF(100, 450) << 0;
    // In transmission the incident ray comes from the left, so a direction of -40 here reads as an
    // incidence of 40.
    QTest::newRow("transmission: from the upper left") << transmission << toward(transmissionMeeting, -40, 150) << 40;
    QTest::newRow("transmission: the upper right is past the normal")
        << transmission << toward(transmissionMeeting, 40, 150) << 0;
    QTest::newRow("transmission: along the grating") << transmission << QPointF(10, 200) << 90;
}

void TestIncidencePointer::pointer()
{
    QFETCH(const diagrams::RayDiagramLayout *, layout);
    QFETCH(QPointF, pointer);
    QFETCH(int, alpha);
    // The layout is recognised by its address, so the rows have to point at the two global layouts
    // themselves.
    const QPoint meeting = layout == &diagrams::reflection ? reflectionMeeting : transmissionMeeting;
    QCOMPARE(diagrams::incidenceThrough(*layout, meeting, pointer, 0, 90), alpha);
}

void TestIncidencePointer::grabsTheRayAlongItsLength_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("grabs");

    // A ray at 45 degrees, from (700, 0) down to (300, 400).
    QTest::newRow("on its end") << QPointF(700, 0) << true;
    QTest::newRow("on its middle") << QPointF(500, 200) << true;
    // Equal steps in x and y are perpendicular to this ray, and dividing by the square root of 2
    // makes the whole offset 3.5 pixels. With the next row, this puts the limit of the grab
    // between 3.5 and 5.
    QTest::newRow("3.5 px across") << QPointF(500 + 3.5 / std::numbers::sqrt2, 200 + 3.5 / std::numbers::sqrt2) << true;
    QTest::newRow("5 px across") << QPointF(500 + 5 / std::numbers::sqrt2, 200 + 5 / std::numbers::sqrt2) << false;
    // This point is on the ray's prolongation, about 14 pixels beyond its end, so a distance to
    // the endless line would wrongly grab it.
    QTest::newRow("past its end, along it") << QPointF(710, -10) << false;
}

void TestIncidencePointer::grabsTheRayAlongItsLength()
{
    QFETCH(QPointF, at);
    QFETCH(bool, grabs);
    const diagrams::ShownRay ray{QPoint(700, 0), QPoint(300, 400), widgets::clBlack, QPoint(700, 0), QString()};
    QCOMPARE(diagrams::grabsRay(ray, at), grabs);
}

QTEST_APPLESS_MAIN(TestIncidencePointer)
#include "tst_incidencepointer.moc"
