// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepcontrols.h"

#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include <algorithm>

namespace chart {

SweepInputs readSweepInputs(const SweepControls &controls)
{
    const auto textOf = [&controls](std::size_t i) { return controls.wavelengths[i]->text().toStdString(); };
    return {
        .lineDensity = controls.lineDensity.text().toStdString(),
        .wavelengths = {textOf(0), textOf(1), textOf(2)},
        .deviationChosen = controls.deviationChosen.isChecked(),
        .order = controls.order.value(),
    };
}

void showIncidenceSweep(const IncidenceSweep &sweep, const SweepControls &controls)
{
    if (sweep.curves) {
        const std::array<QList<QPointF>, 3> &curves = *sweep.curves;
        // Red, green, blue: the order the chart lists its series in.
        for (std::size_t i = controls.series.size(); i-- > 0;)
            controls.series[i]->clear();
        const qsizetype longest = std::max({curves[0].size(), curves[1].size(), curves[2].size()});
        // Angle by angle, blue, green, red, as the points were computed.
        for (qsizetype at = 0; at < longest; ++at) {
            for (std::size_t i = 0; i < curves.size(); ++i) {
                if (at < curves[i].size())
                    controls.series[i]->addXY(curves[i][at].x(), curves[i][at].y());
            }
        }
    }
    if (sweep.failure)
        std::rethrow_exception(sweep.failure);
}

}
