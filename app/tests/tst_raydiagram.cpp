// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcheck.h"

#include "app/tests/buildform.h"
#include "app/tests/labelsontab.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/raycases.h"
#include "tests/support/reportspy.h"

#include "optics/calcstate.h"
#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

using namespace widgets;

namespace {

// Carried through the test data as int and cast back, so a row's diagram column must hold one of
// these values.
enum Diagram { Reflection, Transmission };

// A tab's controls with what its diagram must show: where the rays meet and
// how far each label stands from its ray's end.
struct Tab : RayGeometry
{
    // Refers into the form, so a Tab must not be used once the form is gone.
    const RayPage &page;
};

Tab tabOf(TForm1 &form, Diagram diagram)
{
    const bool reflection = diagram == Reflection;
    return {rayGeometry(reflection), reflection ? form.reflectionTab() : form.transmissionTab()};
}

// In the order of rayLabels and wavelengths, so that one index picks a ray's label, field and
// colour.
constexpr std::array<TColor, 3> rayColours = {clBlue, clGreen, clRed};

}

// Starts the computation through its click handlers or real clicks, then compares captions, label
// places, stored results, reports and the bitmap with values worked out beforehand. Where a test
// sets nothing, the fields hold the form's own values: 1200 lines/mm, 450, 550 and 700 nm, and
// incidence 0.
class TestRayDiagram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so that no row sees the values, label
    // places or bitmap that another one left.
    void init() { m_form = buildForm(); }
    void cleanup() { m_form.reset(); }

    void rays_data();
    void rays();
    void fieldThatDoesNotParse_data();
    void fieldThatDoesNotParse();
    void everyRayThatExistsIsDrawn_data();
    void everyRayThatExistsIsDrawn();
    void fieldThatDoesNotParseEmptiesTheRaysItStops();
    void zeroOrderIsOneGreyRay_data();
    void zeroOrderIsOneGreyRay();
    void transmissionBitmapKeepsItsLowerRows();
    void transmissionTakesItsDimensionsFromTheReflectionArea();
    void calcButtonsRecompute();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestRayDiagram::rays_data()
{
    addRayCaseRows();
}

