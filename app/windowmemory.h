// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>

#include <optional>

class QWidget;
class WindowZoom;

namespace widgets {
class TPageControl;
}

// The main window as the last run left it: its zoom, place, size and page
// given back before it shows, fitted onto the screen it opens on; at the
// end, what the user changed is remembered. Nothing of the calculation is.
class WindowMemory : public QObject
{
public:
    WindowMemory(QWidget &window, WindowZoom &zoom, widgets::TPageControl &pages);

    // The zoom the user chose, the page shown and, once the user moved or
    // resized the window since it opened, its place and size; a window in
    // full screen or maximised leaves the place remembered before.
    void remember() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect place() const;

    QWidget &m_window;
    WindowZoom &m_zoom;
    widgets::TPageControl &m_pages;
    // Where the window stood when first activated: placed by this run, by
    // the window manager and by the fit onto the screen, not by the user.
    std::optional<QRect> m_opened;
};
