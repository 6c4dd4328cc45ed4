// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpicture.h"

#include "pointstable.h"

#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tlineseries.h"
#include "widgets/zoom.h"

namespace chart {

pictures::PagePicture chartPicture(widgets::TChart &shown, const optics::PerRay<const widgets::TLineSeries *> &series,
                                  const QString &name, const QString &tableParameters)
{
    const auto table = [&shown, series, tableParameters]() {
        const QStringList legend = shown.legendTexts();
        optics::PerRay<QString> names;
        optics::PerRay<const QList<QPointF> *> curves;
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
            names[ray] = legend.value(qsizetype(ray));
            curves[ray] = &series[ray]->points();
        }
        return pointsTable(names, curves, widgets::TApplication::instance().decimalSeparator(), tableParameters)
            .toUtf8();
    };
    return {shown.parentWidget(), widgets::zoom::designGeometry(&shown), name, table, {}, {}};
}

}
