// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/buildform.h"
#include "app/tests/slanteddiagram.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"
#include "tests/support/widgetpictures.h"

#include "widgets/timage.h"

// Both ray diagrams, computed as usual, rendered at twice the resolution and
// as SVG, as an export or a HiDPI screen shows them.
class TestRayDiagramScales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_form = buildForm(); }
    void cleanup() { m_form.reset(); }

    void diagrams_data();
    void diagrams();
    void drawingListsStaySmall();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestRayDiagramScales::diagrams_data()
{
    addSlantedDiagramRows();
}

void TestRayDiagramScales::diagrams()
{
    QFETCH(bool, reflection);
    QFETCH(QSize, doubled);

    const SlantedDiagram diagram = drawSlanted(*m_form, reflection);
    const QImage picture = checks::renderedAtTwice(*diagram.drawing);
    QCOMPARE(picture.size(), doubled);
    const QString doubledRay = doubledRays(picture, diagram);
    QVERIFY2(doubledRay.isEmpty(), qPrintable(doubledRay));

    const checks::SvgContents svg = checks::readSvg(checks::renderedAsSvg(*diagram.drawing));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(svg.images, 0);
    for (const char *colour : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(colour)), colour);
}

// Each recompute clears what the last one drew, on the transmission tab too,
// where the clearing leaves the bitmap's lower rows alone.
void TestRayDiagramScales::drawingListsStaySmall()
{
    // At -45 degrees the reflection tab fails, at 90 its incident ray lies
    // below the bitmap.
    const ReportSpy reports;
    for (const QString angle : {"0", "30", "-45", "90", "4"}) {
        setQuietly(m_form->alphatxt, angle);
        setQuietly(m_form->alpha2txt, angle);
        widgets::TApplication::instance().runReported([this]() { m_form->comcalcclick(nullptr); });
        widgets::TApplication::instance().runReported([this]() { m_form->oncalcclick2(nullptr); });
    }
    // The clearing rectangle and four rays; the transmission list also keeps
    // the white of the new bitmap below the cleared rows.
    QCOMPARE(m_form->pic->existingCanvas()->drawing().items().size(), std::size_t(5));
    QCOMPARE(m_form->pic2->existingCanvas()->drawing().items().size(), std::size_t(6));
}

TALVIN_GUI_TEST_MAIN(TestRayDiagramScales)

#include "tst_raydiagramscales.moc"
