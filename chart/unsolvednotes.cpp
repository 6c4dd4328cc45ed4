// SPDX-License-Identifier: GPL-3.0-or-later
#include "unsolvednotes.h"

#include "chartnames.h"
#include "incidencesweep.h"

#include "widgets/tapplication.h"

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
    // This case comes first because a run from 0 to lastIncidence would also pass the next test,
    // which would then name an angle beyond the range.
    if (first == 0 && last == lastIncidence)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm, quel que soit α").arg(wavelength);
    // last + 1 is the first angle with a point: a run from 0 to 42 gives 43.
    if (first == 0)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm avant α = %2°").arg(wavelength, wholeNumber(last + 1));
    if (last == lastIncidence)
        return UnsolvedNotes::tr("Pas de solution pour %1 nm après α = %2°").arg(wavelength, wholeNumber(first - 1));
    // A run from 20 to 30 is named by its neighbours, 19 and 31.
    return UnsolvedNotes::tr("Pas de solution pour %1 nm entre α = %2° et α = %3°")
        .arg(wavelength, wholeNumber(first - 1), wholeNumber(last + 1));
}

}

namespace {

void addRunNotes(QStringList &notes, const QString &wavelength, const QList<int> &angles)
{
    // The angles must ascend without repeats. For 0, 1, 2, 7, 8 the first pass takes 0 to 2 and
    // moves start to index 3, and the second takes 7 to 8; an empty list adds nothing.
    for (qsizetype start = 0; start < angles.size();) {
        qsizetype end = start;
        while (end + 1 < angles.size() && angles[end + 1] == angles[end] + 1)
            ++end;
        notes << runNote(wavelength, angles[start], angles[end]);
        start = end + 1;
    }
}

}

QStringList unsolvedNotes(const optics::PerRay<QList<int>> &unsolved, const optics::PerRay<float> &wavelengths)
{
    QStringList notes;
    for (std::size_t i = 0; i < unsolved.size(); ++i)
        addRunNotes(notes, wholeNumber(wavelengths[i]), unsolved[i]);
    return notes;
}

QStringList unsolvedNotes(const std::vector<LineCurve> &lines)
{
    // A line's wavelength, such as 404.656 nm, need not be whole, so its text takes the decimal
    // separator, read from the application at each call.
    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    QStringList notes;
    for (const LineCurve &line : lines)
        addRunNotes(notes, QString::fromStdString(optics::wavelengthText(line.line.nanometres, separator)),
                    line.unsolved);
    return notes;
}

}
