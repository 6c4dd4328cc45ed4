// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencesweep.h"

#include "optics/errors.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wavelengthstep.h"

#include <cmath>

namespace chart {

namespace {

void solve(const SweepInputs &inputs, optics::CalcState &state, IncidenceSweep &sweep)
{
    optics::storeGratingFields(state, inputs.lineDensity,
                               {inputs.wavelengths[0], inputs.wavelengths[1], inputs.wavelengths[2]});
    std::array<QList<QPointF>, 3> &curves = sweep.curves.emplace();
    for (QList<QPointF> &curve : curves)
        curve.reserve(lastIncidence + 1);

    const auto wavelengths = state.wavelengths();
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        sweep.wavelengths[i] = *wavelengths[i];
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        const long double sinIncidence = optics::sine(optics::toRadians(incidence));
        for (std::size_t i = 0; i < wavelengths.size(); ++i) {
            try {
                const float quantity = optics::solveWavelength(state, optics::GratingForm::Reflection,
                                                               *wavelengths[i], sinIncidence,
                                                               inputs.deviationChosen, incidence, inputs.order);
                curves[i].append(QPointF(incidence, std::fabs(quantity) < roundingZero ? 0.0f : quantity));
            } catch (const optics::InvalidOperation &) {
                sweep.unsolved[i].append(incidence);
            }
        }
    }
}

}

IncidenceSweep computeIncidenceSweep(const SweepInputs &inputs, optics::CalcState &state)
{
    IncidenceSweep sweep;
    try {
        solve(inputs, state, sweep);
    } catch (...) {
        sweep.failure = std::current_exception();
    }
    return sweep;
}

}
