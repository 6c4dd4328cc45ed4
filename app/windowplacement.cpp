// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include "widgets/tapplication.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// One axis of the placing. In an area from 0 to 1000, a length of 300 starting at 900 moves to
// 700, one at -50 moves to 0, and one at 200 stays.
int placedAlong(int start, int length, int availableStart, int availableLength)
{
    // Keeps the bounds of std::clamp in order too: a longer window would put the upper one below
    // the lower, which is undefined.
    if (length >= availableLength)
        return availableStart;
    return std::clamp(start, availableStart, availableStart + availableLength - length);
}

void fitNow(QWidget *window, const std::function<void(const QRect &available)> &fit)
{
    QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    fit(available);
    // Read again here because fit may have resized the window.
    const QRect frame = window->frameGeometry();
    window->move(window->pos() + (placedWithin(frame, available) - frame.topLeft()));
}

// The window's first show or move that shows a frame around it is the
// window manager's framing: the window is fitted again then, once.
class OnceFramed : public QObject
{
public:
    OnceFramed(QWidget *window, std::function<void(const QRect &available)> fit)
        : QObject(window)
        , m_window(window)
        , m_fit(std::move(fit))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Equal geometries mean no frame yet: keep waiting.
        if ((event->type() != QEvent::Move && event->type() != QEvent::Show)
            || m_window->frameGeometry() == m_window->geometry())
            return false;
        // Removed before the fit, whose own move would otherwise enter this filter again.
        m_window->removeEventFilter(this);
        widgets::TApplication::instance().runReported([this]() { fitNow(m_window, m_fit); });
        // Deferred, as the object is still running its own method.
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(const QRect &available)> m_fit;
};

}

QPoint placedWithin(const QRect &frame, const QRect &available)
{
    return {placedAlong(frame.left(), frame.width(), available.left(), available.width()),
            placedAlong(frame.top(), frame.height(), available.top(), available.height())};
}

void fitOnItsScreen(QWidget *window, const std::function<void(const QRect &available)> &fit)
{
    fitNow(window, fit);
    // The window owns it as parent, should no frame ever come.
    new OnceFramed(window, fit);
}

void openWithin(QWidget *window, QSize wanted)
{
    // Captured by value: the second fit runs after this function has returned.
    fitOnItsScreen(window, [window, wanted](const QRect &available) {
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(wanted.boundedTo(available.size() - frame));
    });
}
