// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencesweep.h"

#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/numerics.h"
#include "optics/wholenumber.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tradiobutton.h"

namespace chart {

using optics::calc;

void sweepIncidence(const SweepControls &controls)
{
    calc.ntraits = optics::parseWholeNumber(controls.lineDensity.text().toStdString());
    const auto wavelengths = calc.wavelengths();
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        *wavelengths[i] = static_cast<float>(optics::parseWholeNumber(controls.wavelengths[i]->text().toStdString()));

    // Red, green, blue: the order the chart lists its series in.
    for (std::size_t i = wavelengths.size(); i-- > 0;)
        controls.series[i]->clear();

    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        const long double sinIncidence = optics::sine(optics::toRadians(incidence));
        for (std::size_t i = 0; i < wavelengths.size(); ++i) {
            calc.sinbeta = optics::reflectionSinBeta(*wavelengths[i], calc.ntraits, sinIncidence);
            calc.beta = optics::diffractionAngle(calc.sinbeta);
            const float quantity = controls.deviationChosen.isChecked()
                ? optics::reflectionDeviation(calc.beta, incidence)
                : optics::diffractionAngleDegrees(calc.beta);
            controls.series[i]->addXY(incidence, quantity);
        }
    }
}

}
