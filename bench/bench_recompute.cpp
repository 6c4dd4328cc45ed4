// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_recompute
// After the table, each recompute's time over that of its floor, the same
// work done in bare Qt. The reflection page's repaints at zoom 200 % and at
// the zoom of full screen on a 1920 x 1080 screen must each take under one
// frame at 60 Hz, 16 ms, and so must a resize of the shown window to
// 1920 x 1080, as full screen gives it, with its page fitted and painted.
// With QT_SCALE_FACTOR=2, reflectionRepaint is the cost of painting the
// drawing area on a HiDPI screen. Moving the current angle's line and
// moving the readout by one degree must each cost at most a bare chart's
// redraw.
#include "benchmarkrun.h"
#include "ratioreporter.h"

#include "app/startup.h"
#include "app/talvin1.h"
#include "app/windowzoom.h"

#include "optics/angletext.h"
#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/numerics.h"
#include "optics/wholenumber.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QValueAxis>

#include <benchmark/benchmark.h>

namespace {

TForm1 *form = nullptr;

// Shown and hidden again, so that a widget and its children are laid out at
// their real sizes, as when the user first looks at them; hidden, nothing
// repaints while the benchmarks run.
void showOnce(QWidget &widget, QSize size)
{
    widget.resize(size);
    widget.show();
    QCoreApplication::processEvents();
    widget.hide();
}

// The diagram alone, as a change of the angle recomputes it at every step;
// Calc also sweeps the chart, which incidenceSweep times.
void reflectionRecompute(benchmark::State &state)
{
    for (auto _ : state)
        form->ontextchange(nullptr);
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
    CalcState calc;
    const std::int32_t xcentre = form->xcentre;
    for (auto _ : state) {
        calc.ntraits = parseWholeNumber("1200");
        float lambdas[3] = {float(parseWholeNumber("450")), float(parseWholeNumber("550")), float(parseWholeNumber("700"))};
        calc.alpha = parseWholeNumber("30");
        calc.sinalpha = double(sine(toRadians(calc.alpha)));
        calc.xinc = roundToPixel(xcentre - 400 * sine(toRadians(calc.alpha)));
        calc.yinc = roundToPixel(400 - 400 * cosine(toRadians(calc.alpha)));
        benchmark::DoNotOptimize(incidentText("30"));
        for (float lambda : lambdas) {
            calc.sinbeta = reflectionSinBeta(lambda, calc.ntraits, calc.sinalpha);
            calc.beta = diffractionAngle(calc.sinbeta);
            calc.xdif = roundToPixel(400 * sine(calc.beta) + xcentre);
            calc.ydif = roundToPixel(400 - 400 * cosine(calc.beta));
            benchmark::DoNotOptimize(angleText(reflectionDeviation(calc.beta, calc.alpha), ","));
        }
    }
}
BENCHMARK(reflectionArithmeticOnly);

// The floor of a recompute of either diagram: what it shows, done in bare
// Qt. A 600 x 400 picture cleared, four lines drawn on it, four labels
// re-titled and moved, one repaint asked for.
void recomputeFloor(benchmark::State &state)
{
    QWidget page;
    QImage picture(600, 400, QImage::Format_RGB32);
    const std::array<QColor, 4> colours = {Qt::black, Qt::blue, Qt::darkGreen, Qt::red};
    const std::array<QLine, 4> rays = {QLine(300, 0, 300, 400), QLine(300, 400, 516, 63), QLine(300, 400, 564, 99),
                                       QLine(300, 400, 636, 183)};
    const std::array<QString, 4> texts = {QStringLiteral("incident: 0 °"), QStringLiteral("32,68°"),
                                          QStringLiteral("41,3°"), QStringLiteral("57,14°")};
    std::array<QLabel *, 4> labels;
    for (QLabel *&label : labels)
        label = new QLabel(&page);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            painter.setPen(colours[i]);
            painter.drawLine(rays[i]);
        }
        painter.end();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->setText(texts[i]);
            labels[i]->move(rays[i].p2());
        }
        page.update();
    }
}
BENCHMARK(recomputeFloor);

