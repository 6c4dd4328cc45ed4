// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/sweepcontrols.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace widgets {
class TChart;
class TLineSeries;
class TTabSheet;
}

// The chart tab. Its chart, the heaviest control of the window, is made
// when first needed (the tab shown, its picture or points asked for), not
// before the window's first frame: until then the latest change of each
// kind is kept and shown on the chart once it is made, so that it shows
// what it would have shown had it been made at once. Its series go in the
// rays' order, the order every computation and table takes them in.
class ChartPage
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // `made` runs once the chart exists, before the changes kept are shown.
    ChartPage(widgets::TTabSheet &page, std::function<void()> made);

    widgets::TTabSheet *const page;
    // The picture's file name, translated under TForm1.
    const char *const pictureName = QT_TRANSLATE_NOOP("TForm1", "talvin-graphique");
    // The chart's title in the first order.
    const QString title;
    const QString bottomAxisTitle;

    bool isMade() const { return m_chart != nullptr; }
    // The chart, made now if it was not yet.
    widgets::TChart &chart();
    // None until the chart is made.
    widgets::TChart *madeChart() const { return m_chart; }
    // None until the chart is made.
    optics::PerRay<widgets::TLineSeries *> series{};
    // A lamp's or white light's curves, made as a source first needs them.
    std::vector<widgets::TLineSeries *> lineSeries;
    // The series the legend names, the fields' or the lines', as the chart's
    // picture and readout read them.
    const std::vector<const widgets::TLineSeries *> &readSeries() const { return m_legendSeries; }

    // What the window changes on the chart, each shown at once on a chart
    // made, else kept until it is.
    // `ranges` says whether the sweep has a point: one without leaves the
    // vertical axis at the range of the last that had.
    void showSweep(std::function<void(const chart::SweepChart &)> show, bool ranges);
    void setTitle(const QString &title, const QString &secondLine);
    void setLeftAxisTitle(const QString &title);
    void setMarkedX(std::optional<double> x);

private:
    // In the order a chart made late is given them.
    enum Change { RangingSweep, Sweep, Title, AxisTitle, MarkedX, changeCount };
    void change(Change kind, std::function<void(const chart::SweepChart &)> show);

    std::function<void()> m_made;
    widgets::TChart *m_chart = nullptr;
    std::array<std::function<void(const chart::SweepChart &)>, changeCount> m_kept;
    bool m_keptSweepRanges = false;
    std::vector<const widgets::TLineSeries *> m_legendSeries;
};
