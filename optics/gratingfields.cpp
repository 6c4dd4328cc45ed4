// SPDX-License-Identifier: GPL-3.0-or-later
#include "gratingfields.h"

#include "wholenumber.h"

namespace optics {

// Turns the grating's typed texts into the numbers kept in the calculation state, with textsOf
// adapting owned strings to the views that storeGratingFields takes.
void storeGratingFields(CalcState &state, std::string_view lineDensity,
                        const PerRay<std::string_view> &wavelengths)
{
    state.ntraits = parseWholeNumber(lineDensity, Field::LineDensity);
    for (std::size_t ray = 0; ray < rayCount; ++ray)
        state.lambdas[ray] = static_cast<float>(parseWholeNumber(wavelengths[ray], wavelengthField(ray)));
}

PerRay<std::string_view> textsOf(const PerRay<std::string> &wavelengths)
{
    // These views borrow the caller's strings, which must outlive them and stay unmodified.
    PerRay<std::string_view> texts;
    for (std::size_t ray = 0; ray < rayCount; ++ray)
        texts[ray] = wavelengths[ray];
    return texts;
}

}
