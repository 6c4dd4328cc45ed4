// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QWidget;
class RayPage;

// The incident ray of a ray page taken by the mouse: pressed on it or on its
// label and dragged, the angle of incidence follows the pointer by whole
// degrees, each step as typing that angle would, a failure reported once,
// at the release. The wheel over the drawing steps the angle as the arrows
// do. The pointer shows an open hand over the ray and its label.
class IncidenceDrag : public QObject
{
public:
    explicit IncidenceDrag(const RayPage &page);

    bool dragging() const { return m_held != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointF inDrawing(QPointF global) const;
    bool overRay(QPointF global) const;
    void hover(QPointF global);
    bool press(QWidget *pressed, QPointF global);
    void follow(QPointF global);
    void release();
    void turnWheel(int delta);

    const RayPage &m_page;
    QWidget *m_held = nullptr;
    QPoint m_meeting;
    int m_wheelTurned = 0;
};
