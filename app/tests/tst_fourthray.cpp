// SPDX-License-Identifier: GPL-3.0-or-later
// Built only with TALVIN_FOURTH_RAY, a fourth row in the ray table: both
// tabs draw and label a fourth ray, and the chart sweeps a fourth curve,
// though no list of the program names it.
#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "diagrams/raytable.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"

using namespace widgets;

// Clicks the calculating buttons of a freshly built form and looks for each ray of the table in
// what comes out: its colour in the drawing, its label on the page, its curve in the chart. The
// loops run over the ray count and the table, so a ray is found by its index and not by a name.
// The form is made anew before each test and dropped after it, so no result carries over.
class TestFourthRay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_form = buildForm();
        m_form->ensurePageMade(m_form->TabSheet2);
    }
    void cleanup() { m_form.reset(); }

    void everyRayIsDrawnAndLabelled_data();
    void everyRayIsDrawnAndLabelled();
    void everyRayHasItsCurve();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestFourthRay::everyRayIsDrawnAndLabelled_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::newRow("reflection") << false;
    QTest::newRow("transmission") << true;
}

void TestFourthRay::everyRayIsDrawnAndLabelled()
{
    QFETCH(bool, transmission);
    // Without this check the loop below would pass just as well with a table of three rays.
    QCOMPARE(optics::rayCount, std::size_t(4));
    const RayPage &page = transmission ? m_form->transmissionTab() : m_form->reflectionTab();
    page.calc->click();
    const QImage &drawn = page.drawing->existingCanvas()->bitmap();
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
        const QString which = QString::fromLatin1(diagrams::rayTable[ray].wavelength);
        QVERIFY2(checks::countNear(drawn, toQColor(diagrams::rayTable[ray].colour)) > 100, qPrintable(which));
        QVERIFY2(page.rayLabels[ray]->caption().endsWith(QStringLiteral("°")), qPrintable(which));
        // Asks whether the label is shown within its page, which holds whether or not the window
        // itself is on screen.
        QVERIFY2(page.rayLabels[ray]->isVisibleTo(page.page), qPrintable(which));
    }
}

void TestFourthRay::everyRayHasItsCurve()
{
    m_form->comcalc->click();
    const QStringList legend = m_form->Chart1->legendTexts();
    QCOMPARE(legend.size(), qsizetype(optics::rayCount));
    QCOMPARE(legend.back(), QStringLiteral("600 nm"));
    for (const TLineSeries *series : m_form->chartTab().series)
        QCOMPARE(series->points().size(), qsizetype(91));
    // Events still pending are handled first, so that the grab shows the chart after the click.
    QCoreApplication::processEvents();
    const QImage chart = m_form->Chart1->grab().toImage();
    QVERIFY(checks::countNear(chart, toQColor(diagrams::rayTable.back().colour), 40) > 100);
}

TALVIN_GUI_TEST_MAIN(TestFourthRay)

#include "tst_fourthray.moc"
