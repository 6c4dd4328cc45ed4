// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class RayPage;

// Sweeps a ray page's angle of incidence by one degree a step at a steady
// speed: up to 90, back down to 0 and on, each step as typing the angle
// would. A step's failure (a wavelength without a solution) neither stops
// it nor is reported: the rays that exist are shown. A key pressed in the
// window, a click or the wheel on any of its controls but those that start
// it, the menus and the tabs, and a second start stop it; Space on a
// drawing starts or stops it on that drawing's page.
class IncidenceAnimation : public QObject
{
public:
    // Degrees per second.
    static constexpr int slowest = 1;
    static constexpr int fastest = 30;

    IncidenceAnimation(QWidget &window, std::vector<const RayPage *> pages);

    int speed() const { return m_speed; }
    // Kept within slowest..fastest; a running sweep goes on at the new speed.
    void setSpeed(int degreesPerSecond);

    bool running() const { return m_page != nullptr; }
    const RayPage *page() const { return m_page; }
    void toggle(const RayPage &page);
    void start(const RayPage &page);
    void stop();

    // Since the start: the steps shown, and those a late timer passed over,
    // the angle jumping them to keep the speed.
    int stepsShown() const { return m_shown; }
    int stepsDropped() const { return m_dropped; }

    // Starting or stopping it: a press on these is no edit.
    void addToggle(QObject *control) { m_toggles.push_back(control); }
    std::function<void(bool running)> OnRunningChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool stopsIt(QObject *watched, QEvent *event) const;
    void restartClock();
    void scheduleNext();
    void tick();
    void advance(int steps);
    void show();

    QWidget &m_window;
    std::vector<const RayPage *> m_pages;
    std::vector<QObject *> m_toggles;
    int m_speed = 10;
    const RayPage *m_page = nullptr;
    int m_alpha = 0;
    int m_direction = 1;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Steps due since the clock last started.
    qint64 m_stepsTimed = 0;
    int m_shown = 0;
    int m_dropped = 0;
};
