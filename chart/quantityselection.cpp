// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantityselection.h"

#include "widgets/tchart.h"
#include "widgets/tradiobutton.h"

namespace chart {

void selectQuantity(const widgets::TRadioButton &chosen, widgets::TRadioButton &twin,
                    const std::function<void()> &redrawOwnDiagram, const std::function<void()> &sweep,
                    widgets::TChart &chart)
{
    twin.assignChecked(chosen.isChecked());
    redrawOwnDiagram();
    sweep();
    chart.setLeftAxisTitle(chosen.text());
}

}
