// SPDX-License-Identifier: GPL-3.0-or-later
#include "orderoverlay.h"

#include "widgets/tlabel.h"
#include "widgets/tlabellayer.h"
#include "widgets/zoom.h"

#include <QEvent>

namespace diagrams {

OrderOverlay::OrderOverlay(QWidget &page, const QWidget &drawing, QWidget &under, const QFont &markFont,
                           QPoint captionAt)
    : m_layer(new widgets::TLabelLayer(&page))
    , m_caption(new widgets::TLabel(QString(), m_layer))
    , m_captionAt(captionAt)
    , m_markFont(markFont)
{
    m_layer->setObjectName(QStringLiteral("ordres"));
    // From the page's corner, as the labels' places are counted, to the
    // drawing's far corner: a mark above the drawing shows as a label does.
    m_layer->setGeometry(QRect(QPoint(0, 0), drawing.geometry().bottomRight()));
    m_layer->stackUnder(&under);
    m_layer->hide();
    m_caption->setObjectName(QStringLiteral("ordre"));
    m_caption->move(captionAt);
    m_caption->hide();
    m_layer->installEventFilter(this);
}

// The page's zoom resizes the layer; what lies on it follows.
bool OrderOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_layer && event->type() == QEvent::Resize)
        followZoom();
    return false;
}

// A hidden layer hears of no resize: each showing asks the zoom again.
void OrderOverlay::followZoom()
{
    const qreal zoom = widgets::zoom::factorOf(m_layer);
    if (zoom == m_zoom)
        return;
    widgets::zoom::zoomPage(m_layer, m_zoom, zoom);
    m_zoom = zoom;
}

// At the design place, times the zoom the layer is shown at.
void OrderOverlay::place(widgets::TLabel &label, QPoint at) const
{
    label.setZoom(m_zoom);
    label.setLeft(at.x());
    label.setTop(at.y());
}

QSize OrderOverlay::markSizeFor(const QString &number) const
{
    // A mark's font takes what the mark font leaves unset from the layer's.
    return widgets::TLabel::designSizeFor(m_markFont.resolve(widgets::zoom::designFont(m_layer)),
                                          widgets::zoom::factorOf(m_layer), number);
}

void OrderOverlay::show(const QString &caption, QPoint captionAt, const std::vector<ShownRay> &marked,
                        const std::vector<QPoint> &markPlaces)
{
    followZoom();
    m_caption->setCaption(caption);
    place(*m_caption, captionAt);
    m_caption->setVisible(!caption.isEmpty());
    while (m_marks.size() < marked.size()) {
        auto *mark = new widgets::TLabel(QString(), m_layer);
        mark->setObjectName(QStringLiteral("ordremarque"));
        mark->setFont(m_markFont);
        widgets::zoom::zoomFont(mark, m_zoom);
        m_marks.push_back(mark);
    }
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        widgets::TLabel &mark = *m_marks[i];
        if (i >= marked.size()) {
            mark.hide();
            continue;
        }
        QPalette palette = mark.palette();
        palette.setColor(QPalette::WindowText, widgets::toQColor(marked[i].colour));
        mark.setPalette(palette);
        mark.setCaption(marked[i].caption);
        place(mark, markPlaces[i]);
        mark.show();
    }
    m_layer->setVisible(!caption.isEmpty() || !marked.empty());
}

std::vector<const widgets::TLabel *> OrderOverlay::marks() const
{
    std::vector<const widgets::TLabel *> shown;
    for (const widgets::TLabel *mark : m_marks) {
        if (!mark->isHidden())
            shown.push_back(mark);
    }
    return shown;
}

}
