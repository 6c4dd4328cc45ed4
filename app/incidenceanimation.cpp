// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidenceanimation.h"

#include "raypage.h"

#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tupdown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>

// Moves the incidence of one page back and forth, driven by a single-shot timer that each tick
// sets again. How many steps are due is worked out from a clock, not from the number of ticks, so
// a late tick catches up by several degrees at once. The current page pointer doubles as the
// running state: start() sets it and stop() clears it. An event filter on the whole application
// starts or stops the sweep from the drawings and ends it on input that could edit the page.
IncidenceAnimation::IncidenceAnimation(QWidget &window, std::vector<const RayPage *> pages)
    : QObject(&window)
    , m_window(window)
    , m_pages(std::move(pages))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this]() { tick(); });
    qApp->installEventFilter(this);
}

void IncidenceAnimation::setSpeed(int degreesPerSecond)
{
    // The lower bound also keeps the speed from being zero, by which scheduleNext() divides.
    m_speed = std::clamp(degreesPerSecond, slowest, fastest);
    if (running()) {
        // Steps are counted at one speed only. After 10 s at 10 degrees per second 100 steps are
        // timed; at 20 the same clock would make 200 due and the angle would jump by 100.
        restartClock();
        scheduleNext();
    }
}

// A start asked for on another page while one is sweeping stops the sweep, and does not move it
// there.
void IncidenceAnimation::toggle(const RayPage &page)
{
    if (running())
        stop();
    else
        start(page);
}

// From the angle the arrows would step from, toward 90 unless already there.
void IncidenceAnimation::start(const RayPage &page)
{
    // Ends a sweep already going, so OnRunningChange hears false before it hears true again.
    stop();
    m_page = &page;
    m_alpha = page.spin->value();
    m_direction = m_alpha >= page.spin->max() ? -1 : 1;
    m_shown = 0;
    m_dropped = 0;
    restartClock();
    scheduleNext();
    if (OnRunningChange)
        OnRunningChange(true);
}

void IncidenceAnimation::stop()
{
    if (!running())
        return;
    m_timer.stop();
    // Cleared before the callback, which thus finds running() already false.
    m_page = nullptr;
    if (OnRunningChange)
        OnRunningChange(false);
}

void IncidenceAnimation::restartClock()
{
    m_clock.start();
    m_stepsTimed = 0;
}

// At the time the next step is due, counted from the clock's start, so
// that timer delays do not add up.
void IncidenceAnimation::scheduleNext()
{
    // Rounded up, so the timer does not fire just before the step is due: at 30 degrees per second
    // the first is set for 34 ms, as at 33 ms tick() would still count 33 * 30 / 1000 = 0.
    const qint64 dueMs = ((m_stepsTimed + 1) * 1000 + m_speed - 1) / m_speed;
    m_timer.start(static_cast<int>(std::max<qint64>(0, dueMs - m_clock.elapsed())));
}

void IncidenceAnimation::tick()
{
    // At 10 degrees per second, a tick at 350 ms with one step timed finds 3 due: the angle moves
    // by 2 and one step counts as dropped.
    const qint64 due = m_clock.elapsed() * m_speed / 1000;
    if (due > m_stepsTimed) {
        const int steps = static_cast<int>(due - m_stepsTimed);
        m_dropped += steps - 1;
        // Stored before show(), whose edit may lead to a restart of the clock and of this count.
        m_stepsTimed = due;
        advance(steps);
        show();
    }
    // The step may have stopped it.
    if (running())
        scheduleNext();
}

// Back and forth between the spin's ends.
void IncidenceAnimation::advance(int steps)
{
    const int lowest = m_page->spin->min();
    const int highest = m_page->spin->max();
    for (int i = 0; i < steps; ++i) {
        // At 90 going up, 91 is out of range, so the direction turns and the next angle is 89: an
        // end is not shown twice. The clamp holds the angle still where both ends are equal.
        if (m_alpha + m_direction > highest || m_alpha + m_direction < lowest)
            m_direction = -m_direction;
        m_alpha = std::clamp(m_alpha + m_direction, lowest, highest);
    }
}

// A report box would stop the sweep until closed: the step's is dropped.
void IncidenceAnimation::show()
{
    widgets::TApplication &application = widgets::TApplication::instance();
    application.holdReports();
    application.runReported([this]() { m_page->incidence->assignText(QString::number(m_alpha)); });
    application.releaseReports(false);
    ++m_shown;
}

bool IncidenceAnimation::stopsIt(QObject *watched, QEvent *event) const
{
    // The filter is on the application, so it also sees objects that are no widgets, for which the
    // cast below would be wrong.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != &m_window)
        return false;
    if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QTabBar *>(widget))
        return false;
    // A toggle's own press stops it as a second start.
    const bool toggle = std::find(m_toggles.begin(), m_toggles.end(), watched) != m_toggles.end();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // These keys work the toggle itself. Stopping here first would make its own action start
        // the sweep again.
        if (toggle && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
            return false;
        return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta
               && key != Qt::Key_AltGr;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Left to the toggle's own handling for the same reason as its keys.
        return !toggle;
    case QEvent::Wheel:
        // Ctrl+wheel zooms, and edits nothing.
        return !(static_cast<QWheelEvent *>(event)->modifiers() & Qt::ControlModifier);
    default:
        return false;
    }
}

bool IncidenceAnimation::eventFilter(QObject *watched, QEvent *event)
{
    // Space held down toggles once.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        for (const RayPage *page : m_pages) {
            if (watched != page->drawing)
                continue;
            if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
                widgets::TApplication::instance().runReported([this, page]() { toggle(*page); });
            // Repeats are swallowed too; passed on, they would reach stopsIt() below and end the
            // sweep just started.
            return true;
        }
    }
    if (running() && stopsIt(watched, event))
        stop();
    // The event still goes to its widget, so the key or click that stops the sweep also does its
    // usual work.
    return false;
}
