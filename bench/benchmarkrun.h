// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

class TForm1;

// The zoom a 1920 x 1080 screen gives the window in full screen, the menu
// bar above the content at about its zoomed height.
int fullScreenPercent(const TForm1 &form);

// Runs the benchmarks the command line names through the reporter, their
// repetitions and their floors' taking turns, so that a change in the
// machine's load falls on both alike; a flag given on the command line still
// wins.
int runInterleaved(int argc, char **argv, benchmark::BenchmarkReporter &reporter);
