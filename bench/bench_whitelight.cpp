// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_whitelight
// White light in every order on the reflection tab at the zoom of full
// screen on a 1920 x 1080 screen: the diagram recomputed and the page
// painted whole, as the screen paints it, must take under one frame at
// 60 Hz, 16 ms, at 1200 lines/mm. Its cost grows with the rays alone: at
// 600 lines/mm more orders leave the grating, and the time per ray is the
// same. Each is set against its floor, the same count of lines and labels
// painted in bare Qt at the same scale.
#include "benchmarkrun.h"
#include "ratioreporter.h"

#include "app/raypage.h"
#include "app/startup.h"
#include "app/talvin1.h"
#include "app/windowzoom.h"

#include "diagrams/raydiagram.h"
#include "widgets/tapplication.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tpagecontrol.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

TForm1 *form = nullptr;

// The rays a white-light diagram in every order draws at that density, the
// incident one included, as the program computes them.
std::size_t raysAt(const char *lines)
{
    diagrams::RayDiagramInputs inputs{lines, {"450", "550", "700"}, "0", optics::Quantity::Deviation, ",",
                                      QSize(600, 400), 300};
    inputs.allOrders = true;
    inputs.source = optics::LightSource::WhiteLight;
    optics::CalcState state;
    const diagrams::RayDiagram diagram = computeRayDiagram(diagrams::reflection, inputs, state);
    return 1 + diagram.lines.size() + diagram.otherOrders.size();
}

void countRays(benchmark::State &state, std::size_t rays)
{
    state.counters["rays"] = double(rays);
    // Seconds per ray: the same at both densities where the cost is linear.
    state.counters["per_ray"] =
        benchmark::Counter(double(rays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// White light in every order at that density, recomputed as a change of
// the angle recomputes it, and the page painted whole.
void whiteLight(benchmark::State &state, const char *lines)
{
    const int percent = fullScreenPercent(*form);
    form->Zoom->setPercent(percent);
    form->ntxt->setText(QLatin1String(lines));
    form->reflectionTab().source->setCurrentIndex(1);
    form->tousordres->setChecked(true);
    QImage screen(form->TabSheet1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form->ontextchange(nullptr);
        form->TabSheet1->render(&screen);
    }
    countRays(state, raysAt(lines));
    state.SetLabel("zoom " + std::to_string(percent) + " %");
    form->tousordres->setChecked(false);
    form->reflectionTab().source->setCurrentIndex(0);
    form->ntxt->setText(QStringLiteral("1200"));
    form->Zoom->setPercent(100);
}

BENCHMARK_CAPTURE(whiteLight, 1200, "1200");
BENCHMARK_CAPTURE(whiteLight, 600, "600");

// The floor: a 600 x 400 picture cleared and the same count of rays drawn
// on it, each in a colour of its own, then drawn again onto a page of the
// full screen's size at its scale, smooth, with the labels' texts: what
// the page's repaint of a drawing list amounts to.
void bareQt(benchmark::State &state, const char *lines)
{
    const std::size_t rays = raysAt(lines);
    const qreal scale = fullScreenPercent(*form) / 100.0;
    QImage picture(600, 400, QImage::Format_RGB32);
    QImage screen((QSizeF(776, 470) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    std::vector<std::pair<QLine, QColor>> drawn;
    for (std::size_t i = 0; i < rays; ++i) {
        const double angle = -1.5 + 3.0 * double(i) / double(rays);
        drawn.push_back({QLine(300, 400, 300 + int(400 * std::sin(angle)), 400 - int(400 * std::cos(angle))),
                         QColor::fromHsv(int(i * 300 / rays), 255, 200)});
    }
    const QStringList texts = {QStringLiteral("incident: 0 °"), QStringLiteral("380 nm : 27,13°"),
                               QStringLiteral("780 nm : 69,39°"), QStringLiteral("-1"), QStringLiteral("-1"),
                               QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("-2")};
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        for (const auto &[line, colour] : drawn) {
            painter.setPen(colour);
            painter.drawLine(line);
        }
        painter.end();
        screen.fill(Qt::white);
        QPainter page(&screen);
        page.scale(scale, scale);
        // Smooth lines a pixel wide at the design size, as any scaled
        // painting of lines draws them.
        page.setRenderHint(QPainter::Antialiasing);
        for (const auto &[line, colour] : drawn) {
            page.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
            page.drawLine(QLineF(line).translated(0.5, 0.5));
        }
        for (qsizetype i = 0; i < texts.size(); ++i)
            page.drawText(QPoint(20 + 40 * int(i), 20), texts[i]);
    }
    countRays(state, rays);
}

BENCHMARK_CAPTURE(bareQt, 1200, "1200");
BENCHMARK_CAPTURE(bareQt, 600, "600");

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    form = &window;
    window.PageControl1->setActivePage(window.TabSheet1);
    window.show();
    QCoreApplication::processEvents();
    window.hide();
    RatioReporter reporter({{"whiteLight/1200", "bareQt/1200", 2.0},
                            {"whiteLight/600", "bareQt/600", 2.0}});
    return runInterleaved(argc, argv, reporter);
}
