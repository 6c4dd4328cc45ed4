// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchmarkrun.h"

#include "app/talvin1.h"

#include <QMenuBar>

#include <algorithm>
#include <vector>

int fullScreenPercent(const TForm1 &form)
{
    const int menu = form.MainMenu1->sizeHint().height();
    // The tighter of width and height decides: for a menu hint of 20, 1920 / 776 is 2.474 and 1035
    // / 470 is 2.202, so the result is 220.
    const qreal fit = std::min(1920.0 / 776, (1080.0 - 2.25 * menu) / 470);
    return int(fit * 100);
}

int runInterleaved(int argc, char **argv, benchmark::BenchmarkReporter &reporter)
{
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    // Inserted right after the program name, because later flags override earlier ones.
    arguments.insert(arguments.begin() + 1, interleaving);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
