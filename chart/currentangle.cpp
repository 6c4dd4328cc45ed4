// SPDX-License-Identifier: GPL-3.0-or-later
#include "currentangle.h"

#include "optics/errors.h"
#include "optics/wholenumber.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"

namespace chart {

void showCurrentAngle(const widgets::TEdit &incidence, widgets::TChart &chart)
{
    try {
        chart.setMarkedX(optics::parseWholeNumber(incidence.text().toStdString()));
    } catch (const optics::ConversionError &) {
        chart.setMarkedX(std::nullopt);
    }
}

}
