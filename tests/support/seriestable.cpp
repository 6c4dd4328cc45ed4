// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriestable.h"

#include "tablecheck.h"

#include "widgets/tapplication.h"
#include "widgets/tlineseries.h"

namespace checks {

// Passes the addresses of the series' own point lists to tableMatchesPoints without copying them,
// so every entry must point to a series that outlives the call.
QString tableMatchesSeries(const QString &table, const optics::PerRay<const widgets::TLineSeries *> &series)
{
    optics::PerRay<const QList<QPointF> *> points;
    for (std::size_t ray = 0; ray < series.size(); ++ray)
        points[ray] = &series[ray]->points();
    return tableMatchesPoints(table, widgets::TApplication::instance().decimalSeparator(), points);
}

}
