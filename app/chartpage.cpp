// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpage.h"

#include "layoutstyle.h"

#include "chart/chartnames.h"
#include "diagrams/raytable.h"
#include "widgets/tchart.h"
#include "widgets/tpagecontrol.h"
#include "widgets/zoom.h"

#include <QEvent>

#include <algorithm>
#include <utility>

// The texts are translated as the window is made, in its language, however
// late the chart is.
ChartPage::ChartPage(widgets::TTabSheet &sheet, std::function<void()> made)
    : page(&sheet)
    , title(tr("Talvin en réflexion"))
    , bottomAxisTitle(tr("Angle d'incidence (°)"))
    , m_made(std::move(made))
{
}

// Made on a window already zoomed, the chart takes the zoom's place and
// fonts as if it had been zoomed with the page. Its series are listed from
// the last ray to the first.
widgets::TChart &ChartPage::chart()
{
    if (m_chart)
        return *m_chart;
    m_chart = named(new widgets::TChart(page), "Chart1");
    widgets::zoom::setDesignGeometry(m_chart, QRect(6, 3, 752, 428));
    m_chart->setTitle(title);
    // Steps of 15 degrees: the angles a student knows.
    m_chart->setBottomAxis(0, chart::lastIncidence, bottomAxisTitle, 15);
    for (std::size_t ray = optics::rayCount; ray-- > 0;)
        series[ray] = m_chart->addSeries(diagrams::rayTable[ray].colour);
    m_legendSeries.assign(series.begin(), series.end());
    m_chart->zoomFonts(widgets::zoom::factorOf(m_chart));
    m_chart->show();
    m_made();
    // Its curves, and the range they give the axis, follow each change at
    // once, not on the event loop's next turn: the range of a sweep kept
    // for it is taken before the next is shown, and the chart may be made
    // to be rendered or read right away.
    const chart::SweepChart shown{*m_chart, series, lineSeries, m_legendSeries};
    for (auto &kept : m_kept) {
        if (kept) {
            std::exchange(kept, nullptr)(shown);
            QCoreApplication::sendPostedEvents(m_chart, QEvent::MetaCall);
        }
    }
    return *m_chart;
}

void ChartPage::change(Change kind, std::function<void(const chart::SweepChart &)> show)
{
    if (m_chart)
        show({*m_chart, series, lineSeries, m_legendSeries});
    else
        m_kept[kind] = std::move(show);
}

void ChartPage::showSweep(std::function<void(const chart::SweepChart &)> show, bool ranges)
{
    if (!m_chart && !ranges && m_keptSweepRanges)
        m_kept[RangingSweep] = std::move(m_kept[Sweep]);
    else if (!m_chart && ranges)
        m_kept[RangingSweep] = nullptr;
    if (!m_chart)
        m_keptSweepRanges = ranges;
    change(Sweep, std::move(show));
}

void ChartPage::setTitle(const QString &shownTitle, const QString &secondLine)
{
    change(Title, [shownTitle, secondLine](const chart::SweepChart &shown) { shown.chart.setTitle(shownTitle, secondLine); });
}

void ChartPage::setLeftAxisTitle(const QString &axisTitle)
{
    change(AxisTitle, [axisTitle](const chart::SweepChart &shown) { shown.chart.setLeftAxisTitle(axisTitle); });
}

void ChartPage::setMarkedX(std::optional<double> x)
{
    change(MarkedX, [x](const chart::SweepChart &shown) { shown.chart.setMarkedX(x); });
}
