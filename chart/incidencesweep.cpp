// SPDX-License-Identifier: GPL-3.0-or-later
#include "incidencesweep.h"

#include "optics/errors.h"
#include "optics/gratingfields.h"
#include "optics/numerics.h"
#include "optics/wavelengthstep.h"
#include "optics/wholenumber.h"

#include <cmath>

namespace chart {

namespace {

// One wavelength's curve and the angles it has no solution at.
struct Swept
{
    float lambda;
    QList<QPointF> &curve;
    QList<int> &unsolved;
};

// Angle by angle, wavelength by wavelength, each point on its own.
template<typename SweptAt>
void sweepAngles(const SweepInputs &inputs, optics::CalcState &state, std::size_t count, SweptAt sweptAt)
{
    // Room for 91 points, the angles 0 to 90 with both ends.
    for (std::size_t i = 0; i < count; ++i)
        sweptAt(i).curve.reserve(lastIncidence + 1);
    for (int incidence = 0; incidence <= lastIncidence; ++incidence) {
        // Depends on the angle alone, so it is computed once and shared by the wavelengths.
        const long double sinIncidence = optics::sine(optics::toRadians(incidence));
        for (std::size_t i = 0; i < count; ++i) {
            const Swept swept = sweptAt(i);
            try {
                const float quantity = optics::solveWavelength(state, optics::GratingForm::Reflection, swept.lambda,
                                                               sinIncidence, inputs.quantity, incidence, inputs.order);
                // A result of 1e-15 is stored as 0, and so is a tiny negative one, which keeps a
                // minus sign off a zero.
                swept.curve.append(QPointF(incidence, std::fabs(quantity) < roundingZero ? 0.0f : quantity));
            } catch (const optics::InvalidOperation &) {
                // Only a missing solution is absorbed here, so the next wavelength still gets its
                // point; another exception ends the sweep and reaches computeIncidenceSweep.
                swept.unsolved.append(incidence);
            }
        }
    }
}

void solve(const SweepInputs &inputs, optics::CalcState &state, IncidenceSweep &sweep)
{
    if (inputs.source != optics::LightSource::Fields) {
        // Parsed before the curves are created: if this throws, they stay unset and the chart is
        // left alone.
        state.ntraits = optics::parseWholeNumber(inputs.lineDensity, optics::Field::LineDensity);
        // Holds empty lists only; being set is what tells showIncidenceSweep that there is
        // something to show.
        sweep.curves.emplace();
        for (const optics::SpectralLine &line : optics::sweptLines(inputs.source))
            sweep.lines.push_back({line, {}, {}});
        // The lines are all in place by now. The callback hands out references into the vector,
        // which adding another line could leave dangling.
        sweepAngles(inputs, state, sweep.lines.size(), [&sweep](std::size_t i) {
            LineCurve &line = sweep.lines[i];
            return Swept{static_cast<float>(line.line.nanometres), line.points, line.unsolved};
        });
        return;
    }
    // Must come before the curves are created, for the same reason as the line density above, and
    // before the state's wavelengths are read.
    optics::storeGratingFields(state, inputs.lineDensity, optics::textsOf(inputs.wavelengths));
    optics::PerRay<QList<QPointF>> &curves = sweep.curves.emplace();
    sweep.wavelengths = state.lambdas;
    sweepAngles(inputs, state, optics::rayCount, [&](std::size_t i) {
        return Swept{state.lambdas[i], curves[i], sweep.unsolved[i]};
    });
}

}

IncidenceSweep computeIncidenceSweep(const SweepInputs &inputs, optics::CalcState &state)
{
    IncidenceSweep sweep;
    try {
        solve(inputs, state, sweep);
    } catch (...) {
        // Kept with whatever was computed so far; showIncidenceSweep raises it again after
        // updating the chart.
        sweep.failure = std::current_exception();
    }
    return sweep;
}

}
