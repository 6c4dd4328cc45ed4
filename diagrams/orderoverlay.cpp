// SPDX-License-Identifier: GPL-3.0-or-later
#include "orderoverlay.h"

#include "widgets/tlabel.h"

namespace diagrams {

OrderOverlay::OrderOverlay(QWidget &page, const QWidget &drawing, QWidget &under, const QFont &markFont,
                           QPoint captionAt)
    : m_layer(new QWidget(&page))
    , m_caption(new widgets::TLabel(QString(), m_layer))
    , m_markFont(markFont)
{
    m_layer->setObjectName(QStringLiteral("ordres"));
    // From the page's corner, as the labels' places are counted, to the
    // drawing's far corner: a mark above the drawing shows as a label does.
    m_layer->setGeometry(QRect(QPoint(0, 0), drawing.geometry().bottomRight()));
    m_layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layer->stackUnder(&under);
    m_layer->hide();
    m_caption->setObjectName(QStringLiteral("ordre"));
    m_caption->move(captionAt - m_layer->pos());
    m_caption->hide();
}

void OrderOverlay::show(const QString &caption, const std::vector<ShownRay> &marked)
{
    m_caption->setCaption(caption);
    m_caption->setVisible(!caption.isEmpty());
    while (m_marks.size() < marked.size()) {
        auto *mark = new widgets::TLabel(QString(), m_layer);
        mark->setObjectName(QStringLiteral("ordremarque"));
        mark->setFont(m_markFont);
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
        mark.move(marked[i].labelAt - m_layer->pos());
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
