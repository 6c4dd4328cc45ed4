// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QWidget>

#include <utility>
#include <vector>

class QTabBar;

namespace widgets {

class TTabSheet;

// Tabs over a stack of pages, each page filling the area inside a 4-pixel
// frame below the tabs. Selecting a tab takes the focus onto the tab strip,
// so a field of the page being hidden sees the focus leave.
class TPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent);

    static constexpr int tabHeight = 24;
    static constexpr int frame = 4;

    TTabSheet *addPage(const QString &caption);
    TTabSheet *activePage() const;
    void setActivePage(TTabSheet *page);
    QTabBar *tabBar() const { return m_tabs; }
    int indexOf(const TTabSheet *page) const;
    QRect pageArea() const;

    // Fills the parent's contents rectangle from now on.
    void alignToClient();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange();
    void showPage(int index);

    QTabBar *m_tabs;
    std::vector<TTabSheet *> m_pages;
};

// A page: assistive technology hears it by its tab's caption, its controls
// in the order they were made, except that those given a spoken order come
// in that order, where the first of them stands; an unnamed shape is
// decoration and left out.
class TTabSheet : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    QString caption() const;
    void setSpokenOrder(std::vector<QWidget *> order) { m_spokenOrder = std::move(order); }
    std::vector<QWidget *> spokenChildren() const;

    // Runs each time the page shows, before it is first painted.
    TNotifyEvent OnShow;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<QWidget *> m_spokenOrder;
};

}
