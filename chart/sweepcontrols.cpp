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
    optics::PerRay<std::string> wavelengths;
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
        wavelengths[ray] = controls.wavelengths[ray]->text().toStdString();
    return {
        .lineDensity = controls.lineDensity.text().toStdString(),
        .wavelengths = wavelengths,
        .quantity = controls.deviation.isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle,
        .order = controls.order.value(),
    };
}

void showIncidenceSweep(const IncidenceSweep &sweep, const SweepChart &shown)
{
    if (sweep.curves) {
        const optics::PerRay<QList<QPointF>> &curves = *sweep.curves;
        // Last ray first: the order the chart lists its series in.
        for (std::size_t i = shown.series.size(); i-- > 0;)
            shown.series[i]->clear();
        // Angle by angle, ray by ray, as the points were computed.
        optics::PerRay<qsizetype> next{};
        for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
            for (std::size_t i = 0; i < curves.size(); ++i) {
                if (next[i] < curves[i].size() && curves[i][next[i]].x() == incidence) {
                    shown.series[i]->addXY(incidence, curves[i][next[i]].y());
                    ++next[i];
                } else {
                    shown.series[i]->addNullXY(incidence);
                }
            }
        }
        std::vector<widgets::LegendEntry> legend;
        for (std::size_t i = 0; i < curves.size(); ++i)
            legend.push_back({wavelengthName(sweep.wavelengths[i]), shown.series[i]->seriesColor()});
        shown.chart.setLegend(legend);
        shown.chart.setNote(unsolvedNotes(sweep.unsolved, sweep.wavelengths).join(QLatin1Char('\n')));
    }
    if (sweep.failure)
        std::rethrow_exception(sweep.failure);
}

}
