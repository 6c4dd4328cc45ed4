// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

// The zoom of a window's content: its pages' controls, their fonts and the
// window's size, with the menu bar above them at the zoomed font. The
// content always takes the largest factor that fits the window, centred, the
// rest in the window's colour: at the size the zoom gave the window that is
// the zoom itself, and after the user resized it, the size the user chose.
// The zoom keys size the window to their step, never beyond the available
// area of its screen, where the content fits into the screen-sized window.
// Maximised and in full screen, which are the window system's, the window
// follows its screen; the zoom keys then zoom the content out of that fit
// and back, never beyond it, and leave the window's zoom alone. Leaving full
// screen gives back the window's place, size and zoom.
class WindowZoom : public QObject
{
public:
    // The steps Ctrl++ and Ctrl+- go through, in percent.
    static const std::vector<int> &steps();

    // content: the size the pages' holder takes at zoom 1.
    WindowZoom(QWidget *window, QMenuBar *menu, QSize content);

    // A page the zoom scales, its controls at their design: they take the
    // zoom the window stands at.
    void addPage(QWidget *page);

    // The window's zoom, kept while in full screen; chosen once the user
    // zooms the window.
    int percent() const { return m_percent; }
    bool isChosen() const { return m_chosen; }
    qreal factor() const;
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void actualSize();
    // Lowers the window's zoom to the largest step at which the window, its
    // frame included when known, fits into the area.
    void fitWithin(const QRect &area);

    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    void toggleFullScreen() { setFullScreen(!m_fullScreen); }

    std::function<void(bool fullScreen)> OnFullScreenChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choosePercent(int percent);
    void apply(qreal factor);
    void setFitPercent(int percent);
    void fitContent();
    void resizeWindow();
    bool followsItsScreen() const;
    QSize available() const;
    void placeContent();
    int menuHeight() const;

    QWidget *m_window;
    QMenuBar *m_menu;
    std::vector<QWidget *> m_pages;
    QSize m_content;
    QRect m_normalGeometry;
    // The window's size at its zoom: the window shows the zoom exactly at
    // that size, and fits the content into any other, the user's, its
    // screen's or the one the zoom gives it where the screen is smaller.
    QSize m_zoomedSize;
    int m_percent = 100;
    bool m_chosen = false;
    // The content's size maximised and in full screen, in percent of the
    // largest that fits.
    int m_fitPercent = 100;
    bool m_fullScreen = false;
    static constexpr int notch = 120;
    int m_wheelTurned = 0;
};
