// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/buildform.h"
#include "app/tests/slanteddiagram.h"

#include "tests/support/guitestmain.h"
#include "tests/support/picturecheck.h"

#include "widgets/timage.h"

// Both ray diagrams, computed as usual, rendered at twice the resolution and
// as SVG, as an export or a HiDPI screen shows them.
class TestRayDiagramScales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, so every row draws on a form of its own and nothing drawn for one
    // row can show up in the next.
    void init() { m_form = buildForm(); }
    void cleanup() { m_form.reset(); }

    void diagrams_data();
    void diagrams();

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
    // The same drawing goes through both outputs, first as pixels and then as SVG.
    const QImage picture = renderedAtTwice(*diagram.drawing);
    QCOMPARE(picture.size(), doubled);
    // The helper answers with a text: an empty one passes, any other becomes the failure message.
    const QString doubledRay = doubledRays(picture, diagram);
    QVERIFY2(doubledRay.isEmpty(), qPrintable(doubledRay));

    const SvgContent svg = readSvg(renderedAsSvg(*diagram.drawing));
    QVERIFY(svg.wellFormed);
    // With no embedded image, what the SVG shows must come from its strokes, whose colours are
    // checked next.
    QCOMPARE(svg.images, 0);
    for (const char *colour : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(colour)), colour);
}

TALVIN_GUI_TEST_MAIN(TestRayDiagramScales)

#include "tst_raydiagramscales.moc"
