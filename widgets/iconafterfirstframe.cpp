// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconafterfirstframe.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace widgets {

namespace {

// Shows a window without its icon and sets the icons afterwards. showBeforeIcon leaves them with a
// helper object, which gives them after the window's first paint event or after unpaintedMs,
// whichever comes first.
constexpr int unpaintedMs = 1000;

class IconAfterFirstFrame : public QObject
{
public:
    IconAfterFirstFrame(QWidget &window, QIcon windowIcon, QIcon applicationIcon)
        : QObject(&window)
        , m_window(window)
        , m_windowIcon(std::move(windowIcon))
        , m_applicationIcon(std::move(applicationIcon))
    {
        window.installEventFilter(this);
        QTimer::singleShot(unpaintedMs, this, [this]() { give(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Given once the frame being painted has reached the screen.
        if (watched == &m_window && event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [this]() { give(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void give()
    {
        // Several paints can queue a call before the first one runs, and the timer can fire as
        // well; only the first call acts.
        if (m_given)
            return;
        m_given = true;
        m_window.removeEventFilter(this);
        m_window.setWindowIcon(m_windowIcon);
        QApplication::setWindowIcon(m_applicationIcon);
        deleteLater();
    }

    QWidget &m_window;
    QIcon m_windowIcon;
    QIcon m_applicationIcon;
    bool m_given = false;
};

}

void showBeforeIcon(QWidget &window, const QIcon &applicationIcon)
{
    // The icon is read here, before the next line clears it. The window owns the helper and
    // deletes it if it goes first.
    new IconAfterFirstFrame(window, window.windowIcon(), applicationIcon);
    window.setWindowIcon(QIcon());
    window.show();
}

}
