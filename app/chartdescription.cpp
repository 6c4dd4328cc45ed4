// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartdescription.h"

#include "raynames.h"

#include "optics/angletext.h"
#include "optics/errors.h"
#include "widgets/accessiblegraphic.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The texts of this file, translated under one context.
class ChartDescription
{
    Q_DECLARE_TR_FUNCTIONS(ChartDescription)
};

QString angleOf(double quantity)
{
    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    return QString::fromStdString(optics::angleText(static_cast<float>(quantity), separator));
}

QString describeCurve(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return ChartDescription::tr("aucune valeur");
    const auto lowest = std::min_element(points.begin(), points.end(),
                                         [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    const auto at = [](const QPointF &point) {
        return ChartDescription::tr("%1 à %2°").arg(angleOf(point.y()), wholeNumberText(point.x()));
    };
    return ChartDescription::tr("%1, minimum %2, %3").arg(at(points.front()), at(*lowest), at(points.back()));
}

}

QString describeChart(const chart::SweepControls &controls, const optics::CalcState &state)
{
    QStringList sentences{controls.deviationChosen.isChecked() ? ChartDescription::tr("Déviation selon l'angle d'incidence.")
                                                               : ChartDescription::tr("Angle de diffraction selon l'angle d'incidence.")};
    const std::array<float, 3> wavelengths = {state.lambdab, state.lambdav, state.lambdar};
    for (std::size_t i = 0; i < controls.series.size(); ++i)
        sentences.append(ChartDescription::tr("%1 : %2.").arg(rayName(i, wholeNumberText(wavelengths[i])),
                                             describeCurve(controls.series[i]->points())));
    return sentences.join(QLatin1Char(' '));
}

void sweepDescribed(const chart::SweepControls &controls, widgets::TChart &chart, optics::CalcState &state)
{
    try {
        chart::sweepIncidence(controls, state);
    } catch (const optics::InvalidOperation &) {
        // The curves stop at the wavelength with no solution.
        widgets::describeGraphic(chart, describeChart(controls, state));
        throw;
    }
    widgets::describeGraphic(chart, describeChart(controls, state));
}
