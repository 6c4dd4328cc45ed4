// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencesweep.h"

#include "optics/grating.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"

namespace chart {

void sweepIncidence(const SweepControls &controls, optics::CalcState &state)
{
    const auto textOf = [&controls](std::size_t i) { return controls.wavelengths[i]->text().toStdString(); };
    optics::storeGratingFields(state, controls.lineDensity.text().toStdString(), {textOf(0), textOf(1), textOf(2)});

    // Red, green, blue: the order the chart lists its series in.
    for (std::size_t i = controls.series.size(); i-- > 0;)
        controls.series[i]->clear();

    const auto wavelengths = state.wavelengths();
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        const long double sinIncidence = optics::sine(optics::toRadians(incidence));
        for (std::size_t i = 0; i < wavelengths.size(); ++i) {
            state.sinbeta = optics::reflectionSinBeta(*wavelengths[i], state.ntraits, sinIncidence);
            state.beta = optics::diffractionAngle(state.sinbeta);
            const float quantity = optics::displayedQuantity(optics::GratingForm::Reflection,
                                                             controls.deviationChosen.isChecked(), state.beta,
                                                             incidence);
            controls.series[i]->addXY(incidence, quantity);
        }
    }
}

}
