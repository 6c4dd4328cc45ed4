// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantityselection.h"

#include "optics/errors.h"
#include "widgets/tradiobutton.h"

#include <exception>

namespace chart {

// Runs the steps of a quantity change in order, holding back a missing solution from the twin or
// from the diagram until the end. The sweep and the axis title run unguarded: an exception from
// either leaves at once and the steps after it are not run.
void selectQuantity(const widgets::TRadioButton &chosen, widgets::TRadioButton &twin,
                    const std::function<void()> &redrawOwnDiagram, const std::function<void()> &sweep,
                    const std::function<void()> &titleAxis)
{
    std::exception_ptr noSolution;
    const auto redraw = [&noSolution](const std::function<void()> &step) {
        try {
            step();
        } catch (const optics::InvalidOperation &) {
            // A later failure is dropped; the first is the one raised.
            if (!noSolution)
                noSolution = std::current_exception();
        }
    };
    redraw([&]() { twin.assignChecked(chosen.isChecked()); });
    redraw(redrawOwnDiagram);
    sweep();
    titleAxis();
    if (noSolution)
        std::rethrow_exception(noSolution);
}

}
