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
    optics::storeGratingFields(state, inputs.lineDensity, optics::textsOf(inputs.wavelengths));
    optics::PerRay<QList<QPointF>> &curves = sweep.curves.emplace();
    for (QList<QPointF> &curve : curves)
        curve.reserve(lastIncidence + 1);

    sweep.wavelengths = state.lambdas;
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        const long double sinIncidence = optics::sine(optics::toRadians(incidence));
        for (std::size_t i = 0; i < optics::rayCount; ++i) {
            try {
                const float quantity = optics::solveWavelength(state, optics::GratingForm::Reflection,
                                                               state.lambdas[i], sinIncidence,
                                                               inputs.quantity, incidence, inputs.order);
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
