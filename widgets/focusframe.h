// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFocusEvent;
class QPainter;
class QRect;
class QWidget;

namespace widgets {

// The focus of a control that draws itself, shown as a frame when the
// keyboard brought it there: a click gives the focus without a frame, so a
// mouse user sees the control as it always was. A picture taken of the
// control leaves the frame out.
class FocusFrame
{
public:
    // Called from the control's focus-in and focus-out handlers.
    void follow(QWidget &control, const QFocusEvent &event);
    void paint(const QWidget &control, QPainter &painter, const QRect &area) const;

private:
    bool m_shown = false;
};

}
