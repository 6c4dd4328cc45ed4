// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpagecontrol.h"

#include "tapplication.h"
#include "tshape.h"
#include "zoom.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace widgets {

// Keeps a tab strip and a stack of pages in step, a tab and its page sharing one index. A switch
// by click, shortcut or setActivePage goes through the tab bar's currentChanged into showPage,
// which shows one page and hides the others; a page being shown then runs its OnShow. The places
// of strip and pages come from arrange, which scales the fixed sizes by the zoom factor and runs
// when a page is added or the control is resized.
TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
{
    m_tabs->setDrawBase(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->setExpanding(false);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        TApplication::instance().runReported([this, index]() { showPage(index); });
    });
    const auto cycle = [this](int delta) {
        const int count = m_tabs->count();
        // Adding count before the remainder keeps it from going negative: with 3 tabs, stepping
        // back from tab 0 gives (0 - 1 + 3) % 3 = 2.
        if (count > 0)
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + delta + count) % count);
    };
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [cycle]() { cycle(1); });
    // An X server delivers Ctrl+Shift+Tab as Ctrl+Backtab; a key event made
    // by hand may keep the Shift.
    for (const QKeySequence &backward : {QKeySequence(Qt::CTRL | Qt::Key_Backtab),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
        auto *previous = new QShortcut(backward, this);
        connect(previous, &QShortcut::activated, this, [cycle]() { cycle(-1); });
    }
}

QRect TPageControl::pageArea() const
{
    const qreal factor = zoom::factorOf(this);
    const int zoomedFrame = zoom::scaled(frame, factor);
    const int zoomedTabs = zoom::scaled(tabHeight, factor);
    // At factor 1, a control of 200 by 100 leaves its pages 192 by 72, starting at (4, 24).
    return QRect(zoomedFrame, zoomedTabs, width() - 2 * zoomedFrame, height() - zoomedTabs - zoomedFrame);
}

TTabSheet *TPageControl::addPage(const QString &caption)
{
    auto *page = new TTabSheet(this);
    page->setVisible(m_pages.empty());
    // The page must be in the list before its tab is added: the first tab becomes current at once,
    // and currentChanged then has showPage index the list.
    m_pages.push_back(page);
    m_tabs->addTab(caption);
    arrange();
    return page;
}

TTabSheet *TPageControl::activePage() const
{
    const int index = m_tabs->currentIndex();
    // The tab bar's index is -1 while it has no tabs, hence the null.
    return index < 0 ? nullptr : m_pages[std::size_t(index)];
}

void TPageControl::setActivePage(TTabSheet *page)
{
    const int index = indexOf(page);
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
}

void TPageControl::showPage(int index)
{
    // The focus is moved before any page is hidden, because Qt would otherwise pass it on by its
    // own rules when the focused field disappears. Focus outside the pages being left stays where
    // it is.
    QWidget *focused = QApplication::focusWidget();
    for (TTabSheet *page : m_pages) {
        if (page != m_pages[std::size_t(index)] && page->isAncestorOf(focused))
            m_tabs->setFocus(Qt::TabFocusReason);
    }
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(int(i) == index);
}

QString TTabSheet::caption() const
{
    const auto *control = qobject_cast<const TPageControl *>(parentWidget());
    // The caption is kept only in the tab bar, so a page without a page control as its parent, or
    // unknown to it, has an empty one.
    const int index = control ? control->indexOf(this) : -1;
    return index < 0 ? QString() : control->tabBar()->tabText(index);
}

void TTabSheet::showEvent(QShowEvent *event)
{
    if (OnShow)
        TApplication::instance().runReported([this]() { OnShow(this); });
    QWidget::showEvent(event);
}

std::vector<QWidget *> TTabSheet::spokenChildren() const
{
    std::vector<QWidget *> spoken;
    const auto listed = [this](const QWidget *child) {
        return std::find(m_spokenOrder.begin(), m_spokenOrder.end(), child) != m_spokenOrder.end();
    };
    bool orderPlaced = false;
    for (QObject *object : children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        if (qobject_cast<TShape *>(child) && child->accessibleName().isEmpty())
            continue;
        // The first listed child brings in the whole spoken order and later ones are skipped:
        // children a, b, c, d with the order d, b give a, d, b, c.
        if (!listed(child)) {
            spoken.push_back(child);
        } else if (!orderPlaced) {
            spoken.insert(spoken.end(), m_spokenOrder.begin(), m_spokenOrder.end());
            orderPlaced = true;
        }
    }
    return spoken;
}

int TPageControl::indexOf(const TTabSheet *page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : int(found - m_pages.begin());
}

void TPageControl::alignToClient()
{
    // Needs a parent. The filter installed on it is what makes later changes of its size arrive
    // here.
    setGeometry(parentWidget()->contentsRect());
    arrange();
    parentWidget()->installEventFilter(this);
}

bool TPageControl::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange;
    if (watched == parentWidget() && moved) {
        setGeometry(parentWidget()->contentsRect());
        arrange();
    }
    // The event is only observed; the parent still handles it.
    return QWidget::eventFilter(watched, event);
}

void TPageControl::resizeEvent(QResizeEvent *)
{
    arrange();
}

// Also called directly: a hidden widget hears of its new size only when shown.
void TPageControl::arrange()
{
    m_tabs->setGeometry(0, 0, width(), zoom::scaled(tabHeight, zoom::factorOf(this)));
    // Hidden pages are placed too, so a switch of tabs needs no new layout.
    for (TTabSheet *page : m_pages)
        page->setGeometry(pageArea());
}

void TPageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int tabs = zoom::scaled(tabHeight, zoom::factorOf(this));
    // The frame starts 2 pixels above the strip's lower edge, at y 22 for a strip of 24, and
    // reaches the control's bottom.
    option.rect = QRect(0, tabs - 2, width(), height() - tabs + 2);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}