// The floor of the sweep: the same points handed to a bare chart, one
// replace per series, the vertical axis ranged, one event-loop turn.
void sweepFloor(benchmark::State &state)
{
    form->graphique();
    QChartView view;
    QChart *chart = view.chart();
    auto *bottom = new QValueAxis;
    auto *left = new QValueAxis;
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    std::vector<std::pair<QLineSeries *, QList<QPointF>>> curves;
    for (const widgets::TLineSeries *series : {form->Series1, form->Series2, form->Series3}) {
        auto *line = new QLineSeries;
        chart->addSeries(line);
        line->attachAxis(bottom);
        line->attachAxis(left);
        curves.emplace_back(line, series->points());
    }
    showOnce(view, form->Chart1->size());
    for (auto _ : state) {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const auto &[line, points] : curves) {
            line->replace(points);
            for (const QPointF &point : points) {
                low = std::min(low, point.y());
                high = std::max(high, point.y());
            }
        }
        left->setRange(low, high);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(sweepFloor);

// The strip of the chart a vertical mark at that angle covers, with its
// dots, as the view repaints it when the mark moves.
QRegion markStrip(const widgets::TChart &chart, int angle)
{
    const QRectF plot = chart.chart()->plotArea();
    const qreal x = chart.chart()->mapToPosition(QPointF(angle, 0), chart.chart()->series().front()).x();
    return QRect(QPoint(int(x) - 6, int(plot.top()) - 6), QPoint(int(x) + 6, int(plot.bottom()) + 6));
}

// The current-angle line and its dots moved one degree, as a change of the
// angle moves them, the event-loop turn that follows, and the repaint of
// the strips it left and reached, which is all the view paints again.
void currentAngleMove(benchmark::State &state)
{
    form->graphique();
    QCoreApplication::processEvents();
    widgets::TChart &chart = *form->Chart1;
    QImage screen(chart.size(), QImage::Format_ARGB32_Premultiplied);
    int angle = 30;
    for (auto _ : state) {
        const int from = angle;
        angle = angle == 30 ? 31 : 30;
        chart.setMarkedX(angle);
        QCoreApplication::processEvents();
        static_cast<QWidget &>(chart).render(&screen, QPoint(), markStrip(chart, from) + markStrip(chart, angle));
    }
}
BENCHMARK(currentAngleMove);

// Each rectangle of the region two pixels larger, for the antialiased edges.
QRegion grown(const QRegion &region)
{
    QRegion larger;
    for (const QRect &rect : region)
        larger += rect.adjusted(-2, -2, 2, 2);
    return larger;
}

// The readout moved one degree by the pointer: the move the view hears, the
// event-loop turn that follows, and the repaint of what it left and reached
// (the line's strips and the box).
void readoutMove(benchmark::State &state)
{
    form->graphique();
    QCoreApplication::processEvents();
    widgets::TChart &chart = *form->Chart1;
    QChart *shown = chart.chart();
    const auto pointAt = [&chart, shown](int angle) {
        const QPointF at(shown->mapToPosition(QPointF(angle, 0), shown->series().front()).x(), shown->plotArea().center().y());
        return chart.mapFromScene(shown->mapToScene(at));
    };
    const std::array<QPoint, 2> points = {pointAt(30), pointAt(31)};
    QImage screen(chart.size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        const QRegion before = grown(chart.readoutArea());
        QMouseEvent moved(QEvent::MouseMove, points[next], chart.viewport()->mapToGlobal(points[next]), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart.viewport(), &moved);
        next = 1 - next;
        QCoreApplication::processEvents();
        static_cast<QWidget &>(chart).render(&screen, QPoint(), before + grown(chart.readoutArea()));
    }
}
BENCHMARK(readoutMove);

// The floor of moving a mark on the chart: its plot drawn once in bare Qt
// Charts, three curves of 91 points on two value axes, at the chart's size.
void chartRedrawFloor(benchmark::State &state)
{
    QChartView view;
    QChart *chart = view.chart();
    auto *bottom = new QValueAxis;
    auto *left = new QValueAxis;
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    for (const widgets::TLineSeries *series : {form->Series1, form->Series2, form->Series3}) {
        auto *line = new QLineSeries;
        chart->addSeries(line);
        line->attachAxis(bottom);
        line->attachAxis(left);
        line->replace(series->points());
    }
    bottom->setRange(0, 90);
    left->setRange(30, 90);
    showOnce(view, form->Chart1->size());
    QImage screen(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        static_cast<QWidget &>(view).render(&screen);
}
BENCHMARK(chartRedrawFloor);

// The reflection drawing area painted as the screen paints it, at the
// screen's device pixel ratio.
void reflectionRepaint(benchmark::State &state)
{
    form->comcalcclick(nullptr);
    const qreal ratio = qApp->devicePixelRatio();
    QImage screen(form->pic->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    for (auto _ : state)
        form->pic->render(&screen);
    state.SetLabel("device pixel ratio " + std::to_string(ratio));
}
BENCHMARK(reflectionRepaint);

// The reflection page recomputed and painted whole, as the screen paints
// it, at a zoom; the zoom is undone after.
void atZoom(benchmark::State &state, int percent, bool repaint)
{
    form->Zoom->setPercent(percent);
    form->comcalcclick(nullptr);
    QImage screen(form->TabSheet1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (repaint)
            form->TabSheet1->render(&screen);
        else
            form->ontextchange(nullptr);
    }
    state.SetLabel("zoom " + std::to_string(percent) + " %");
    form->Zoom->setPercent(100);
}

void reflectionRecomputeZoom200(benchmark::State &state)
{
    atZoom(state, 200, false);
}
BENCHMARK(reflectionRecomputeZoom200);

void reflectionRecomputeFullScreen(benchmark::State &state)
{
    atZoom(state, fullScreenPercent(*form), false);
}
BENCHMARK(reflectionRecomputeFullScreen);

void reflectionPageRepaint(benchmark::State &state)
{
    atZoom(state, 100, true);
}
BENCHMARK(reflectionPageRepaint);

void reflectionPageRepaintZoom200(benchmark::State &state)
{
    atZoom(state, 200, true);
}
BENCHMARK(reflectionPageRepaintZoom200);

void reflectionPageRepaintFullScreen(benchmark::State &state)
{
    atZoom(state, fullScreenPercent(*form), true);
}
BENCHMARK(reflectionPageRepaintFullScreen);

// The window resized between 1280 x 720 and the 1920 x 1080 of full screen
// on a desktop's screen, each time taking its fitted layout and painted on
// the next event-loop turn: the shown page, its menu bar and the zoom's
// placing of every control. One resize per iteration.
const std::array<QSize, 2> fittedSizes = {QSize(1920, 1080), QSize(1280, 720)};

void fullScreenResize(benchmark::State &state)
{
    form->PageControl1->setActivePage(form->TabSheet1);
    form->show();
    QCoreApplication::processEvents();
    std::size_t turn = 0;
    for (auto _ : state) {
        form->resize(fittedSizes[turn++ % 2]);
        QCoreApplication::processEvents();
    }
    state.SetLabel("1920 x 1080, 1280 x 720");
    form->hide();
    form->Zoom->setPercent(100);
    form->PageControl1->setActivePage(form->TabSheet2);
}
BENCHMARK(fullScreenResize);

// The same window's controls as bare Qt widgets of their kinds, at their
// places and texts, the chart with the sweep's points.
void mirrorControls(QWidget *from, QWidget *to, std::vector<std::pair<QWidget *, QRect>> &placed)
{
    for (QWidget *control : from->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QWidget *bare = nullptr;
        if (qobject_cast<widgets::TChart *>(control)) {
            auto *view = new QChartView(to);
            for (const widgets::TLineSeries *series : {form->Series1, form->Series2, form->Series3}) {
                auto *line = new QLineSeries;
                line->replace(series->points());
                view->chart()->addSeries(line);
            }
            view->chart()->createDefaultAxes();
            bare = view;
        } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
            bare = new QGroupBox(box->title(), to);
            mirrorControls(box, bare, placed);
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            bare = new QLineEdit(field->text(), to);
        } else if (qobject_cast<QSpinBox *>(control)) {
            bare = new QSpinBox(to);
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            bare = new QCheckBox(check->text(), to);
        } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            bare = new QRadioButton(radio->text(), to);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            bare = new QPushButton(button->text(), to);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            bare = new QLabel(label->text(), to);
        } else {
            // A drawing, a shape or the spin's arrows: a picture of its size.
            auto *picture = new QLabel(to);
            QPixmap shown(control->size());
            shown.fill(Qt::white);
            picture->setPixmap(shown);
            picture->setScaledContents(true);
            bare = picture;
        }
        placed.emplace_back(bare, control->geometry());
    }
}

// The floor: the same pages in bare Qt resized alike, every control placed
// and its font set at the factor that fits, then one event-loop turn.
void fullScreenFloor(benchmark::State &state)
{
    QWidget window;
    auto *menu = new QMenuBar(&window);
    for (const char *title : {"Fichier", "Affichage", "Aide"})
        menu->addMenu(QLatin1String(title));
    auto *tabs = new QTabWidget(&window);
    std::vector<std::pair<QWidget *, QRect>> placed;
    for (widgets::TTabSheet *sheet : {form->TabSheet1, form->TabSheet2, form->TabSheet3}) {
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("page"));
        mirrorControls(sheet, page, placed);
    }
    for (const auto &[control, design] : placed)
        control->setGeometry(design);
    window.show();
    QCoreApplication::processEvents();
    const QFont font = window.font();
    std::size_t turn = 0;
    for (auto _ : state) {
        const QSize size = fittedSizes[turn++ % 2];
        window.resize(size);
        const qreal factor = std::min(size.width() / 776.0, (size.height() - menu->height()) / 470.0);
        window.setFont(widgets::zoom::scaled(font, factor));
        menu->setGeometry(0, 0, size.width(), menu->sizeHint().height());
        tabs->setGeometry(QRect(QPoint(0, menu->height()), QSize(776, 470) * factor));
        for (const auto &[control, design] : placed)
            control->setGeometry(widgets::zoom::scaled(design, factor));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(fullScreenFloor);

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    form = &window;
    window.PageControl1->setActivePage(window.TabSheet2);
    showOnce(window, window.size());
    RatioReporter reporter({{"reflectionRecompute", "recomputeFloor", 1.3},
                            {"transmissionRecompute", "recomputeFloor", 1.3},
                            {"incidenceSweep", "sweepFloor", 2.0},
                            {"fullScreenResize", "fullScreenFloor", 2.0},
                            {"currentAngleMove", "chartRedrawFloor", 1.0},
                            {"readoutMove", "chartRedrawFloor", 1.0}});
    return runInterleaved(argc, argv, reporter);
}
