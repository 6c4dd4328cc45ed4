// SPDX-License-Identifier: GPL-3.0-or-later
#include "gratingfields.h"

#include "wholenumber.h"

namespace optics {

void storeGratingFields(CalcState &state, std::string_view lineDensity,
                        const std::array<std::string_view, 3> &wavelengths)
{
    constexpr std::array<Field, 3> fields = {Field::BlueWavelength, Field::GreenWavelength, Field::RedWavelength};
    state.ntraits = parseWholeNumber(lineDensity, Field::LineDensity);
    const auto stored = state.wavelengths();
    for (std::size_t i = 0; i < stored.size(); ++i)
        *stored[i] = static_cast<float>(parseWholeNumber(wavelengths[i], fields[i]));
}

}
