// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramdescription.h"

#include "failuremessage.h"
#include "lightsourcenames.h"
#include "raynames.h"

#include "optics/angletext.h"
#include "optics/errors.h"
#include "widgets/tapplication.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated under one context.
class DiagramDescription
{
    Q_DECLARE_TR_FUNCTIONS(DiagramDescription)
};

// Rethrowing is how the stored failure is turned back into an exception that failureMessage() can
// tell by its kind. The pointer must not be null, which std::rethrow_exception does not allow, and
// something thrown that is no std::exception leaves this function uncaught.
QString messageOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return failureMessage(error);
    }
}

QString wavelengthOf(const optics::CalcState &state, std::size_t ray)
{
    return wholeNumberText(state.lambdas.at(ray));
}

QString noSolution(const QString &ray)
{
    return DiagramDescription::tr("%1 : pas de rayon diffracté, l'équation du réseau n'a pas de solution.").arg(ray);
}

}

QString describeRayDiagram(const diagrams::RayDiagram &diagram, optics::Quantity quantity, const optics::CalcState &state,
                           const QStringList &workings)
{
    // Without an incident ray the failure is the whole description: the workings passed in are not
    // read out.
    if (!diagram.incident)
        return DiagramDescription::tr("Aucun rayon tracé : %1.").arg(messageOf(diagram.failure));
    QStringList sentences{DiagramDescription::tr("Rayon incident à %1°.").arg(wholeNumberText(state.alpha))};
    const QString quantityShown = quantityName(quantity);
    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    // One index serves workings, diffracted and the state's wavelengths, so a ray must hold the
    // same place in each of them.
    for (std::size_t i = 0; i < diagram.workings.size(); ++i) {
        // A lamp's or white light's line, which every ray of the source is,
        // each said with its angle, its label or not.
        if (const auto &line = diagram.workings[i].line) {
            // A line without a quantity is one without a solution, and is said as such rather than
            // left out.
            if (const auto &shown = diagram.workings[i].quantity)
                sentences.append(DiagramDescription::tr("%1 : %2 %3.").arg(lineName(*line), quantityShown,
                                                        QString::fromStdString(optics::angleText(*shown, separator))));
            else
                sentences.append(noSolution(lineName(*line)));
            continue;
        }
        // The caption is taken as it stands. A ray that has an angle but is not drawn gets no
        // sentence: noSolution() is kept for those without betaDegrees.
        if (const auto &ray = diagram.diffracted[i])
            sentences.append(DiagramDescription::tr("%1 : %2 %3.")
                                 .arg(rayName(i, wavelengthOf(state, i), diagram.trueColours), quantityShown,
                                      ray->caption));
        else if (!diagram.workings[i].betaDegrees)
            sentences.append(noSolution(rayName(i, wavelengthOf(state, i), diagram.trueColours)));
    }
    // The workings come without their full stop, which is added here.
    for (const QString &working : workings)
        sentences.append(working + QLatin1Char('.'));
    return sentences.join(QLatin1Char(' '));
}
