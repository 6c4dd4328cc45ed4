// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygonF>

#include <memory>
#include <optional>
#include <vector>

class QChart;

namespace widgets {

class TLineSeries;

// Each segment of each curve as drawn, in the chart's coordinates, for one
// placing of what lies over the curves: mapped when first asked for, once
// for all who ask, and not at all when nobody does.
class ChartCurves
{
public:
    ChartCurves(QChart &chart, const std::vector<std::unique_ptr<TLineSeries>> &series);

    const std::vector<QPolygonF> &drawn();

private:
    QChart &m_chart;
    const std::vector<std::unique_ptr<TLineSeries>> &m_series;
    std::optional<std::vector<QPolygonF>> m_drawn;
};

}
