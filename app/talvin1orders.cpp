// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's title in the order the pages keep, and the working behind
// each ray.
#include "talvin1.h"

#include "raynames.h"
#include "rayworkingview.h"

#include "diagrams/raydiagram.h"

#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tspinedit.h"

#include <QClipboard>
#include <QGuiApplication>

// Beneath the name, what the sweep was computed for: the line density it
// parsed and the order.
void TForm1::titleChart()
{
    const std::int32_t order = reflectionTab().order->value();
    const QString caption = diagrams::orderCaption(order);
    const QString name = caption.isEmpty() ? m_chartPage->title : tr("%1, %2").arg(m_chartPage->title, caption);
    m_chartPage->setTitle(name, tr("N = %1 traits/mm, ordre %2")
                                         .arg(wholeNumberText(calculation.ntraits), wholeNumberText(order)));
}

const RayPage *TForm1::rayTabOf(QObject *Sender) const
{
    for (const auto &tab : m_rayPages) {
        if (Sender == tab->drawing)
            return tab.get();
    }
    for (const auto &tab : m_rayPages) {
        if (PageControl1->activePage() == tab->page)
            return tab.get();
    }
    return nullptr;
}

// The working of every ray, one a line.
void TForm1::oncopyworking(QObject *Sender)
{
    if (const RayPage *tab = rayTabOf(Sender))
        QGuiApplication::clipboard()->setText(tab->working->texts().join(QLatin1Char('\n')));
}
