// SPDX-License-Identifier: GPL-3.0-or-later
#include "raydiagram.h"

#include "optics/angletext.h"
#include "optics/calcstate.h"
#include "optics/grating.h"
#include "optics/numerics.h"
#include "optics/wholenumber.h"
#include "widgets/tapplication.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"

namespace diagrams {

using optics::calc;
using widgets::TColor;

// The reflection form takes the incidence's sine in extended precision, as
// the chart needs it; a diagram hands it the stored sinalpha.
const RayDiagramLayout reflection = {
    .rayLength = 400,
    .gratingDivisor = 1,
    .rayDirection = -1,
    .sinBeta = [](float lambda, std::int32_t ntraits, double sinalpha) {
        return optics::reflectionSinBeta(lambda, ntraits, sinalpha);
    },
    .deviation = [](double beta, double alpha) { return optics::reflectionDeviation(beta, alpha); },
    .labelTopOffset = 0,
    .labelLeftOffsets = {0, 0, 0},
};

const RayDiagramLayout transmission = {
    .rayLength = 200,
    .gratingDivisor = 2,
    .rayDirection = 1,
    .sinBeta = optics::transmissionSinBeta,
    .deviation = optics::transmissionDeviation,
    .labelTopOffset = 10,
    .labelLeftOffsets = {0, -20, -20},
};

namespace {

constexpr std::array<TColor, 3> rayColours = {widgets::clBlue, widgets::clGreen, widgets::clRed};

std::int32_t parseField(const widgets::TEdit &field)
{
    return optics::parseWholeNumber(field.text().toStdString());
}

}

void drawRayDiagram(const RayDiagramLayout &layout, const RayDiagramControls &controls)
{
    using optics::roundToPixel;
    widgets::TCanvas &canvas = controls.drawing.canvas();
    const auto height = [&controls]() { return controls.dimensions.height(); };
    const auto gratingLine = [&]() { return static_cast<long double>(height()) / layout.gratingDivisor; };
    const long double length = layout.rayLength;

    canvas.setPenColor(widgets::clWhite);
    canvas.rectangle(0, 0, controls.dimensions.width(), height());

    calc.ntraits = parseField(controls.lineDensity);
    const auto wavelengths = calc.wavelengths();
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        *wavelengths[i] = static_cast<float>(parseField(*controls.wavelengths[i]));
    calc.alpha = parseField(controls.incidence);

    const long double incidence = optics::toRadians(calc.alpha);
    calc.sinalpha = static_cast<double>(optics::sine(incidence));
    canvas.setPenColor(widgets::clBlack);
    calc.xinc = roundToPixel(calc.xcentre - length * optics::sine(incidence));
    calc.yinc = roundToPixel(gratingLine() - length * optics::cosine(incidence));

    controls.incidentLabel.setCaption(QString::fromStdString(optics::incidentText(controls.incidence.text().toStdString())));
    controls.incidentLabel.setTop(calc.yinc);
    controls.incidentLabel.setLeft(calc.xinc);
    const QPoint meeting(calc.xcentre, roundToPixel(gratingLine()));
    canvas.polyline(QPoint(calc.xinc, calc.yinc), meeting);

    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        calc.sinbeta = layout.sinBeta(*wavelengths[i], calc.ntraits, calc.sinalpha);
        calc.beta = optics::diffractionAngle(calc.sinbeta);
        calc.xdif = roundToPixel(length * optics::sine(calc.beta) + calc.xcentre);
        calc.ydif = roundToPixel(layout.rayDirection * (length * optics::cosine(calc.beta)) + gratingLine());
        canvas.setPenColor(rayColours[i]);
        canvas.polyline(meeting, QPoint(calc.xdif, calc.ydif));

        widgets::TLabel &label = *controls.rayLabels[i];
        label.setTop(calc.ydif + layout.labelTopOffset);
        label.setLeft(calc.xdif + layout.labelLeftOffsets[i]);
        const float quantity = controls.deviationChosen.isChecked() ? layout.deviation(calc.beta, calc.alpha)
                                                                    : optics::diffractionAngleDegrees(calc.beta);
        label.setCaption(QString::fromStdString(optics::angleText(quantity, separator)));
    }
}

}