// Each case runs twice, once per displayed quantity, after a first run with
// the defaults, so that the labels a failure empties stand where they stood.
void TestRayDiagram::rays()
{
    const RayCase rayCase = currentRayCase();
    // The names bind to RayCase's members by position, so a member added or moved there must be
    // followed here.
    const auto &[reflection, alpha, blue, lines, incidentStart, ends, deviations, angles, noSolution] = rayCase;

    const Diagram diagram = reflection ? Reflection : Transmission;
    const Tab tab = tabOf(*m_form, diagram);
    // runReported turns an exception from the handler into a report, which is how the checks below
    // learn of a ray without solution.
    const auto run = [&]() {
        TApplication::instance().runReported([&]() {
            if (diagram == Reflection)
                m_form->comcalcclick(tab.page.calc);
            else
                m_form->oncalcclick2(tab.page.calc);
        });
    };

    for (const bool deviation : {true, false}) {
        // This first run gives the labels known places. The green and red wavelengths are set in
        // neither run, so they keep the form's values throughout.
        setQuietly(tab.page.lineDensity, QStringLiteral("1200"));
        setQuietly(tab.page.wavelengths[0], QStringLiteral("450"));
        setQuietly(tab.page.incidence, QStringLiteral("7"));
        chooseQuietly(deviation ? tab.page.deviation : tab.page.diffraction);
        run();
        std::array<QPoint, 3> before;
        for (std::size_t i = 0; i < 3; ++i)
            before[i] = tab.page.rayLabels[i]->pos();

        // Created after the first run, so that it holds only what the case itself reports.
        ReportSpy reports;
        setQuietly(tab.page.lineDensity, lines);
        setQuietly(tab.page.wavelengths[0], blue);
        setQuietly(tab.page.incidence, alpha);
        run();

        const char *quantity = deviation ? "deviation" : "diffraction angle";
        QCOMPARE(QPoint(m_form->calculation.xinc, m_form->calculation.yinc), incidentStart);
        QCOMPARE(tab.page.incidentLabel->caption(), QStringLiteral("incident: ") + alpha + QStringLiteral(" °"));
        // A label keeps its ray's end where that lies inside the drawing area
        // and over no label placed before it, as in these cases only the
        // labels inside do; the others move in.
        const QRect area = labelArea(tab.page);
        // The size is the one the present caption needs, so the answer is right only after the run
        // has set that caption.
        const auto inside = [&](const TLabel *label, QPoint at) {
            return area.contains(QRect(at, label->designSizeFor(label->caption())));
        };
        if (inside(tab.page.incidentLabel, incidentStart))
            QCOMPARE(tab.page.incidentLabel->pos(), incidentStart);
        const QStringList texts = rayCase.labels(deviation);
        const auto rayEnds = rayCase.rayEnds();
        QList<ExpectedRay> expected = {{incidentStart, tab.meeting, clBlack}};
        for (std::size_t i = 0; i < 3; ++i) {
            const TLabel *label = tab.page.rayLabels[i];
            QVERIFY2(label->caption() == texts[qsizetype(i)],
                     qPrintable(quantity + QStringLiteral(": ") + label->caption()));
            if (rayEnds[i]) {
                const QPoint computed = *rayEnds[i] + tab.labelOffsets[i];
                if (inside(label, computed))
                    QCOMPARE(label->pos(), computed);
                expected.append({tab.meeting, *rayEnds[i], rayColours[i]});
            } else {
                QCOMPARE(label->pos(), before[i]);
            }
        }
        const QString misplaced = labelsMisplacedOnTab(*m_form, tab.page);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        if (noSolution.isEmpty()) {
            QVERIFY(reports.texts().isEmpty());
            // The calculation has room for one end point, so after a full run it holds that of the
            // last ray.
            QCOMPARE(QPoint(m_form->calculation.xdif, m_form->calculation.ydif), ends.back());
        } else {
            // One report, after the drawing, naming each ray without one.
            QCOMPARE(reports.texts().size(), 1);
            const QStringList reported = reports.texts().front().split(QLatin1Char('\n'));
            QCOMPARE(reported.size(), 1 + noSolution.size());
            QCOMPARE(reported.front(), QStringLiteral("Opération en virgule flottante incorrecte."));
            // Indexed by the ray numbers in noSolution: {1, 2} requires a green line followed by a
            // red one.
            const char *names[] = {"Rayon bleu", "Rayon vert", "Rayon rouge"};
            for (qsizetype i = 0; i < noSolution.size(); ++i)
                QVERIFY2(reported[i + 1].startsWith(QString::fromUtf8(names[noSolution[i]])),
                         qPrintable(reported[i + 1]));
        }
        // Only 600 by 400 is compared, since the transmission bitmap has 432 rows and a recompute
        // leaves those below 400 alone.
        const QString mismatch = compareDrawing(tab.page.drawing->existingCanvas()->bitmap(), QRect(0, 0, 600, 400), expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestRayDiagram::fieldThatDoesNotParse_data()
{
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    // Each pair is a field, numbered as in fields(), and a text that is no whole number: a
    // fraction, nothing, a trailing space, a lone sign, an exponent, a bare prefix. Seven pairs on
    // two diagrams give 14 rows.
    const std::pair<int, const char *> cases[] = {
        {0, "4.5"}, {1, ""}, {2, "12 "}, {3, "-"}, {4, "1e3"}, {4, ""}, {4, "0x"},
    };
    const char *names[] = {"line density", "blue", "green", "red", "incidence"};
    for (const Diagram diagram : {Reflection, Transmission}) {
        for (const auto &[field, text] : cases) {
            QTest::addRow("%s, %s \"%s\"", diagram == Reflection ? "reflection" : "transmission", names[field], text)
                << int(diagram) << field << QString::fromLatin1(text);
        }
    }
}

// The drawing is cleared, the fields before the failing one are stored, and
// nothing after it changes: no later variable; every label, no ray under it,
// is emptied where it stands.
void TestRayDiagram::fieldThatDoesNotParse()
{
    QFETCH(int, diagram);
    QFETCH(int, field);
    QFETCH(QString, text);

    const Tab tab = tabOf(*m_form, Diagram(diagram));
    // A successful run comes first, so that there are captions to be emptied and places to be
    // kept.
    TApplication::instance().runReported([&]() { diagram == Reflection ? m_form->comcalcclick(nullptr) : m_form->oncalcclick2(nullptr); });
    const QList<QPoint> labelsBefore = {tab.page.incidentLabel->pos(), tab.page.rayLabels[0]->pos(), tab.page.rayLabels[1]->pos(), tab.page.rayLabels[2]->pos()};
    const QStringList captionsBefore = {tab.page.incidentLabel->caption(), tab.page.rayLabels[0]->caption(), tab.page.rayLabels[1]->caption(),
                                        tab.page.rayLabels[2]->caption()};

    // With these inputs a full run would store other values, so a -1 found afterwards shows that
    // the variable was not written.
    m_form->calculation.ntraits = -1;
    m_form->calculation.lambdas = {-1, -1, -1};
    m_form->calculation.alpha = m_form->calculation.sinalpha = -1;
    m_form->calculation.xinc = m_form->calculation.yinc = -1;
    setQuietly(tab.page.fields()[std::size_t(field)], text);
    ReportSpy reports;
    TApplication::instance().runReported([&]() { diagram == Reflection ? m_form->comcalcclick(nullptr) : m_form->oncalcclick2(nullptr); });

    QCOMPARE(reports.texts().size(), 1);
    QCOMPARE(reports.texts().front().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text));
    // Fields are read and stored one by one, from density to incidence. When green fails, field is
    // 2: 1200 and 450 are stored, while green and red stay at -1.
    QCOMPARE(m_form->calculation.ntraits, field > 0 ? 1200 : -1);
    QCOMPARE(m_form->calculation.lambdas[0], field > 1 ? 450.0f : -1.0f);
    QCOMPARE(m_form->calculation.lambdas[1], field > 2 ? 550.0f : -1.0f);
    QCOMPARE(m_form->calculation.lambdas[2], field > 3 ? 700.0f : -1.0f);
    // Incidence is read last, so no row gets far enough to store the angle, its sine or the start
    // of the incident ray.
    QCOMPARE(m_form->calculation.alpha, -1.0);
    QCOMPARE(m_form->calculation.sinalpha, -1.0);
    QCOMPARE(QPoint(m_form->calculation.xinc, m_form->calculation.yinc), QPoint(-1, -1));
    const QList<QPoint> labelsAfter = {tab.page.incidentLabel->pos(), tab.page.rayLabels[0]->pos(), tab.page.rayLabels[1]->pos(), tab.page.rayLabels[2]->pos()};
    const QStringList captionsAfter = {tab.page.incidentLabel->caption(), tab.page.rayLabels[0]->caption(), tab.page.rayLabels[1]->caption(),
                                       tab.page.rayLabels[2]->caption()};
    QCOMPARE(labelsAfter, labelsBefore);
    QCOMPARE(captionsAfter, QStringList(4));
    // Without this, captions that had been empty all along would pass.
    QVERIFY(!captionsBefore.contains(QString()));
    const QString mismatch = compareDrawing(tab.page.drawing->existingCanvas()->bitmap(), QRect(0, 0, 600, 400), {});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRayDiagram::everyRayThatExistsIsDrawn_data()
{
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QStringList>("wavelengths");
    // Blue, green, red: the ray's end, none where it has no solution.
    QTest::addColumn<QList<QPoint>>("ends");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("failing");

    // At 1800 lines/mm and α = 0: sin β = 0,81 for 450 nm, 0,99 for 550 nm,
    // 1,26 for 700 nm.
    const QStringList increasing = {"450", "550", "700"};
    // The reversed order makes the first ray fail, which shows that those after it are still
    // drawn.
    const QStringList decreasing = {"700", "550", "450"};
    // The rays end 400 from (300, 400): for sin β = 0.81 that is 300 + 400 × 0.81 = 624 and 400 −
    // 400 × 0.586 ≈ 165. An end given as {} is the null point.
    QTest::newRow("reflection, red has none")
        << int(Reflection) << increasing << QList<QPoint>{{624, 165}, {696, 344}, {}}
        << QStringList{"54,1°", "81,89°", ""} << "Rayon rouge (700 nm), ordre 1 : sin β = 1,26";
    QTest::newRow("reflection, blue has none")
        << int(Reflection) << decreasing << QList<QPoint>{{}, {696, 344}, {624, 165}}
        << QStringList{"", "81,89°", "54,1°"} << "Rayon bleu (700 nm), ordre 1 : sin β = 1,26";
    // Here they run 200 down and to the left from (300, 200), which gives the sine its minus sign:
    // 300 − 200 × 0.81 = 138 and 200 + 200 × 0.586 ≈ 317.
    QTest::newRow("transmission, red has none")
        << int(Transmission) << increasing << QList<QPoint>{{138, 317}, {102, 228}, {}}
        << QStringList{"54,1°", "81,89°", ""} << "Rayon rouge (700 nm), ordre 1 : sin β = −1,26";
    QTest::newRow("transmission, blue has none")
        << int(Transmission) << decreasing << QList<QPoint>{{}, {102, 228}, {138, 317}}
        << QStringList{"", "81,89°", "54,1°"} << "Rayon bleu (700 nm), ordre 1 : sin β = −1,26";
}

// A wavelength without a solution stops nothing: the rays before and after
// it are drawn and labelled, its own label is emptied where it stood, and
// one report, after the drawing, names it.
void TestRayDiagram::everyRayThatExistsIsDrawn()
{
    QFETCH(int, diagram);
    QFETCH(QStringList, wavelengths);
    QFETCH(QList<QPoint>, ends);
    QFETCH(QStringList, labels);
    QFETCH(QString, failing);

    const Tab tab = tabOf(*m_form, Diagram(diagram));
    // Gives every label a caption and a place, so the checks below can tell an emptied label from
    // one never filled.
    QTest::mouseClick(tab.page.calc, Qt::LeftButton);
    std::array<QPoint, 3> before;
    for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY(!tab.page.rayLabels[i]->caption().isEmpty());
        before[i] = tab.page.rayLabels[i]->pos();
    }
    setQuietly(tab.page.lineDensity, QStringLiteral("1800"));
    for (std::size_t i = 0; i < 3; ++i)
        setQuietly(tab.page.wavelengths[i], wavelengths[qsizetype(i)]);
    ReportSpy reports;
    QTest::mouseClick(tab.page.calc, Qt::LeftButton);

    // At this incidence the incident label stands at its ray's start, so its position serves as
    // that end of the ray.
    QList<ExpectedRay> expected = {{tab.page.incidentLabel->pos(), tab.meeting, clBlack}};
    for (std::size_t i = 0; i < 3; ++i) {
        const QPoint end = ends[qsizetype(i)];
        QCOMPARE(tab.page.rayLabels[i]->caption(), labels[qsizetype(i)]);
        // The null point marks a ray without solution, so no real end in the data may be (0, 0).
        if (end.isNull()) {
            // Emptied, it covers nothing of the page.
            QCOMPARE(tab.page.rayLabels[i]->pos(), before[i]);
            QCOMPARE(tab.page.rayLabels[i]->width(), 0);
            continue;
        }
        // Where its ray's end lies beyond the drawing, the label moves in.
        const TLabel *label = tab.page.rayLabels[i];
        const QPoint computed = end + tab.labelOffsets[i];
        // An end at 624 is beyond the 600 wide drawing; where such a label went is left to
        // labelsMisplacedOnTab below.
        if (labelArea(tab.page).contains(QRect(computed, label->designSizeFor(label->caption()))))
            QCOMPARE(label->pos(), computed);
        expected.append({tab.meeting, end, rayColours[i]});
    }
    const QString misplaced = labelsMisplacedOnTab(*m_form, tab.page);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    const QString mismatch = compareDrawing(tab.page.drawing->existingCanvas()->bitmap(), QRect(0, 0, 600, 400), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(reports.texts().size(), 1);
    const QStringList lines = reports.texts().front().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Opération en virgule flottante incorrecte."));
    QVERIFY2(lines[1].startsWith(failing), qPrintable(lines[1]));
}

// A field that does not parse ends the run before any ray: no ray is drawn
// and no label keeps a number, the incident one included.
void TestRayDiagram::fieldThatDoesNotParseEmptiesTheRaysItStops()
{
    for (const Diagram diagram : {Reflection, Transmission}) {
        const Tab tab = tabOf(*m_form, diagram);
        QTest::mouseClick(tab.page.calc, Qt::LeftButton);
        setQuietly(tab.page.wavelengths[1], QStringLiteral("abc"));
        ReportSpy reports;
        QTest::mouseClick(tab.page.calc, Qt::LeftButton);
        // Comparing the whole list requires exactly one report with both its lines: the general
        // message and the one naming the field.
        QCOMPARE(reports.texts(),
                 QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte.\nLongueur d'onde du rayon "
                                            "vert : « abc » n'est pas un nombre entier.")});
        QCOMPARE(tab.page.incidentLabel->caption(), QString());
        for (const TLabel *label : tab.page.rayLabels)
            QCOMPARE(label->caption(), QString());
        const QString mismatch = compareDrawing(tab.page.drawing->existingCanvas()->bitmap(), QRect(0, 0, 600, 400), {});
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // Mended, the field gives every ray back.
        setQuietly(tab.page.wavelengths[1], QStringLiteral("550"));
        QTest::mouseClick(tab.page.calc, Qt::LeftButton);
        // 1200 lines/mm × 0.00055 mm = 0.66, the sine of 41.3°.
        QCOMPARE(tab.page.rayLabels[1]->caption(), QStringLiteral("41,3°"));
        QCOMPARE(reports.texts().size(), 1);
    }
}

void TestRayDiagram::zeroOrderIsOneGreyRay_data()
{
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QString>("label");
    // At α = 30: mirrored off the reflection grating, straight through the
    // transmission one.
    QTest::newRow("reflection") << int(Reflection) << QPoint(100, 54) << "00,0°";
    // The reflected end is 300 − 400 × 0.5 = 100 and 400 − 400 × 0.866 ≈ 54; the transmitted one
    // is 300 + 200 × 0.5 = 400 and 200 + 200 × 0.866 ≈ 373.
    QTest::newRow("transmission") << int(Transmission) << QPoint(400, 373) << "00,0°";
}

// In the zero order the three wavelengths leave as one ray: drawn once, in
// grey, with one label, the blue one.
void TestRayDiagram::zeroOrderIsOneGreyRay()
{
    QFETCH(int, diagram);
    QFETCH(QPoint, end);
    QFETCH(QString, label);

    const Tab tab = tabOf(*m_form, Diagram(diagram));
    setQuietly(tab.page.incidence, QStringLiteral("30"));
    ReportSpy reports;
    // No calc click follows, so assigning the order must itself redraw the tab, using the
    // incidence set just above.
    tab.page.order->assignValue(0);
    QVERIFY(reports.texts().isEmpty());
    QCOMPARE(tab.page.rayLabels[0]->caption(), label);
    QCOMPARE(tab.page.rayLabels[0]->pos(), end + tab.labelOffsets[0]);
    QCOMPARE(tab.page.rayLabels[1]->caption(), QString());
    QCOMPARE(tab.page.rayLabels[2]->caption(), QString());
    const QString mismatch = compareDrawing(tab.page.drawing->existingCanvas()->bitmap(), QRect(0, 0, 600, 400),
                                            {{tab.page.incidentLabel->pos(), tab.meeting, clBlack}, {tab.meeting, end, 0x808080}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRayDiagram::transmissionBitmapKeepsItsLowerRows()
{
    QVERIFY(!m_form->pic2->hasPicture());
    m_form->oncalcclick2(nullptr);
    // Held by reference over the later runs so that their drawing is seen in it: a run must draw
    // on this bitmap, not replace it.
    const QImage &bitmap = m_form->pic2->existingCanvas()->bitmap();
    QCOMPARE(bitmap.size(), QSize(600, 432));
    for (const char *alpha : {"30", "0", "90"}) {
        setQuietly(m_form->alpha2txt, QString::fromLatin1(alpha));
        m_form->oncalcclick2(nullptr);
    }
    // The pen keeps the colour of the ray drawn last, so red shows that the last run got as far as
    // its final ray.
    QCOMPARE(m_form->pic2->existingCanvas()->penColor(), clRed);
    // No recompute clears these 32 rows, so anything drawn into them would still be there.
    for (int y = 400; y < 432; ++y)
        for (int x = 0; x < 600; ++x)
            QCOMPARE(bitmap.pixelColor(x, y), QColor(Qt::white));
}

void TestRayDiagram::transmissionTakesItsDimensionsFromTheReflectionArea()
{
    m_form->pic->resize(500, 300);
    m_form->oncalcclick2(nullptr);
    // The height of pic sets where the rays meet: half of 300 is 150, and the start 200 above that
    // is -50.
    QCOMPARE(QPoint(m_form->calculation.xinc, m_form->calculation.yinc), QPoint(300, -50));
    // For red, 1200 × 0.0007 = 0.84 is the sine: 300 − 200 × 0.84 = 132 and 150 + 200 × 0.543 ≈
    // 259.
    QCOMPARE(QPoint(m_form->calculation.xdif, m_form->calculation.ydif), QPoint(132, 259));
}

void TestRayDiagram::calcButtonsRecompute()
{
    // Real clicks test the buttons' wiring, which direct calls of the handlers pass by. The blue
    // sine is 1200 × 0.00045 = 0.54, that of 32.68°.
    QTest::mouseClick(m_form->comcalc, Qt::LeftButton);
    QCOMPARE(m_form->etikbleu->caption(), QStringLiteral("32,68°"));
    QTest::mouseClick(m_form->comcalc2, Qt::LeftButton);
    QCOMPARE(m_form->etikbleu2->caption(), QStringLiteral("32,68°"));
    // The blue ray ends at 300 − 200 × 0.54 = 192 and 200 + 200 × 0.842 ≈ 368; its label stands 10
    // below.
    QCOMPARE(m_form->etikbleu2->pos(), QPoint(192, 378));
}

TALVIN_GUI_TEST_MAIN(TestRayDiagram)
#include "tst_raydiagram.moc"
