// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_export
// What taking a picture out costs, from the shown window to the bytes of the
// file or the clipboard.
#include "app/startup.h"
#include "app/talvin1.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "pictures/pagepicture.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tshape.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TForm1 *form = nullptr;

pictures::PagePicture reflectionPicture()
{
    return diagrams::diagramPicture(*form->pic, *form->talvin, QStringLiteral("reflexion"));
}

pictures::PagePicture chartPicture()
{
    return chart::chartPicture(*form->Chart1, {form->Series3, form->Series2, form->Series1},
                               QStringLiteral("graphique"));
}

// One way out of the program, timed on one picture.
void exportPicture(benchmark::State &state, pictures::PagePicture (*picture)(),
                   void (*writeOut)(const pictures::PagePicture &))
{
    const pictures::PagePicture shown = picture();
    for (auto _ : state)
        writeOut(shown);
}

void png(const pictures::PagePicture &picture)
{
    benchmark::DoNotOptimize(pictures::picturePng(picture));
}

// The rendering alone, without the PNG compression.
void image(const pictures::PagePicture &picture)
{
    benchmark::DoNotOptimize(pictures::pictureImage(picture));
}

void svg(const pictures::PagePicture &picture)
{
    benchmark::DoNotOptimize(pictures::pictureSvg(picture));
}

void pdf(const pictures::PagePicture &picture)
{
    benchmark::DoNotOptimize(pictures::picturePdf(picture));
}

void table(const pictures::PagePicture &picture)
{
    benchmark::DoNotOptimize(picture.table());
}

BENCHMARK_CAPTURE(exportPicture, reflectionPng, reflectionPicture, png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPicture, reflectionImage, reflectionPicture, image)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPicture, reflectionSvg, reflectionPicture, svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPicture, reflectionPdf, reflectionPicture, pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPicture, chartPng, chartPicture, png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPicture, chartTable, chartPicture, table)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    window.ensurePageMade(window.TabSheet2);
    window.show();
    // The chart takes its points on the next turn of the event loop.
    QCoreApplication::processEvents();
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
