// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_export
// What taking a picture out costs, from the shown window to the bytes of the
// file or the clipboard.
#include "app/startup.h"
#include "app/talvin1.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "widgets/pagepicture.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tshape.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TForm1 *form = nullptr;

widgets::PagePicture reflectionPicture()
{
    return diagrams::diagramPicture(*form->pic, *form->talvin, QStringLiteral("reflexion"));
}

widgets::PagePicture chartPicture()
{
    return chart::chartPicture(*form->Chart1, {form->Series3, form->Series2, form->Series1},
                               QStringLiteral("graphique"));
}

void reflectionPng(benchmark::State &state)
{
    const widgets::PagePicture picture = reflectionPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(widgets::picturePng(picture));
}
BENCHMARK(reflectionPng)->Unit(benchmark::kMillisecond);

// The rendering alone, without the PNG compression.
void reflectionImage(benchmark::State &state)
{
    const widgets::PagePicture picture = reflectionPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(widgets::pictureImage(picture));
}
BENCHMARK(reflectionImage)->Unit(benchmark::kMillisecond);

void reflectionSvg(benchmark::State &state)
{
    const widgets::PagePicture picture = reflectionPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(widgets::pictureSvg(picture));
}
BENCHMARK(reflectionSvg)->Unit(benchmark::kMillisecond);

void reflectionPdf(benchmark::State &state)
{
    const widgets::PagePicture picture = reflectionPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(widgets::picturePdf(picture));
}
BENCHMARK(reflectionPdf)->Unit(benchmark::kMillisecond);

void chartPng(benchmark::State &state)
{
    const widgets::PagePicture picture = chartPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(widgets::picturePng(picture));
}
BENCHMARK(chartPng)->Unit(benchmark::kMillisecond);

void chartTable(benchmark::State &state)
{
    const widgets::PagePicture picture = chartPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.table());
}
BENCHMARK(chartTable)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.show();
    // The chart takes its points on the next turn of the event loop.
    QCoreApplication::processEvents();
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
