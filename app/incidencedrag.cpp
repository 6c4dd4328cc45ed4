// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencedrag.h"

#include "raypage.h"
#include "rayworkingview.h"

#include "diagrams/incidencepointer.h"
#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tupdown.h"
#include "widgets/zoom.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// A wheel turns in notches of 120; a touchpad sends parts of one.
constexpr int notch = 120;

}

// Being a child of the drawing, it goes when the drawing does. Mouse tracking brings the moves
// made with no button down, which hover() needs. The ray labels are filtered for the wheel alone:
// a press is taken only on the drawing or the incident label.
IncidenceDrag::IncidenceDrag(const RayPage &page)
    : QObject(page.drawing)
    , m_page(page)
{
    page.drawing->setMouseTracking(true);
    page.drawing->installEventFilter(this);
    page.incidentLabel->setCursor(Qt::OpenHandCursor);
    page.incidentLabel->installEventFilter(this);
    for (widgets::TLabel *label : page.rayLabels)
        label->installEventFilter(this);
}

// In the drawing's coordinates at zoom 1, those of its rays.
QPointF IncidenceDrag::inDrawing(QPointF global) const
{
    return m_page.drawing->mapFromGlobal(global) / widgets::zoom::factorOf(m_page.drawing);
}

bool IncidenceDrag::overRay(QPointF global) const
{
    const auto diagram = m_page.working->diagram();
    return diagram && diagram->incident && diagrams::grabsRay(*diagram->incident, inDrawing(global));
}

void IncidenceDrag::hover(QPointF global)
{
    if (overRay(global))
        m_page.drawing->setCursor(Qt::OpenHandCursor);
    else
        m_page.drawing->unsetCursor();
}

// A diagram without its incident ray (a field that does not parse) has
// nothing to take hold of.
bool IncidenceDrag::press(QWidget *pressed, QPointF global)
{
    const auto diagram = m_page.working->diagram();
    if (!diagram || !diagram->incident)
        return false;
    // The label can be taken hold of anywhere, the drawing only where the pointer is on the ray.
    if (pressed == m_page.drawing && !overRay(global))
        return false;
    m_held = pressed;
    // The point the ray turns about is kept from the press, and follow() uses it for the whole
    // drag.
    m_meeting = diagram->incident->to;
    m_held->setCursor(Qt::ClosedHandCursor);
    // Paired with releaseReports() in release(), so each way of ending a drag has to go through
    // there.
    widgets::TApplication::instance().holdReports();
    return true;
}

void IncidenceDrag::follow(QPointF global)
{
    // The angle is kept within the spin's own range, however far out the pointer is.
    const int alpha = diagrams::incidenceThrough(*m_page.row.diagram, m_meeting, inDrawing(global),
                                                 m_page.spin->min(), m_page.spin->max());
    // Where the angle stays, so does the last step's failure.
    const QString text = QString::number(alpha);
    if (m_page.incidence->text() == text)
        return;
    widgets::TApplication &application = widgets::TApplication::instance();
    // When runReported() returns true, the report held from an earlier angle no longer applies and
    // is dropped. What is still held at the end of the drag is shown by release().
    if (application.runReported([this, &text]() { m_page.incidence->assignText(text); }))
        application.forgetHeldReport();
}

// Needs a held widget. It is let go before the reports are released, so whatever runs while one is
// shown finds no drag under way.
void IncidenceDrag::release()
{
    m_held->setCursor(Qt::OpenHandCursor);
    m_held = nullptr;
    widgets::TApplication::instance().releaseReports(true);
}

void IncidenceDrag::turnWheel(int delta)
{
    // Parts of a notch add up between events: three turns of 50 make 150, which is one step with
    // 30 left over. Division and remainder both round toward zero, so -150 gives one step down and
    // keeps -30.
    m_wheelTurned += delta;
    const int notches = m_wheelTurned / notch;
    m_wheelTurned %= notch;
    for (int i = 0; i < std::abs(notches); ++i)
        m_page.spin->step(notches > 0 ? widgets::TUpDownDirection::updUp : widgets::TUpDownDirection::updDown);
}

bool IncidenceDrag::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on widgets only, which makes this cast valid.
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A second press during a drag is not taken, so the held widget and its meeting point stay
        // those of the first.
        if (mouse->button() != Qt::LeftButton || dragging()
            || (watched != m_page.drawing && watched != m_page.incidentLabel))
            return false;
        return press(widget, mouse->globalPosition());
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!dragging()) {
            if (watched == m_page.drawing)
                hover(mouse->globalPosition());
            // Not consumed: hovering only changes the cursor.
            return false;
        }
        if (watched != m_held)
            return false;
        // The release was lost (the window left in the middle of the drag).
        if (!(mouse->buttons() & Qt::LeftButton)) {
            // The pointer's place is not followed here, so the angle stays at the last one reached
            // with the button down.
            release();
            return true;
        }
        follow(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!dragging() || watched != m_held || mouse->button() != Qt::LeftButton)
            return false;
        // The last position is applied before the reports are released, so a failure at the final
        // angle is among those shown.
        follow(mouse->globalPosition());
        release();
        return true;
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Ctrl+wheel is the window's zoom.
        if (wheel->modifiers() & Qt::ControlModifier)
            return false;
        // Only the vertical turn counts; a purely horizontal one adds nothing but is still
        // consumed.
        turnWheel(wheel->angleDelta().y());
        return true;
    }
    default:
        return false;
    }
}
