// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartdescription.h"

#include "lightsourcenames.h"
#include "raynames.h"

#include "optics/angletext.h"
#include "widgets/tapplication.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts of this file, translated under one context.
class ChartDescription
{
    Q_DECLARE_TR_FUNCTIONS(ChartDescription)
};

// The number is narrowed to float for optics::angleText and written with the application's own
// decimal separator, passed as a standard string.
QString angleOf(double quantity)
{
    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    return QString::fromStdString(optics::angleText(static_cast<float>(quantity), separator));
}

QString describeCurve(const QList<QPointF> &points)
{
    // Must return before front() and back(), which need at least one point, and before the minimum
    // is dereferenced.
    if (points.isEmpty())
        return ChartDescription::tr("aucune valeur");
    // Compares the values, not the incidences; among equal minima the first in the list wins. For
    // the points (0, 30), (15, 20) and (30, 25) the text gives 30 at 0°, the minimum 20 at 15°,
    // then 25 at 30°.
    const auto lowest = std::min_element(points.begin(), points.end(),
                                         [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    const auto at = [](const QPointF &point) {
        return ChartDescription::tr("%1 à %2°").arg(angleOf(point.y()), wholeNumberText(point.x()));
    };
    return ChartDescription::tr("%1, minimum %2, %3").arg(at(points.front()), at(*lowest), at(points.back()));
}

}

namespace {

// Each curve by its name, in the chart's order.
QString describeCurves(optics::Quantity quantity, const std::vector<std::pair<QString, const QList<QPointF> *>> &curves,
                       const QStringList &notes)
{
    QStringList sentences{quantity == optics::Quantity::Deviation ? ChartDescription::tr("Déviation selon l'angle d'incidence.")
                                          : ChartDescription::tr("Angle de diffraction selon l'angle d'incidence.")};
    for (const auto &[name, points] : curves)
        sentences.append(ChartDescription::tr("%1 : %2.").arg(name, describeCurve(*points)));
    // Notes come without a full stop, which is added here.
    for (const QString &note : notes)
        sentences.append(note + QLatin1Char('.'));
    return sentences.join(QLatin1Char(' '));
}

}

// Pairs by index, so curve i and wavelength i must belong to ray i. Only pointers to the curves
// are gathered; they stay valid because the caller's lists outlive this call.
QString describeChart(optics::Quantity quantity, const optics::PerRay<QList<QPointF>> &curves,
                      const optics::CalcState &state, const QStringList &notes, bool trueColours)
{
    std::vector<std::pair<QString, const QList<QPointF> *>> named;
    for (std::size_t i = 0; i < curves.size(); ++i)
        named.emplace_back(rayName(i, wholeNumberText(state.lambdas[i]), trueColours), &curves[i]);
    return describeCurves(quantity, named, notes);
}

QString describeChart(optics::Quantity quantity, const std::vector<chart::LineCurve> &lines, const QStringList &notes)
{
    std::vector<std::pair<QString, const QList<QPointF> *>> named;
    // Has to be a reference: the address of the points is kept, and that of a copy would dangle
    // after each turn.
    for (const chart::LineCurve &line : lines)
        named.emplace_back(lineName(line.line), &line.points);
    return describeCurves(quantity, named, notes);
}
