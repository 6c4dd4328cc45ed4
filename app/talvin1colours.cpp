// SPDX-License-Identifier: GPL-3.0-or-later
// The view's option that draws every ray in its wavelength's colour.
#include "talvin1.h"

#include "appsettings.h"

#include "chart/redraweach.h"

#include <QAction>

// Both diagrams and the chart take the colours at once, as a new order
// would redraw them.
void TForm1::ontruecolours(bool shown)
{
    trueColours = shown;
    // Set by a set-up too, not only by the menu's own entry.
    if (auto *entry = findChild<QAction *>(QStringLiteral("trueColoursAction")))
        entry->setChecked(shown);
    rememberTrueColours(shown);
    chart::redrawEach({[this]() { m_rayPages[0]->draw(); }, [this]() { m_rayPages[1]->draw(); },
                       [this]() { graphique(); }});
}
