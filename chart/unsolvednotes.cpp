// SPDX-License-Identifier: GPL-3.0-or-later
#include "unsolvednotes.h"

#include "chartnames.h"
#include "incidencesweep.h"

#include <QCoreApplication>

namespace chart {

namespace {

// The texts of this file, translated under one context.
class UnsolvedNotes
{
    Q_DECLARE_TR_FUNCTIONS(UnsolvedNotes)
};

// The angles first to last, without one, for the wavelength named.
QString runNote(const QString &wavelength, int first, int last)
{
    if (first == 0 && last == lastIncidence)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm, quel que soit α").arg(wavelength);
    if (first == 0)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm avant α = %2°").arg(wavelength, wholeNumber(last + 1));
    if (last == lastIncidence)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm après α = %2°").arg(wavelength, wholeNumber(first - 1));
    return UnsolvedNotes::tr("Pas de solution pour %1 nm entre α = %2° et α = %3°")
        .arg(wavelength, wholeNumber(first - 1), wholeNumber(last + 1));
}

}

QStringList unsolvedNotes(const optics::PerRay<QList<int>> &unsolved, const optics::PerRay<float> &wavelengths)
{
    QStringList notes;
    for (std::size_t i = 0; i < unsolved.size(); ++i) {
        const QList<int> &angles = unsolved[i];
        for (qsizetype start = 0; start < angles.size();) {
            qsizetype end = start;
            while (end + 1 < angles.size() && angles[end + 1] == angles[end] + 1)
                ++end;
            notes << runNote(wholeNumber(wavelengths[i]), angles[start], angles[end]);
            start = end + 1;
        }
    }
    return notes;
}

}
