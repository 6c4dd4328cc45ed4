// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpagecontrol.h"

#include "tapplication.h"
#include "zoom.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace widgets {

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
        if (count > 0)
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + delta + count) % count);
    };
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [cycle]() { cycle(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [cycle]() { cycle(-1); });
}

QRect TPageControl::pageArea() const
{
    const qreal factor = zoom::factorOf(this);
    const int zoomedFrame = zoom::scaled(frame, factor);
    const int zoomedTabs = zoom::scaled(tabHeight, factor);
    return QRect(zoomedFrame, zoomedTabs, width() - 2 * zoomedFrame, height() - zoomedTabs - zoomedFrame);
}

TTabSheet *TPageControl::addPage(const QString &caption)
{
    auto *page = new TTabSheet(this);
    page->setVisible(m_pages.empty());
    m_pages.push_back(page);
    m_tabs->addTab(caption);
    arrange();
    return page;
}

TTabSheet *TPageControl::activePage() const
{
    const int index = m_tabs->currentIndex();
    return index < 0 ? nullptr : m_pages[std::size_t(index)];
}

void TPageControl::setActivePage(TTabSheet *page)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found != m_pages.end())
        m_tabs->setCurrentIndex(int(found - m_pages.begin()));
}

void TPageControl::showPage(int index)
{
    QWidget *focused = QApplication::focusWidget();
    for (TTabSheet *page : m_pages) {
        if (page != m_pages[std::size_t(index)] && page->isAncestorOf(focused))
            m_tabs->setFocus(Qt::TabFocusReason);
    }
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(int(i) == index);
}

void TPageControl::alignToClient()
{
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
    for (TTabSheet *page : m_pages)
        page->setGeometry(pageArea());
}

void TPageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int tabs = zoom::scaled(tabHeight, zoom::factorOf(this));
    option.rect = QRect(0, tabs - 2, width(), height() - tabs + 2);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}
