// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriestable.h"

#include "tablecheck.h"

#include "widgets/tapplication.h"
#include "widgets/tlineseries.h"

namespace checks {

QString tableMatchesSeries(const QString &table, const std::array<const widgets::TLineSeries *, 3> &series)
{
    return tableMatchesPoints(table, widgets::TApplication::instance().decimalSeparator(),
                              {&series[0]->points(), &series[1]->points(), &series[2]->points()});
}

}
