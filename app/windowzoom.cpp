// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowzoom.h"

#include "widgets/tapplication.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace widgets;

namespace {

int stepAbove(int percent)
{
    const std::vector<int> &steps = WindowZoom::steps();
    const auto next = std::upper_bound(steps.begin(), steps.end(), percent);
    return next == steps.end() ? steps.back() : *next;
}

int stepBelow(int percent)
{
    const std::vector<int> &steps = WindowZoom::steps();
    const auto below = std::lower_bound(steps.begin(), steps.end(), percent);
    return below == steps.begin() ? steps.front() : *std::prev(below);
}

}

const std::vector<int> &WindowZoom::steps()
{
    static const std::vector<int> percents = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
    return percents;
}

WindowZoom::WindowZoom(QWidget *window, QMenuBar *menu, std::vector<QWidget *> pages, QSize content)
    : QObject(window)
    , m_window(window)
    , m_menu(menu)
    , m_pages(std::move(pages))
    , m_content(content)
{
    m_window->installEventFilter(this);
    // Ctrl+wheel zooms over any control of the window, a chart included,
    // which would otherwise take the wheel for itself.
    qApp->installEventFilter(this);
    resizeWindow(1);
}

qreal WindowZoom::factor() const
{
    return zoom::factorOf(m_window);
}

void WindowZoom::setPercent(int percent)
{
    m_percent = std::clamp(percent, steps().front(), steps().back());
    if (m_fullScreen)
        return;
    apply(m_percent / 100.0);
    resizeWindow(factor());
}

void WindowZoom::resizeWindow(qreal factor)
{
    m_window->resize(zoom::scaled(m_content.width(), factor), zoom::scaled(m_content.height(), factor) + menuHeight());
    placeContent();
}

void WindowZoom::zoomIn()
{
    if (m_fullScreen)
        setFitPercent(std::min(stepAbove(m_fitPercent), 100));
    else
        choosePercent(stepAbove(m_percent));
}

void WindowZoom::zoomOut()
{
    if (m_fullScreen)
        setFitPercent(stepBelow(m_fitPercent));
    else
        choosePercent(stepBelow(m_percent));
}

void WindowZoom::actualSize()
{
    if (m_fullScreen)
        setFitPercent(100);
    else
        choosePercent(100);
}

void WindowZoom::choosePercent(int percent)
{
    m_chosen = true;
    setPercent(percent);
}

void WindowZoom::fitWithin(const QRect &area)
{
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const auto fits = [&]() {
        const QSize framed = m_window->size() + frame;
        return framed.width() <= area.width() && framed.height() <= area.height();
    };
    while (!fits() && m_percent > steps().front())
        setPercent(stepBelow(m_percent));
}

// A window manager, when there is one, gives a full-screen window its
// screen and follows that screen's size; without one the window takes the
// screen itself. It asks for the screen before the full-screen state: under
// openbox a geometry asked for once that state is asked takes the window out
// of it, so the window leaves the following to the window manager. Qt, for
// its part, ends the state on any move or resize of the widget: the platform
// window is the one given the screen.
void WindowZoom::setFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    if (fullScreen) {
        m_normalGeometry = m_window->geometry();
        m_fitPercent = 100;
        m_window->windowHandle()->setGeometry(m_window->screen()->geometry());
        m_window->showFullScreen();
        fitScreen();
    } else {
        m_window->showNormal();
        m_window->setGeometry(m_normalGeometry);
        setPercent(m_percent);
    }
    if (OnFullScreenChange)
        OnFullScreenChange(fullScreen);
}

void WindowZoom::apply(qreal factor)
{
    const qreal before = zoom::factorOf(m_window);
    if (factor == before)
        return;
    zoom::setFactor(m_window, factor);
    zoom::zoomFont(m_window, factor);
    for (QWidget *page : m_pages)
        zoom::zoomPage(page, before, factor);
    placeContent();
}

// The factor that fits the content and the menu bar, which grows with it,
// into the window, times the part of it asked for: the menu bar's height is
// known only at a factor, so the factor is found again once from the first
// guess's height.
void WindowZoom::fitScreen()
{
    const QSize screen = m_window->size();
    for (int round = 0; round < 2; ++round) {
        const qreal fit = std::min(qreal(screen.width()) / m_content.width(),
                                   qreal(screen.height() - menuHeight()) / m_content.height());
        apply(fit * m_fitPercent / 100);
    }
}

void WindowZoom::setFitPercent(int percent)
{
    m_fitPercent = percent;
    fitScreen();
}

// The menu bar across the top, the content below it, centred in full screen.
void WindowZoom::placeContent()
{
    const int menu = menuHeight();
    m_menu->setGeometry(0, 0, m_window->width(), menu);
    if (m_fullScreen) {
        const QSize shown(zoom::scaled(m_content.width(), factor()), zoom::scaled(m_content.height(), factor()));
        const int left = std::max(0, (m_window->width() - shown.width()) / 2);
        const int top = menu + std::max(0, (m_window->height() - menu - shown.height()) / 2);
        m_window->setContentsMargins(left, top, m_window->width() - left - shown.width(),
                                     m_window->height() - top - shown.height());
    } else {
        m_window->setContentsMargins(0, menu, 0, 0);
    }
    // A hidden window hears of its new size only when shown: what fills its
    // contents is told now.
    QEvent changed(QEvent::ContentsRectChange);
    QCoreApplication::sendEvent(m_window, &changed);
}

int WindowZoom::menuHeight() const
{
    return m_menu->sizeHint().height();
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        TApplication::instance().runReported([this]() {
            if (m_fullScreen)
                fitScreen();
            placeContent();
        });
        return false;
    }
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier) || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    // A wheel turns in notches of 120; a touchpad sends parts of one.
    m_wheelTurned += wheel->angleDelta().y();
    const int notches = m_wheelTurned / notch;
    m_wheelTurned %= notch;
    if (notches != 0)
        TApplication::instance().runReported([this, notches]() {
            for (int i = 0; i < std::abs(notches); ++i)
                notches > 0 ? zoomIn() : zoomOut();
        });
    return true;
}
