// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagram.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace widgets {
class TImage;
class TLabel;
}

// The working behind each ray of one tab's last diagram: shown as a tool
// tip over a ray on the drawing and over its label, and given whole for
// the clipboard.
class RayWorkingView : public QObject
{
public:
    RayWorkingView(widgets::TImage &drawing, const optics::PerRay<widgets::TLabel *> &labels);

    // Takes the new diagram's workings; the labels it does not reach lose
    // theirs. They are written when first shown or copied.
    void show(std::shared_ptr<const diagrams::RayDiagram> diagram);

    // The last diagram shown; null before the first.
    const std::shared_ptr<const diagrams::RayDiagram> &diagram() const { return m_diagram; }
    const QStringList &texts() const;
    // What a point of the drawing shows: the working of the ray through it,
    // or nothing.
    QString textAt(QPoint at) const;
    // What a ray's label shows: the working of its ray, if the last diagram
    // reached it, or nothing.
    QString textOf(const QObject *label) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    widgets::TImage &m_drawing;
    optics::PerRay<widgets::TLabel *> m_labels;
    std::shared_ptr<const diagrams::RayDiagram> m_diagram;
    mutable std::optional<QStringList> m_texts;
};
