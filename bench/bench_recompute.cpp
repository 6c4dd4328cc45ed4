// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_recompute
#include "app/startup.h"
#include "app/talvin1.h"

#include "optics/angletext.h"
#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/numerics.h"
#include "optics/wholenumber.h"
#include "widgets/tapplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TForm1 *form = nullptr;

void reflectionRecompute(benchmark::State &state)
{
    for (auto _ : state)
        form->comcalcclick(nullptr);
}
BENCHMARK(reflectionRecompute);

void transmissionRecompute(benchmark::State &state)
{
    for (auto _ : state)
        form->oncalcclick2(nullptr);
}
BENCHMARK(transmissionRecompute);

// The sweep, and the chart taking its points on the next event-loop turn.
void incidenceSweep(benchmark::State &state)
{
    for (auto _ : state) {
        form->graphique();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(incidenceSweep);

// The floor: a reflection recomputation's parsing, arithmetic and texts,
// with no control touched.
void reflectionArithmeticOnly(benchmark::State &state)
{
    using namespace optics;
    for (auto _ : state) {
        calc.ntraits = parseWholeNumber("1200");
        float lambdas[3] = {float(parseWholeNumber("450")), float(parseWholeNumber("550")), float(parseWholeNumber("700"))};
        calc.alpha = parseWholeNumber("30");
        calc.sinalpha = double(sine(toRadians(calc.alpha)));
        calc.xinc = roundToPixel(calc.xcentre - 400 * sine(toRadians(calc.alpha)));
        calc.yinc = roundToPixel(400 - 400 * cosine(toRadians(calc.alpha)));
        benchmark::DoNotOptimize(incidentText("30"));
        for (float lambda : lambdas) {
            calc.sinbeta = reflectionSinBeta(lambda, calc.ntraits, calc.sinalpha);
            calc.beta = diffractionAngle(calc.sinbeta);
            calc.xdif = roundToPixel(400 * sine(calc.beta) + calc.xcentre);
            calc.ydif = roundToPixel(400 - 400 * cosine(calc.beta));
            benchmark::DoNotOptimize(angleText(reflectionDeviation(calc.beta, calc.alpha), ","));
        }
    }
}
BENCHMARK(reflectionArithmeticOnly);

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
