// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace widgets {
class TRadioButton;
}

namespace chart {

// One quantity radio button's click: its twin on the other tab takes the
// same state first (its own handler running nested when that checks it),
// then this tab's diagram is redrawn, the chart swept and its vertical axis
// titled for the button's quantity. A field that does not parse ends the whole chain
// where it is read; a ray without a solution does not keep the rest from
// following the button, its failure raised, the first one, at the end.
void selectQuantity(const widgets::TRadioButton &chosen, widgets::TRadioButton &twin,
                    const std::function<void()> &redrawOwnDiagram, const std::function<void()> &sweep,
                    const std::function<void()> &titleAxis);

}
