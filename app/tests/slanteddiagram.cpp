// SPDX-License-Identifier: GPL-3.0-or-later
#include "slanteddiagram.h"

#include "tests/support/pixels.h"
#include "tests/support/quiet.h"

#include "optics/calcstate.h"

#include <QTest>

void addSlantedDiagramRows()
{
    QTest::addColumn<bool>("reflection");
    // The 1x drawings are 600 x 400 in reflection and 600 x 432 in transmission; the sizes
    // expected at ratio 2 are twice those.
    QTest::addColumn<QSize>("doubled");

    QTest::newRow("reflection") << true << QSize(1200, 800);
    QTest::newRow("transmission") << false << QSize(1200, 864);
}

SlantedDiagram drawSlanted(TForm1 &form, bool reflection)
{
    // The tab's own Calc handler has to run before the ray ends are read from form.calculation.
    setQuietly(reflection ? form.alphatxt : form.alpha2txt, QStringLiteral("30"));
    if (reflection)
        form.comcalcclick(nullptr);
    else
        form.oncalcclick2(nullptr);
    const QPoint meeting = reflection ? QPoint(300, 400) : QPoint(300, 200);
    const QRect inside(0, 0, 600, 400);
    const QPoint incidentStart(form.calculation.xinc, form.calculation.yinc);
    const QPoint redEnd(form.calculation.xdif, form.calculation.ydif);
    // A ray can run leftwards or upwards from its start, so the corners are put in order first;
    // the part outside 600 x 400 is then cut off.
    return {reflection ? form.pic : form.pic2,
            {QRect(incidentStart, meeting).normalized() & inside, QRect(meeting, redEnd).normalized() & inside}};
}

QString doubledRays(const QImage &picture, const SlantedDiagram &diagram)
{
    for (const QRect &ray : diagram.rays) {
        // A ray 300 wide and 100 high needs more than 150 uneven blocks; an empty rectangle fails,
        // since 0 <= 0.
        const int uneven = checks::unevenBlocks(picture, ray);
        if (uneven <= std::max(ray.width(), ray.height()) / 2)
            return QStringLiteral("only %1 uneven blocks along the ray within (%2, %3, %4 x %5)")
                .arg(uneven)
                .arg(ray.x())
                .arg(ray.y())
                .arg(ray.width())
                .arg(ray.height());
    }
    return {};
}
