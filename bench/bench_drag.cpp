// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_drag
// One step of a drag of the incident ray: the pointer's move by one degree
// as the drawing hears it, the recompute it runs (the diagram, its labels,
// the field, the chart's marker), the event-loop turn that follows and the
// repaint of what the step changed on the page (the drawing with its labels
// and the field), at zoom 100 % and at the zoom of full screen on a
// 1920 x 1080 screen, on either ray page. Its floor is the same drawing in
// bare Qt at the same size: the area cleared, as many lines and texts drawn
// with QPainter, the field's text set, the same region rendered. After the
// table each step's time over its floor's, and the full-screen steps' times
// against 8 ms.
#include "benchmarkrun.h"
#include "ratioreporter.h"

#include "app/raypage.h"
#include "app/startup.h"
#include "app/talvin1.h"
#include "app/windowzoom.h"

#include "diagrams/raydiagram.h"
#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <numbers>

namespace {

TForm1 *form = nullptr;

// On the incident ray at that angle, in the drawing's coordinates at its
// zoom, 250 pixels at zoom 1 from the meeting point.
QPointF onRay(const RayPage &page, int degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const QPointF meeting(300, page.drawing == form->pic ? 400 : 200);
    const double radius = page.drawing == form->pic ? 250 : 150;
    const QPointF design =
        meeting + QPointF(page.row.diagram->incidentSide * radius * std::sin(radians), -radius * std::cos(radians));
    return design * widgets::zoom::factorOf(page.drawing);
}

void sendMouse(QWidget *to, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, to->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// What a step repaints, in the page's coordinates: the drawing, the labels
// lying on it, the field.
QRegion stepRegion(const RayPage &page)
{
    return QRegion(page.drawing->geometry()) + QRegion(page.incidence->geometry().translated(
                                                   page.incidence->parentWidget()->mapTo(page.page, QPoint())));
}

void dragStep(benchmark::State &state, bool transmission, int percent)
{
    form->Zoom->setPercent(percent);
    const RayPage &page = transmission ? form->transmissionTab() : form->reflectionTab();
    form->PageControl1->setActivePage(page.page);
    page.incidence->assignText(QStringLiteral("30"));
    QCoreApplication::processEvents();
    const QRegion region = stepRegion(page);
    QImage screen(page.page->size(), QImage::Format_ARGB32_Premultiplied);
    sendMouse(page.drawing, QEvent::MouseButtonPress, onRay(page, 30), Qt::LeftButton);
    int alpha = 30;
    for (auto _ : state) {
        alpha = alpha == 30 ? 31 : 30;
        sendMouse(page.drawing, QEvent::MouseMove, onRay(page, alpha), Qt::LeftButton);
        QCoreApplication::processEvents();
        page.page->render(&screen, QPoint(), region);
    }
    sendMouse(page.drawing, QEvent::MouseButtonRelease, onRay(page, alpha), Qt::NoButton);
    if (page.incidence->text() != QString::number(alpha))
        state.SkipWithError("the drag did not move the angle");
    state.SetLabel("zoom " + std::to_string(percent) + " %");
    form->Zoom->setPercent(100);
}

// The floor: a bare white page of the same size with an area painting
// white, the hatched grating bar, four lines and four texts, and a field;
// each step changes the lines' ends, the texts and the field's text, and
// renders the same region.
class BareDrawing : public QWidget
{
public:
    BareDrawing(QWidget *parent, qreal factor)
        : QWidget(parent)
        , m_factor(factor)
    {
    }
    void step(int alpha)
    {
        m_alpha = alpha;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.scale(m_factor, m_factor);
        painter.fillRect(QRect(0, 0, 600, 400), Qt::white);
        // The grating bar, hatched as the page's.
        painter.setPen(Qt::black);
        painter.setBrush(QBrush(Qt::darkBlue, Qt::VerPattern));
        painter.drawRect(QRect(187, 399, 224, 17));
        const std::array<QColor, 4> colours = {Qt::black, Qt::blue, Qt::darkGreen, Qt::red};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const double radians = (m_alpha + 15 * static_cast<int>(i)) * std::numbers::pi / 180;
            const QPointF end(300 + 400 * std::sin(radians), 400 - 400 * std::cos(radians));
            painter.setPen(colours[i]);
            painter.drawLine(QPointF(300, 400), end);
            painter.drawText(end, QStringLiteral("%1,%2°").arg(m_alpha + static_cast<int>(i)).arg(14));
        }
    }

private:
    qreal m_factor;
    int m_alpha = 30;
};

void dragStepFloor(benchmark::State &state, const RayPage &shape, int percent)
{
    form->Zoom->setPercent(percent);
    const qreal factor = widgets::zoom::factorOf(shape.drawing);
    // White, as the program's pages are, their ground painted under the
    // region before what lies on it.
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.resize(shape.page->size());
    auto *area = new BareDrawing(&page, factor);
    area->setGeometry(shape.drawing->geometry());
    auto *field = new QLineEdit(&page);
    field->setGeometry(QRect(area->geometry().topRight(), shape.incidence->size()));
    QFont font = field->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    area->setFont(font);
    field->setFont(font);
    page.show();
    QCoreApplication::processEvents();
    page.hide();
    const QRegion region = QRegion(area->geometry()) + QRegion(field->geometry());
    QImage screen(page.size(), QImage::Format_ARGB32_Premultiplied);
    int alpha = 30;
    for (auto _ : state) {
        alpha = alpha == 30 ? 31 : 30;
        area->step(alpha);
        field->setText(QString::number(alpha));
        QCoreApplication::processEvents();
        page.render(&screen, QPoint(), region);
    }
    state.SetLabel("zoom " + std::to_string(percent) + " %");
    form->Zoom->setPercent(100);
}

void reflectionStep(benchmark::State &state)
{
    dragStep(state, false, 100);
}
void reflectionStepFull(benchmark::State &state)
{
    dragStep(state, false, fullScreenPercent(*form));
}
void transmissionStep(benchmark::State &state)
{
    dragStep(state, true, 100);
}
void transmissionStepFull(benchmark::State &state)
{
    dragStep(state, true, fullScreenPercent(*form));
}
void stepFloor(benchmark::State &state)
{
    dragStepFloor(state, form->reflectionTab(), 100);
}
void stepFloorFull(benchmark::State &state)
{
    dragStepFloor(state, form->reflectionTab(), fullScreenPercent(*form));
}
BENCHMARK(reflectionStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(reflectionStepFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(transmissionStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(transmissionStepFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepFloorFull)->Unit(benchmark::kMicrosecond);

// The ratios, then the full-screen steps against their ceiling.
class DragReporter : public RatioReporter
{
public:
    using RatioReporter::RatioReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        RatioReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        RatioReporter::Finalize();
        std::ostream &out = GetOutputStream();
        out << "\nFull-screen steps (real time):\n";
        for (const char *name : {"reflectionStepFull", "transmissionStepFull"}) {
            const double ms = m_microseconds[name] / 1000;
            out << std::left << std::setw(24) << name << std::right << std::fixed << std::setprecision(2) << ms
                << " ms  (under " << ceilingMs << ")" << (ms < ceilingMs ? "" : "  TOO SLOW") << '\n';
        }
    }

private:
    static constexpr double ceilingMs = 8;
    std::map<std::string, double> m_microseconds;
};

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    TForm1 window;
    form = &window;
    // Shown once, so that every control is laid out at its real size, and
    // hidden again: only the benchmark's own render paints.
    window.show();
    QCoreApplication::processEvents();
    window.hide();
    DragReporter reporter({{"reflectionStep", "stepFloor", 1.0},
                           {"transmissionStep", "stepFloor", 1.0},
                           {"reflectionStepFull", "stepFloorFull", 1.0},
                           {"transmissionStepFull", "stepFloorFull", 1.0}});
    return runInterleaved(argc, argv, reporter);
}
