// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "optics/calcstate.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"

#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

using namespace widgets;

namespace {

// Checks the incidence sweep through the whole form: a test changes fields or buttons, calls
// graphique, then reads the series, the axes or the calculation state. The expected angles follow
// from the grating relation, the sine of the diffraction angle being wavelength times line density
// less the sine of the incidence. The start values give 0.54, 0.66 and 0.84 for blue, green and
// red at zero incidence. Angles are compared within half a unit of the second decimal, as the
// expected values are written with two.
bool near(double actual, double expected, double tolerance = 0.005)
{
    return std::fabs(actual - expected) <= tolerance;
}

}

class TestIncidenceSweep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and cleanup after it, so changed fields and planted state
    // do not reach the next test.
    void init() { m_form = buildForm(); }
    void cleanup() { m_form.reset(); }

    void startUpFillsEverySeries();
    void quantityValues_data();
    void quantityValues();
    void zeroWavelengthFollowsTheIncidence();
    void failureKeepsThePointsComputedBeforeIt();
    void fieldThatDoesNotParseKeepsTheCurves();
    void sweepIgnoresTheIncidenceField();
    void chartShowsTheCurvesRangedToTheData();

private:
    // Blue comes first, so an index here matches the blue, green, red order of the expected
    // values.
    std::array<TLineSeries *, 3> blueGreenRed() const
    {
        return m_form->chartTab().series;
    }

    std::unique_ptr<TForm1> m_form;
};

// Calls no sweep itself: building the form has to have filled the series.
void TestIncidenceSweep::startUpFillsEverySeries()
{
    QCOMPARE(m_form->Series1->seriesColor(), clRed);
    QCOMPARE(m_form->Series2->seriesColor(), clGreen);
    QCOMPARE(m_form->Series3->seriesColor(), clBlue);
    // 91 points are the angles 0 to 90 with none missing, so a point's index is also its angle.
    for (const TLineSeries *series : blueGreenRed()) {
        QCOMPARE(series->count(), 91);
        for (int i = 0; i < 91; ++i)
            QCOMPARE(series->points()[i].x(), double(i));
    }
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("Déviation"));
    // The sweep leaves the red wavelength at 90 degrees behind.
    QCOMPARE(m_form->calculation.sinbeta, static_cast<double>(1e-6L * 700 * 1200 - 1.0L));
}

void TestIncidenceSweep::quantityValues_data()
{
    QTest::addColumn<bool>("deviation");
    QTest::addColumn<int>("incidence");
    QTest::addColumn<double>("blue");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("red");

    // At 1 degree the blue sine is 0.54 less 0.01745, or 0.52255, an angle of 31.50; the deviation
    // adds the incidence and gives 32.50. At 90 degrees the sine is -0.46, the angle -27.39 and
    // the deviation 62.61.
    QTest::newRow("deviation at 0") << true << 0 << 32.68 << 41.30 << 57.14;
    QTest::newRow("deviation at 1") << true << 1 << 32.50 << 40.98 << 56.34;
    QTest::newRow("deviation at 90") << true << 90 << 62.61 << 70.12 << 80.79;
    QTest::newRow("diffraction angle at 0") << false << 0 << 32.68 << 41.30 << 57.14;
    QTest::newRow("diffraction angle at 1") << false << 1 << 31.50 << 39.98 << 55.34;
    QTest::newRow("diffraction angle at 90") << false << 90 << -27.39 << -19.88 << -9.21;
}

void TestIncidenceSweep::quantityValues()
{
    QFETCH(bool, deviation);
    QFETCH(int, incidence);
    QFETCH(double, blue);
    QFETCH(double, green);
    QFETCH(double, red);

    chooseQuietly(deviation ? m_form->optdev : m_form->optdisp);
    m_form->graphique();
    const std::array<double, 3> expected = {blue, green, red};
    for (std::size_t i = 0; i < 3; ++i) {
        // Indexing by the angle relies on every angle having a solution, which holds here as the
        // sines stay between -0.46 and 0.84.
        const double y = blueGreenRed()[i]->points()[incidence].y();
        QVERIFY2(near(y, expected[i]), qPrintable(QString::number(y, 'f', 5)));
        // A point holds the displayed single, widened.
        QCOMPARE(double(float(y)), y);
    }
}

void TestIncidenceSweep::zeroWavelengthFollowsTheIncidence()
{
    // With a zero wavelength the diffraction angle is minus the incidence, so the two cancel in
    // the deviation.
    setQuietly(m_form->lambb, QStringLiteral("0"));
    m_form->graphique();
    for (const QPointF &point : m_form->Series3->points())
        QVERIFY(near(point.y(), 0, 1e-4));
    // The field still holds zero; only the quantity changes, and the curve becomes a falling line
    // from 0 to -90.
    chooseQuietly(m_form->optdisp);
    m_form->graphique();
    for (const QPointF &point : m_form->Series3->points())
        QVERIFY(near(point.y(), -point.x(), 1e-4));
}

