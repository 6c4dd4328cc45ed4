// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepcontrols.h"

#include "chartnames.h"
#include "unsolvednotes.h"

#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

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
        // Angle by angle, blue, green, red, as the points were computed.
        std::array<qsizetype, 3> next{};
        for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
            for (std::size_t i = 0; i < curves.size(); ++i) {
                if (next[i] < curves[i].size() && curves[i][next[i]].x() == incidence) {
                    controls.series[i]->addXY(incidence, curves[i][next[i]].y());
                    ++next[i];
                } else {
                    controls.series[i]->addNullXY(incidence);
                }
            }
        }
        std::vector<widgets::LegendEntry> legend;
        for (std::size_t i = 0; i < curves.size(); ++i)
            legend.push_back({wavelengthName(sweep.wavelengths[i]), controls.series[i]->seriesColor()});
        controls.chart.setLegend(legend);
        controls.chart.setNote(unsolvedNotes(sweep.unsolved, sweep.wavelengths).join(QLatin1Char('\n')));
    }
    if (sweep.failure)
        std::rethrow_exception(sweep.failure);
}

}
