// SPDX-License-Identifier: GPL-3.0-or-later
#include "rayworkingview.h"

#include "workingtext.h"

#include "widgets/tapplication.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// How far from a ray, in pixels, the pointer still shows its working.
constexpr int rayReach = 3;

}

RayWorkingView::RayWorkingView(widgets::TImage &drawing, const optics::PerRay<widgets::TLabel *> &labels)
    : QObject(&drawing)
    , m_drawing(drawing)
    , m_labels(labels)
{
    drawing.installEventFilter(this);
    for (widgets::TLabel *label : labels)
        label->installEventFilter(this);
}

void RayWorkingView::show(std::shared_ptr<const diagrams::RayDiagram> diagram)
{
    m_diagram = std::move(diagram);
    m_texts.reset();
}

const QStringList &RayWorkingView::texts() const
{
    if (!m_texts)
        m_texts = m_diagram ? workingTexts(m_diagram->workings, m_diagram->trueColours) : QStringList();
    return *m_texts;
}

QString RayWorkingView::textAt(QPoint at) const
{
    if (!m_diagram)
        return QString();
    const std::optional<std::size_t> ray = diagrams::rayNear(m_diagram->diffracted, at, rayReach);
    if (ray)
        return texts().value(qsizetype(*ray));
    // A lamp's or white light's ray, by its line's working.
    const std::optional<std::size_t> line = diagrams::rayNear(m_diagram->lines, at, rayReach);
    return line ? texts().value(qsizetype(m_diagram->lineWorkings[*line])) : QString();
}

QString RayWorkingView::textOf(const QObject *label) const
{
    const auto found = std::find(m_labels.begin(), m_labels.end(), label);
    return found == m_labels.end() ? QString() : texts().value(found - m_labels.begin());
}

// Shown by hand rather than as the controls' tool tips, which assistive
// technology would read as their descriptions.
bool RayWorkingView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    widgets::TApplication::instance().runReported([this, watched, event]() {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = watched == &m_drawing ? textAt(help->pos()) : textOf(watched);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, qobject_cast<QWidget *>(watched));
    });
    return true;
}
