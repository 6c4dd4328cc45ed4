// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

// The zoom of a window's content: its pages' controls, their fonts and the
// window's size, with the menu bar above them at the zoomed font. In full
// screen the content takes the largest factor that fits the screen,
// centred, the rest of the screen in the window's colour; leaving it gives
// back the window's size and zoom.
class WindowZoom : public QObject
{
public:
    // The steps Ctrl++ and Ctrl+- go through, in percent.
    static const std::vector<int> &steps();

    // content: the size the pages' holder takes at zoom 1.
    WindowZoom(QWidget *window, QMenuBar *menu, std::vector<QWidget *> pages, QSize content);

    int percent() const { return m_percent; }
    qreal factor() const;
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void actualSize() { setPercent(100); }

    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    void toggleFullScreen() { setFullScreen(!m_fullScreen); }

    std::function<void(bool fullScreen)> OnFullScreenChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(qreal factor);
    void fitScreen();
    void resizeWindow(qreal factor);
    void placeContent();
    int menuHeight() const;

    QWidget *m_window;
    QMenuBar *m_menu;
    std::vector<QWidget *> m_pages;
    QSize m_content;
    QPoint m_normalPlace;
    int m_percent = 100;
    bool m_fullScreen = false;
    static constexpr int notch = 120;
    int m_wheelTurned = 0;
};
