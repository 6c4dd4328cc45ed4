// SPDX-License-Identifier: GPL-3.0-or-later
#include "currentangle.h"

#include "optics/errors.h"
#include "optics/wholenumber.h"
#include "widgets/tedit.h"

namespace chart {

// Parses the field's text afresh at each call and turns a conversion error into an empty result,
// so a caller must check before using the angle.
std::optional<double> currentAngle(const widgets::TEdit &incidence)
{
    try {
        return optics::parseWholeNumber(incidence.text().toStdString());
    } catch (const optics::ConversionError &) {
        return std::nullopt;
    }
}

}
