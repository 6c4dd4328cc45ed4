// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console's table, then each benchmark's time over that of its floor,
// the same work done in bare Qt, beside the most it may take.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string benchmark;
        std::string floor;
        double limit;
    };

    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> m_ratios;
    // Real time per iteration: the median of the repetitions when there are
    // several, otherwise the one run's.
    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_singles;
};
