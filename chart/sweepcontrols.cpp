// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepcontrols.h"

#include "chartnames.h"
#include "unsolvednotes.h"

#include "optics/spectralcolour.h"
#include "widgets/tchart.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include <algorithm>
#include <span>

namespace chart {

// Links the controls to the sweep at both ends: the fields are copied into plain inputs, and a
// computed result is put on the chart. showIncidenceSweep chooses between the fields' curves and a
// source's lines. Either way the other group's series are emptied, its own are filled through
// fillSeries, and the legend, the note and legendSeries are replaced together so that they name
// the same curves.
SweepInputs readSweepInputs(const SweepControls &controls)
{
    optics::PerRay<std::string> wavelengths;
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
        wavelengths[ray] = controls.wavelengths[ray]->text().toStdString();
    // Texts are copied unparsed, so a bad one only fails in the sweep. A negative index, which a
    // combo box without a selection gives, is raised to 0 and takes the first source.
    return {
        .lineDensity = controls.lineDensity.text().toStdString(),
        .wavelengths = wavelengths,
        .quantity = controls.deviation.isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle,
        .order = controls.order.value(),
        .source = optics::sources[std::size_t(std::max(controls.source.currentIndex(), 0))],
    };
}

namespace {

// Last curve first, the order the chart lists the fields' series in, then
// angle by angle, curve by curve, as the points were computed.
void fillSeries(std::span<widgets::TLineSeries *const> series, std::span<const QList<QPointF> *const> curves)
{
    // The test comes before the decrement, so the unsigned index visits 2, 1, 0 for three series
    // and stops without wrapping.
    for (std::size_t i = series.size(); i-- > 0;)
        series[i]->clear();
    // For each curve, the index of its first point not yet added, starting at 0.
    std::vector<qsizetype> next(curves.size());
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const QList<QPointF> &curve = *curves[i];
            // With points at 0, 1 and 3, angle 2 finds the point at 3 waiting, adds a null point
            // and leaves the index where it is. Points must therefore be at whole angles in
            // ascending order. The size is tested first so that a finished curve is not read past
            // its end.
            if (next[i] < curve.size() && curve[next[i]].x() == incidence) {
                series[i]->addXY(incidence, curve[next[i]].y());
                ++next[i];
            } else {
                series[i]->addNullXY(incidence);
            }
        }
    }
}

void showFields(const IncidenceSweep &sweep, const SweepChart &shown)
{
    for (widgets::TLineSeries *series : shown.lineSeries)
        series->clear();
    // Needs the curves to be set, which showIncidenceSweep has checked.
    const optics::PerRay<QList<QPointF>> &curves = *sweep.curves;
    std::vector<const QList<QPointF> *> points;
    // Taken by reference, so the pointers lead to the sweep's own lists and not to a loop copy.
    for (const QList<QPointF> &curve : curves)
        points.push_back(&curve);
    fillSeries(shown.series, points);
    std::vector<widgets::LegendEntry> legend;
    for (std::size_t i = 0; i < curves.size(); ++i)
        legend.push_back({wavelengthName(sweep.wavelengths[i]), shown.series[i]->seriesColor()});
    shown.chart.setLegend(legend);
    shown.chart.setNote(unsolvedNotes(sweep.unsolved, sweep.wavelengths).join(QLatin1Char('\n')));
    shown.legendSeries.assign(shown.series.begin(), shown.series.end());
}

void showLines(const IncidenceSweep &sweep, const SweepChart &shown)
{
    for (widgets::TLineSeries *series : shown.series)
        series->clear();
    std::vector<widgets::TLineSeries *> &series = shown.lineSeries;
    // Series are added but not removed: going from three lines to five adds two, and going back
    // reuses the first three. Black only lasts until the line's colour is set below.
    while (series.size() < sweep.lines.size())
        series.push_back(shown.chart.addSeries(widgets::clBlack));
    std::vector<const QList<QPointF> *> points;
    std::vector<widgets::LegendEntry> legend;
    for (std::size_t i = 0; i < sweep.lines.size(); ++i) {
        const LineCurve &curve = sweep.lines[i];
        const optics::Rgb colour = optics::wavelengthColour(curve.line.nanometres);
        // Set before the legend entry, which reads the colour back from the series.
        series[i]->setColour(widgets::fromRgb(colour.r, colour.g, colour.b));
        points.push_back(&curve.points);
        legend.push_back({lineCurveName(curve.line), series[i]->seriesColor()});
    }
    // Limited to the series in use, as there may be more series than curves after a source with
    // more lines.
    fillSeries(std::span(series).first(sweep.lines.size()), points);
    for (std::size_t i = sweep.lines.size(); i < series.size(); ++i)
        series[i]->clear();
    shown.chart.setLegend(legend);
    shown.chart.setNote(unsolvedNotes(sweep.lines).join(QLatin1Char('\n')));
    shown.legendSeries.assign(series.begin(), series.begin() + std::ptrdiff_t(sweep.lines.size()));
}

}

void showIncidenceSweep(const IncidenceSweep &sweep, const SweepChart &shown)
{
    // Set for a lamp too, though its lists are empty then; unset means that a field did not parse.
    if (sweep.curves) {
        if (sweep.lines.empty())
            showFields(sweep, shown);
        else
            showLines(sweep, shown);
    }
    // Raised last, so the curves that were computed are already on the chart.
    if (sweep.failure)
        std::rethrow_exception(sweep.failure);
}

}
