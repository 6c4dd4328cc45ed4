// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratioreporter.h"

#include <iomanip>
#include <ostream>

#include <unistd.h>

// Coloured on a terminal only, as the library's own reporter is by default.
RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    , m_ratios(std::move(ratios))
{
}

// May run many times before Finalize, so each call only adds to the two maps that the ratios are
// later read from.
void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // The key is the function's name without its arguments, so a later run under the same name
        // replaces the earlier time.
        const std::string &name = run.run_name.function_name;
        // Other aggregates, such as the mean or the deviation, match neither branch and are left
        // out.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_medians[name] = run.GetAdjustedRealTime();
        else if (run.run_type == Run::RT_Iteration)
            m_singles[name] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::Finalize()
{
    // A median wins over a single run; 0.0 stands for a name that was never reported.
    const auto timeOf = [this](const std::string &name) {
        const auto median = m_medians.find(name);
        if (median != m_medians.end())
            return median->second;
        const auto single = m_singles.find(name);
        return single != m_singles.end() ? single->second : 0.0;
    };
    std::ostream &out = GetOutputStream();
    bool headed = false;
    for (const Ratio &ratio : m_ratios) {
        const double time = timeOf(ratio.benchmark);
        const double floor = timeOf(ratio.floor);
        // A pair with a missing time, as when a filter leaves one benchmark out, is skipped, which
        // also keeps zero out of the division.
        if (time == 0 || floor == 0)
            continue;
        if (!headed)
            out << "\nTime over its floor's (real time, median when repeated):\n";
        headed = true;
        // Each time is in its own benchmark's unit, so the pair must share one. For example, 30
        // over 20 gives 1.50, marked as too slow against a limit of 1.4.
        const double value = time / floor;
        out << std::left << std::setw(24) << ratio.benchmark << std::setw(16) << ratio.floor << std::right
            << std::fixed << std::setprecision(2) << value << "  (at most " << ratio.limit << ")"
            << (value <= ratio.limit ? "" : "  TOO SLOW") << '\n';
    }
    ConsoleReporter::Finalize();
}
