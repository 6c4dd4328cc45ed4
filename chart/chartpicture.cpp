// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpicture.h"

#include "pointstable.h"

#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tlineseries.h"
#include "widgets/zoom.h"

namespace chart {

// Describes the chart for export by its parent widget, its design geometry, a name and a function
// that builds the points' table. The table is built when that function is called, from the legend
// and points of that moment. It holds the chart by reference and the series as copied pointers, so
// both must outlive the result.
pictures::PagePicture chartPicture(widgets::TChart &shown, const std::vector<const widgets::TLineSeries *> &series,
                                  const QString &name, const QString &tableParameters)
{
    const auto table = [&shown, series, tableParameters]() {
        const QStringList legend = shown.legendTexts();
        std::vector<QString> names;
        std::vector<const QList<QPointF> *> curves;
        for (std::size_t curve = 0; curve < series.size(); ++curve) {
            // A legend shorter than the series gives an empty name here instead of an index out of
            // range.
            names.push_back(legend.value(qsizetype(curve)));
            curves.push_back(&series[curve]->points());
        }
        return pointsTable(names, curves, widgets::TApplication::instance().decimalSeparator(), tableParameters)
            .toUtf8();
    };
    return {shown.parentWidget(), widgets::zoom::designGeometry(&shown), name, table, {}, {}};
}

}
