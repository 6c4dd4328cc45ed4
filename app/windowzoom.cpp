// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowzoom.h"

#include "windowplacement.h"

#include "widgets/tapplication.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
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

WindowZoom::WindowZoom(QWidget *window, QMenuBar *menu, QSize content)
    : QObject(window)
    , m_window(window)
    , m_menu(menu)
    , m_content(content)
{
    m_window->installEventFilter(this);
    // Ctrl+wheel zooms over any control of the window, a chart included,
    // which would otherwise take the wheel for itself.
    qApp->installEventFilter(this);
    resizeWindow();
}

void WindowZoom::addPage(QWidget *page)
{
    zoom::zoomPage(page, 1, factor());
    m_pages.push_back(page);
}

qreal WindowZoom::factor() const
{
    return zoom::factorOf(m_window);
}

void WindowZoom::setPercent(int percent)
{
    m_percent = std::clamp(percent, steps().front(), steps().back());
    if (followsItsScreen())
        return;
    apply(m_percent / 100.0);
    resizeWindow();
}

// At the zoom's factor. A shown window grows no larger than its screen's
// available area, frame included, and its frame is kept on that area; a
// hidden one is fitted to its screen when it shows.
void WindowZoom::resizeWindow()
{
    m_zoomedSize = QSize(zoom::scaled(m_content.width(), factor()),
                         zoom::scaled(m_content.height(), factor()) + menuHeight());
    const bool shown = m_window->isVisible();
    m_window->resize(shown && m_percent > 100 ? m_zoomedSize.boundedTo(available()) : m_zoomedSize);
    fitContent();
    if (shown) {
        const QRect frame = m_window->frameGeometry();
        m_window->move(m_window->pos() + (placedWithin(frame, m_window->screen()->availableGeometry()) - frame.topLeft()));
    }
}

QSize WindowZoom::available() const
{
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    return m_window->screen()->availableGeometry().size() - frame;
}

bool WindowZoom::followsItsScreen() const
{
    return m_fullScreen || m_window->isMaximized();
}

void WindowZoom::zoomIn()
{
    if (followsItsScreen())
        setFitPercent(std::min(stepAbove(m_fitPercent), 100));
    else
        choosePercent(stepAbove(m_percent));
}

void WindowZoom::zoomOut()
{
    if (followsItsScreen())
        setFitPercent(stepBelow(m_fitPercent));
    else
        choosePercent(stepBelow(m_percent));
}

void WindowZoom::actualSize()
{
    if (followsItsScreen())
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
    if (followsItsScreen())
        return;
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const auto fits = [&]() {
        const QSize framed = m_zoomedSize + frame;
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
        fitContent();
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

// At the size the zoom gave it, the window shows its zoom exactly. At any
// other, the factor fits the content and the menu bar, which grows with it,
// into the window: the menu bar's height is known only at a factor, so the
// factor is found again from the first guess's height, and lowered once
// more if the menu bar then grew past the window. A window that follows its
// screen then takes the part of that fit asked for.
void WindowZoom::fitContent()
{
    const QSize window = m_window->size();
    if (!followsItsScreen() && window == m_zoomedSize) {
        apply(m_percent / 100.0);
    } else {
        const auto fit = [&]() {
            return std::min(qreal(window.width()) / m_content.width(),
                            qreal(window.height() - menuHeight()) / m_content.height());
        };
        for (int round = 0; round < 2; ++round)
            apply(fit());
        if (zoom::scaled(m_content.height(), factor()) > window.height() - menuHeight())
            apply(fit());
        if (followsItsScreen() && m_fitPercent != 100)
            apply(factor() * m_fitPercent / 100);
    }
    placeContent();
}

void WindowZoom::setFitPercent(int percent)
{
    m_fitPercent = percent;
    fitContent();
}

// The menu bar across the top, the content below it, centred.
void WindowZoom::placeContent()
{
    const int menu = menuHeight();
    m_menu->setGeometry(0, 0, m_window->width(), menu);
    const QSize shown(zoom::scaled(m_content.width(), factor()), zoom::scaled(m_content.height(), factor()));
    const int left = std::max(0, (m_window->width() - shown.width()) / 2);
    const int top = menu + std::max(0, (m_window->height() - menu - shown.height()) / 2);
    m_window->setContentsMargins(left, top, std::max(0, m_window->width() - left - shown.width()),
                                 std::max(0, m_window->height() - top - shown.height()));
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
    // A change of the contents' margins sends the window a resize to its own
    // size, which changes nothing.
    const bool resized = event->type() == QEvent::Resize
                         && static_cast<QResizeEvent *>(event)->size() != static_cast<QResizeEvent *>(event)->oldSize();
    if (watched == m_window && (resized || event->type() == QEvent::WindowStateChange)) {
        // A window just maximised shows the whole fit.
        if (event->type() == QEvent::WindowStateChange && m_window->isMaximized()
            && !(static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized))
            m_fitPercent = 100;
        TApplication::instance().runReported([this]() { fitContent(); });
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
