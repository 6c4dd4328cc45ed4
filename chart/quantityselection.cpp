// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantityselection.h"

#include "optics/errors.h"
#include "widgets/tchart.h"
#include "widgets/tradiobutton.h"

#include <exception>

namespace chart {

void selectQuantity(const widgets::TRadioButton &chosen, widgets::TRadioButton &twin,
                    const std::function<void()> &redrawOwnDiagram, const std::function<void()> &sweep,
                    widgets::TChart &chart, const QString &axisTitle)
{
    std::exception_ptr noSolution;
    const auto redraw = [&noSolution](const std::function<void()> &step) {
        try {
            step();
        } catch (const optics::InvalidOperation &) {
            if (!noSolution)
                noSolution = std::current_exception();
        }
    };
    redraw([&]() { twin.assignChecked(chosen.isChecked()); });
    redraw(redrawOwnDiagram);
    sweep();
    chart.setLeftAxisTitle(axisTitle);
    if (noSolution)
        std::rethrow_exception(noSolution);
}

}
