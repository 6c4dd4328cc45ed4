// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: build/bench/bench_startup [rounds [floor program]]
// (another floor and program, such as variants built to find where the time
// goes, may be named instead of the two built here)
// Talvin's start against its floor, a bare Qt window with a chart view
// (bench_startupfloor): each is started as a process on a private X
// server, in alternating order, and timed from its start to its first
// expose and to its first paint; its resident memory is read then. Prints
// the medians and Talvin's times and memory over the floor's, the limit on
// the time to the first expose.
#include "firstpaint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The most a start may take over the floor's, in time and in memory.
constexpr double timeLimit = 1.05;
constexpr double memoryLimit = 1.10;
// Starts before the measured ones, so that both find the libraries and the
// font cache as warm.
constexpr int warmUps = 2;

struct Program
{
    const char *name;
    std::vector<std::string> command;
    std::vector<double> exposeSeconds;
    std::vector<double> seconds;
    std::vector<double> processorSeconds;
    std::vector<double> residentKiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void startOnce(FirstPaintWatcher &watcher, Program &program, bool kept)
{
    const FirstPaint paint = watcher.measure(program.command);
    if (!kept)
        return;
    program.exposeSeconds.push_back(paint.exposeSeconds);
    program.seconds.push_back(paint.seconds);
    program.processorSeconds.push_back(paint.processorSeconds);
    program.residentKiB.push_back(double(paint.residentKiB));
}

void printRatio(const char *what, double value, double limit)
{
    std::printf("%-28s %.3f  (at most %.2f)%s\n", what, value, limit, value <= limit ? "" : "  TOO MUCH");
}

}

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (rounds < 1 || argc == 3 || argc > 4) {
        std::cerr << "usage: bench_startup [rounds [floor program]]\n";
        return 2;
    }
    try {
        PrivateXServer server(TALVIN_XVFB);
        FirstPaintWatcher watcher(server.display());
        Program floor{"floor", {argc == 4 ? argv[2] : TALVIN_STARTUP_FLOOR}, {}, {}, {}, {}};
        Program talvin{"talvin", {argc == 4 ? argv[3] : TALVIN_PROGRAM}, {}, {}, {}, {}};
        for (int round = 0; round < warmUps + rounds; ++round) {
            // ABBA: neither program always follows the other.
            Program &first = round % 2 == 0 ? floor : talvin;
            Program &second = round % 2 == 0 ? talvin : floor;
            startOnce(watcher, first, round >= warmUps);
            startOnce(watcher, second, round >= warmUps);
        }
        std::printf("%d starts each (median):\n", rounds);
        for (const Program *program : {&floor, &talvin}) {
            std::printf("  %-8s %7.1f ms to the first expose, %7.1f ms to the first paint (processor %5.1f ms)"
                        "  %7.0f KiB resident\n",
                        program->name, median(program->exposeSeconds) * 1000, median(program->seconds) * 1000,
                        median(program->processorSeconds) * 1000, median(program->residentKiB));
        }
        printRatio("Start over the floor's:", median(talvin.exposeSeconds) / median(floor.exposeSeconds), timeLimit);
        std::printf("%-28s %.3f\n", "To the first paint:", median(talvin.seconds) / median(floor.seconds));
        std::printf("%-28s %.3f\n", "Processor time over the floor's:",
                    median(talvin.processorSeconds) / median(floor.processorSeconds));
        printRatio("Memory over the floor's:", median(talvin.residentKiB) / median(floor.residentKiB), memoryLimit);
    } catch (const std::exception &error) {
        std::cerr << "bench_startup: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
