// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpicture.h"

#include "pointstable.h"

#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tlineseries.h"
#include "widgets/zoom.h"


namespace chart {

pictures::PagePicture chartPicture(widgets::TChart &shown, const std::array<const widgets::TLineSeries *, 3> &series,
                                  const QString &name)
{
    const auto table = [&shown, series]() {
        const QStringList names = shown.legendTexts();
        return pointsTable({names.value(0), names.value(1), names.value(2)},
                           {&series[0]->points(), &series[1]->points(), &series[2]->points()},
                           widgets::TApplication::instance().decimalSeparator())
            .toUtf8();
    };
    return {shown.parentWidget(), widgets::zoom::designGeometry(&shown), name, table, {}};
}

}
