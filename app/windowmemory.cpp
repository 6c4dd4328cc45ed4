// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowmemory.h"

#include "appsettings.h"
#include "windowplacement.h"
#include "windowzoom.h"

#include "widgets/tpagecontrol.h"

#include <QEvent>
#include <QTabBar>
#include <QWidget>

// Puts back the stored zoom, place and page, then stores again what changed by the user's hand.
// The zoom is set first because it resizes the window, which the stored size must then override;
// the fit comes last, once both are in. The event filter links start and end: it records the place
// at the first activation, and remember() compares against it.
WindowMemory::WindowMemory(QWidget &window, WindowZoom &zoom, widgets::TPageControl &pages)
    : m_window(window)
    , m_zoom(zoom)
    , m_pages(pages)
{
    zoom.setPercent(rememberedZoomPercent());
    if (const std::optional<QRect> place = rememberedWindowPlace()) {
        window.resize(place->size());
        window.move(place->topLeft());
    }
    const int page = rememberedPage();
    // With three tabs only 1 and 2 are applied: 0 or a number past the last leaves the tab as it
    // stands.
    if (page > 0 && page < pages.tabBar()->count())
        pages.tabBar()->setCurrentIndex(page);
    fitOnItsScreen(&window, [&window, &zoom](const QRect &available) {
        zoom.fitWithin(available);
        const QSize frame = window.frameGeometry().size() - window.size();
        window.resize(window.size().boundedTo(available.size() - frame));
    });
    window.installEventFilter(this);
}

QRect WindowMemory::place() const
{
    return {m_window.pos(), m_window.size()};
}

// A zoom lowered to fit this screen is not the one the user chose, nor is a
// place moved onto it.
void WindowMemory::remember() const
{
    if (m_zoom.isChosen())
        rememberZoomPercent(m_zoom.percent());
    if (const int page = m_pages.indexOf(m_pages.activePage()); page >= 0)
        rememberPage(page);
    const bool followsScreen = m_window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    // A window never activated has no m_opened, so nothing is stored for it.
    if (m_opened && !followsScreen && place() != *m_opened)
        rememberWindowPlace(place());
}

bool WindowMemory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowActivate && !m_opened)
        m_opened = place();
    return false;
}