void TestIncidenceSweep::failureKeepsThePointsComputedBeforeIt()
{
    ReportSpy reports;
    const double blueBefore = m_form->calculation.beta;
    // At zero incidence 450 nm now gives a sine of 0.9, which is 64.16 degrees, while 550 nm would
    // need 1.1, which no angle has.
    setQuietly(m_form->ntxt, QStringLiteral("2000"));
    TApplication::instance().runReported([this]() { m_form->graphique(); });

    QCOMPARE(reports.messages(), QStringList{QStringLiteral("Opération en virgule flottante incorrecte.")});
    QCOMPARE(m_form->Series3->count(), 1);
    QCOMPARE(m_form->Series3->points()[0].x(), 0.0);
    QVERIFY(near(m_form->Series3->points()[0].y(), 64.16));
    QCOMPARE(m_form->Series2->count(), 0);
    QCOMPARE(m_form->Series1->count(), 0);
    QCOMPARE(m_form->calculation.sinbeta, static_cast<double>(1e-6L * 550 * 2000));
    QVERIFY(m_form->calculation.beta != blueBefore);
    QVERIFY(near(m_form->calculation.beta * 180 / M_PI, 64.16));
}

void TestIncidenceSweep::fieldThatDoesNotParseKeepsTheCurves()
{
    ReportSpy reports;
    // A copy taken before the run, to compare the series with afterwards.
    const QList<QPointF> before = m_form->Series2->points();
    // Values that no field holds: finding them again at the end shows that neither the field in
    // error nor the one after it was stored.
    m_form->calculation.lambdav = 11;
    m_form->calculation.lambdar = 12;
    setQuietly(m_form->ntxt, QStringLiteral("600"));
    setQuietly(m_form->lambb, QStringLiteral("400"));
    // Only the middle wavelength is wrong; the line density and the first wavelength are valid and
    // are expected in the state.
    setQuietly(m_form->lambv, QStringLiteral("5.5"));
    TApplication::instance().runReported([this]() { m_form->graphique(); });

    QCOMPARE(reports.messages(), QStringList{QStringLiteral("'5.5' n'est pas une valeur entière correcte.")});
    QCOMPARE(m_form->Series2->points(), before);
    QCOMPARE(m_form->Series1->count(), 91);
    QCOMPARE(m_form->calculation.ntraits, 600);
    QCOMPARE(m_form->calculation.lambdab, 400.0f);
    QCOMPARE(m_form->calculation.lambdav, 11.0f);
    QCOMPARE(m_form->calculation.lambdar, 12.0f);
}

void TestIncidenceSweep::sweepIgnoresTheIncidenceField()
{
    const QList<QPointF> before = m_form->Series3->points();
    // Neither this value nor the text put in the field below may have an effect: a sweep that
    // parsed the field would fail, and one that stored an angle would replace the 12.
    m_form->calculation.alpha = 12;
    m_form->xcentre = 0;
    setQuietly(m_form->alphatxt, QStringLiteral("not even a number"));
    m_form->graphique();
    QCOMPARE(m_form->Series3->points(), before);
    QCOMPARE(m_form->calculation.alpha, 12.0);
    m_form->xcentre = 300;
}

void TestIncidenceSweep::chartShowsTheCurvesRangedToTheData()
{
    // Lets work waiting in the event loop finish before the axes are read.
    QCoreApplication::processEvents();
    const QValueAxis *left = m_form->Chart1->leftAxis();
    const QValueAxis *bottom = m_form->Chart1->bottomAxis();
    QCOMPARE(bottom->min(), 0.0);
    QCOMPARE(bottom->max(), 90.0);
    QCOMPARE(bottom->titleText(), QStringLiteral("Angle d'incidence (°)"));
    QCOMPARE(left->titleText(), QStringLiteral("Déviation"));
    QCOMPARE(m_form->Chart1->chart()->title(), QStringLiteral("Talvin en réflexion"));
    QVERIFY(!m_form->Chart1->chart()->legend()->isVisible());
    for (const TLineSeries *series : blueGreenRed())
        QCOMPARE(series->shown()->points(), series->points());
    // Folds the values of the three curves with the given function. It starts from a real point,
    // not from zero, so it serves for the minimum and the maximum alike.
    const auto extreme = [this](auto pick) {
        double value = m_form->Series1->points()[0].y();
        for (const TLineSeries *series : blueGreenRed())
            for (const QPointF &point : series->points())
                value = pick(value, point.y());
        return value;
    };
    // The axis is expected to end exactly at the data, with no margin.
    QCOMPARE(left->min(), extreme([](double a, double b) { return std::min(a, b); }));
    QCOMPARE(left->max(), extreme([](double a, double b) { return std::max(a, b); }));
    // The blue deviation goes on falling after 1 degree, from 32.50 to about 31.33 near 16
    // degrees, so a range taken from the first points alone would fail here.
    QVERIFY(left->min() < m_form->Series3->points()[1].y());

    chooseQuietly(m_form->optdisp);
    m_form->graphique();
    QCoreApplication::processEvents();
    // The diffraction angle falls as the incidence grows, and blue has the smallest sine, so its
    // point at 90 degrees is the lowest of the three curves.
    QCOMPARE(left->min(), m_form->Series3->points()[90].y());
    QCOMPARE(m_form->Series3->shown()->points(), m_form->Series3->points());

    const QImage shot = m_form->Chart1->grab().toImage();
    // Samples the middle column at its two ends: the gradient's top colour above, nearly white
    // below.
    QCOMPARE(shot.pixelColor(shot.width() / 2, 0), toQColor(TChart::gradientTop));
    QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() - 1).lightness() >= 250);
    // Counts pixels near each colour instead of probing places, as where a curve runs depends on
    // the layout.
    for (TColor colour : {clRed, clGreen, clBlue})
        QVERIFY(checks::countNear(shot, toQColor(colour)) > 200);
}

TALVIN_GUI_TEST_MAIN(TestIncidenceSweep)
#include "tst_incidencesweep.moc"
