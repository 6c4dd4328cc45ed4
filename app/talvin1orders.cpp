// SPDX-License-Identifier: GPL-3.0-or-later
// The diffraction order, kept as one by both ray tabs and the chart, and the
// working behind each ray.
#include "talvin1.h"

#include "layoutstyle.h"
#include "raynames.h"
#include "rayworkingview.h"

#include "chart/orderselection.h"
#include "diagrams/orderoverlay.h"

#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tspinedit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

void TForm1::prepareOrders()
{
    const std::array<widgets::TGroupBox *, 2> boxes = {GroupBox1, GroupBox2};
    // Inside each tab's picture, at its bottom left.
    const std::array<QPoint, 2> captions = {QPoint(8, 384), QPoint(16, 416)};
    for (std::size_t i = 0; i < m_rayTabs.size(); ++i) {
        RayTab &tab = m_rayTabs[i];
        m_orderOverlays[i] =
            std::make_unique<diagrams::OrderOverlay>(*tab.page, *tab.drawing, *boxes[i], rayLabelFont(), captions[i]);
        tab.orders = m_orderOverlays[i].get();
        tab.working = new RayWorkingView(*tab.drawing, tab.rayLabels);
    }
}

// Both diagrams, the chosen tab's first, then the chart.
void TForm1::chooseOrder(std::size_t tab)
{
    const RayTab &own = m_rayTabs[tab];
    const RayTab &other = m_rayTabs[1 - tab];
    chart::selectOrder(*own.order, *other.order,
                       {[this, &own]() { drawDiagram(own); }, [this, &other]() { drawDiagram(other); },
                        [this]() { graphique(); }});
}

void TForm1::chooseAllOrders(std::size_t tab)
{
    const RayTab &own = m_rayTabs[tab];
    const RayTab &other = m_rayTabs[1 - tab];
    chart::selectAllOrders(*own.allOrders, *other.allOrders,
                           {[this, &own]() { drawDiagram(own); }, [this, &other]() { drawDiagram(other); },
                            [this]() { graphique(); }});
}

// Beneath the name, what the sweep was computed for: the line density it
// parsed and the order.
void TForm1::titleChart()
{
    const std::int32_t order = reflectionTab().order->value();
    const QString caption = diagrams::orderCaption(order);
    const QString name = caption.isEmpty() ? m_chartTitle : tr("%1, %2").arg(m_chartTitle, caption);
    m_chartTab.chart->setTitle(name, tr("N = %1 traits/mm, ordre %2")
                                         .arg(wholeNumberText(calculation.ntraits), wholeNumberText(order)));
}

void TForm1::onordrechange(QObject *)
{
    chooseOrder(0);
}

void TForm1::onordre2change(QObject *)
{
    chooseOrder(1);
}

void TForm1::ontousordresclick(QObject *)
{
    chooseAllOrders(0);
}

void TForm1::ontousordres2click(QObject *)
{
    chooseAllOrders(1);
}

const RayTab *TForm1::rayTabOf(QObject *Sender) const
{
    for (const RayTab &tab : m_rayTabs) {
        if (Sender == tab.drawing)
            return &tab;
    }
    for (const RayTab &tab : m_rayTabs) {
        if (PageControl1->activePage() == tab.page)
            return &tab;
    }
    return nullptr;
}

// The working of all three rays, one a line.
void TForm1::oncopyworking(QObject *Sender)
{
    if (const RayTab *tab = rayTabOf(Sender))
        QGuiApplication::clipboard()->setText(tab->working->texts().join(QLatin1Char('\n')));
}
