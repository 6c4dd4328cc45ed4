// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/picturecheck.h"
#include "tests/support/quiet.h"

#include "optics/calcstate.h"
#include "widgets/tedit.h"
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

private:
    std::unique_ptr<TForm1> m_form;
};

void TestRayDiagramScales::diagrams_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("meeting");

    QTest::newRow("reflection") << true << QSize(1200, 800) << QPoint(300, 400);
    QTest::newRow("transmission") << false << QSize(1200, 864) << QPoint(300, 200);
}

// At 30 degrees every ray runs slanted, so none can be drawn in whole 2 x 2
// blocks.
void TestRayDiagramScales::diagrams()
{
    QFETCH(bool, reflection);
    QFETCH(QSize, size);
    QFETCH(QPoint, meeting);

    widgets::TImage *drawing = reflection ? m_form->pic : m_form->pic2;
    setQuietly(reflection ? m_form->alphatxt : m_form->alpha2txt, QStringLiteral("30"));
    if (reflection)
        m_form->comcalcclick(nullptr);
    else
        m_form->oncalcclick2(nullptr);
    const QPoint incidentStart(optics::calc.xinc, optics::calc.yinc);

    const QImage picture = renderedAtTwice(*drawing);
    QCOMPARE(picture.size(), size);
    const QRect inside(0, 0, 600, 400);
    const QRect incident = QRect(incidentStart, meeting).normalized() & inside;
    QVERIFY(unevenBlocks(picture, incident) > incident.height() / 2);
    const QRect red = QRect(meeting, QPoint(optics::calc.xdif, optics::calc.ydif)).normalized() & inside;
    QVERIFY(unevenBlocks(picture, red) > std::max(red.width(), red.height()) / 2);

    const SvgContent svg = readSvg(renderedAsSvg(*drawing));
    QVERIFY(svg.wellFormed);
    QCOMPARE(svg.images, 0);
    for (const char *colour : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(colour)), colour);
}

TALVIN_GUI_TEST_MAIN(TestRayDiagramScales)

#include "tst_raydiagramscales.moc"
