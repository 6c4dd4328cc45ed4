// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramdescription.h"

#include "failuremessage.h"
#include "raynames.h"

#include "optics/errors.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated under one context.
class DiagramDescription
{
    Q_DECLARE_TR_FUNCTIONS(DiagramDescription)
};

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

}

QString describeRayDiagram(const diagrams::RayDiagram &diagram, optics::Quantity quantity, const optics::CalcState &state,
                           const QStringList &workings)
{
    if (!diagram.incident)
        return DiagramDescription::tr("Aucun rayon tracé : %1.").arg(messageOf(diagram.failure));
    QStringList sentences{DiagramDescription::tr("Rayon incident à %1°.").arg(wholeNumberText(state.alpha))};
    const QString quantityShown = quantityName(quantity);
    for (std::size_t i = 0; i < diagram.workings.size(); ++i) {
        if (const auto &ray = diagram.diffracted[i])
            sentences.append(DiagramDescription::tr("%1 : %2 %3.")
                                 .arg(rayName(i, wavelengthOf(state, i), diagram.trueColours), quantityShown,
                                      ray->caption));
        else if (!diagram.workings[i].betaDegrees)
            sentences.append(DiagramDescription::tr("%1 : pas de rayon diffracté, l'équation du réseau n'a pas de solution.")
                                 .arg(rayName(i, wavelengthOf(state, i), diagram.trueColours)));
    }
    for (const QString &working : workings)
        sentences.append(working + QLatin1Char('.'));
    return sentences.join(QLatin1Char(' '));
}
