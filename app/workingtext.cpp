// SPDX-License-Identifier: GPL-3.0-or-later
#include "workingtext.h"

#include "raynames.h"

#include "widgets/tapplication.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Working", text);
}

// At most `decimals` decimals, the trailing zeros dropped, with the user's
// decimal separator.
QString decimalText(double value, int decimals)
{
    QString text = QLocale::c().toString(value, 'f', decimals);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), widgets::TApplication::instance().decimalSeparator());
}

QString equationOf(const diagrams::RayWorking &working)
{
    const QString order = wholeNumberText(working.order);
    const QString lambda = wholeNumberText(working.lambda);
    const QString lines = wholeNumberText(working.ntraits);
    const QString incidence = wholeNumberText(working.incidenceDegrees);
    const QString sinbeta = decimalText(working.sinbeta, 4);
    if (working.form == optics::GratingForm::Reflection)
        return tr("sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4° = %5").arg(order, lambda, lines, incidence, sinbeta);
    return tr("sin β = sin %4° − %1 × %2 × %3 × 10⁻⁶ = %5").arg(order, lambda, lines, incidence, sinbeta);
}

QString resultOf(const diagrams::RayWorking &working)
{
    if (!working.betaDegrees)
        return tr(" ; |sin β| > 1 : pas de rayon diffracté dans cet ordre");
    QString result = tr(" ; β = %1°").arg(decimalText(*working.betaDegrees, 2));
    if (working.deviationChosen && working.quantity) {
        const QString deviation = decimalText(*working.quantity, 2);
        result += working.form == optics::GratingForm::Reflection ? tr(" ; déviation |β + α| = %1°").arg(deviation)
                                                                  : tr(" ; déviation |α − β| = %1°").arg(deviation);
    }
    return result;
}

}

QString workingText(const diagrams::RayWorking &working)
{
    return tr("%1, λ = %2 nm, N = %3 traits/mm, ordre %4 : ")
               .arg(colourName(working.colour), wholeNumberText(working.lambda), wholeNumberText(working.ntraits),
                    wholeNumberText(working.order))
           + equationOf(working) + resultOf(working);
}

QStringList workingTexts(const std::vector<diagrams::RayWorking> &workings)
{
    QStringList texts;
    for (const diagrams::RayWorking &working : workings)
        texts.append(workingText(working));
    return texts;
}
