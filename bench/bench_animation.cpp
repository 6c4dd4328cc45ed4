// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_animation [seconds]
// The sweep of the angle of incidence at 30 degrees per second on the shown
// reflection page, for 10 s unless told: the steps it showed and those its
// timer came too late for, and the steps painted on the screen. Then its
// floor, the same pace kept by a bare Qt timer repainting the same drawing
// (an area cleared, as many lines and texts drawn with QPainter), timed the
// same way. Every step of both must be shown, 30 a second, none dropped.
#include "app/incidenceanimation.h"
#include "app/raypage.h"
#include "app/startup.h"
#include "app/talvin1.h"

#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

constexpr int speed = 30;

// The steps painted: a paint of the widget after a step it had not shown.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget &watched, std::function<int()> step)
        : m_step(std::move(step))
    {
        watched.installEventFilter(this);
    }
    int painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_step() != m_last) {
            m_last = m_step();
            ++m_painted;
        }
        return false;
    }

private:
    std::function<int()> m_step;
    int m_last = 0;
    int m_painted = 0;
};

void print(const char *what, int shown, int dropped, int painted, double seconds)
{
    std::printf("%-22s %6d shown (%5.2f a second)  %4d dropped  %6d painted  over %.2f s\n", what, shown,
                shown / seconds, dropped, painted, seconds);
}

void runFor(int milliseconds)
{
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// The same drawing in bare Qt: four lines from the meeting point, a text
// at each end, on a cleared 600 x 400 area, at the step's angle.
class BareDrawing : public QWidget
{
public:
    int alpha = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const std::array<QColor, 4> colours = {Qt::black, Qt::blue, Qt::darkGreen, Qt::red};
        for (int i = 0; i < int(colours.size()); ++i) {
            const double radians = (alpha + 15 * i) * std::numbers::pi / 180;
            const QPointF end(300 + 400 * std::sin(radians), 400 - 400 * std::cos(radians));
            painter.setPen(colours[std::size_t(i)]);
            painter.drawLine(QPointF(300, 400), end);
            painter.drawText(end, QStringLiteral("%1,%2°").arg(alpha + i).arg(14));
        }
    }
};

// A step due every 1/speed s from the clock's start; a tick that finds
// several due drops all but one.
void floorFor(int milliseconds)
{
    BareDrawing drawing;
    drawing.resize(600, 400);
    drawing.show();
    if (!QTest::qWaitForWindowExposed(&drawing))
        std::exit(1);
    int shown = 0;
    int dropped = 0;
    qint64 timed = 0;
    PaintCounter counter(drawing, [&shown]() { return shown; });
    QElapsedTimer clock;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto schedule = [&]() {
        const qint64 dueMs = ((timed + 1) * 1000 + speed - 1) / speed;
        timer.start(int(std::max<qint64>(0, dueMs - clock.elapsed())));
    };
    QObject::connect(&timer, &QTimer::timeout, &drawing, [&]() {
        const qint64 due = clock.elapsed() * speed / 1000;
        if (due > timed) {
            dropped += int(due - timed - 1);
            timed = due;
            drawing.alpha = (drawing.alpha + 1) % 90;
            drawing.update();
            ++shown;
        }
        schedule();
    });
    clock.start();
    schedule();
    runFor(milliseconds);
    print("bare Qt timer (floor)", shown, dropped, counter.painted(), double(clock.elapsed()) / 1000);
}

}

int main(int argc, char **argv)
{
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    prepareApplication(application);
    const int milliseconds = argc > 1 ? std::atoi(argv[1]) * 1000 : 10000;

    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const RayPage &page = window.reflectionTab();
    page.incidence->assignText(QStringLiteral("0"));
    PaintCounter counter(*page.drawing, [&window]() { return window.Animation->stepsShown(); });
    window.Animation->setSpeed(speed);
    QElapsedTimer clock;
    clock.start();
    window.Animation->start(page);
    runFor(milliseconds);
    window.Animation->stop();
    print("sweep at 30 degrees/s", window.Animation->stepsShown(), window.Animation->stepsDropped(),
          counter.painted(), double(clock.elapsed()) / 1000);
    window.hide();

    floorFor(milliseconds);
    return 0;
}
