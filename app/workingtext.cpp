// SPDX-License-Identifier: GPL-3.0-or-later
#include "workingtext.h"

#include "lightsourcenames.h"
#include "raynames.h"

#include "widgets/tapplication.h"

#include <QCoreApplication>

#include <charconv>
#include <string_view>

namespace {

// The user's language and notation, read once for all the rays of a
// diagram.
class Notation
{
public:
    Notation()
        : m_numbers(widgets::TApplication::instance().numberLocale())
        , m_separator(widgets::TApplication::instance().decimalSeparator())
    {
        // A line density reads 1200, with no separator between thousands.
        m_numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        // True when the locale writes digits and minus sign as QString::number does, so whole()
        // can take that plain route and get the same text.
        m_plainDigits = m_numbers.zeroDigit() == QLatin1String("0") && m_numbers.negativeSign() == QLatin1String("-");
    }

    // As a stored wavelength, line density, order or angle holds it.
    QString whole(double value) const
    {
        // The value must already be whole: the cast cuts decimals off where the locale's route
        // rounds them.
        return withMinusSign(m_plainDigits ? QString::number(qint64(value)) : m_numbers.toString(value, 'f', 0));
    }

    // A whole number after an operator: a negative one in parentheses,
    // "− (−2) × 450".
    QString operand(double value) const { return enclosedIfNegative(value, whole(value)); }

    // The sine's argument, "sin 30°", "sin (−30°)".
    QString sineOf(double degrees) const { return enclosedIfNegative(degrees, whole(degrees) + QStringLiteral("°")); }

    // At most `decimals` decimals, the trailing zeros dropped.
    QString decimal(double value, int decimals) const
    {
        // std::to_chars ignores the locale and writes a point, so the trimming below can look for
        // '.' whatever the user's separator is.
        char digits[64];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed,
                                           decimals);
        std::string_view text(digits, std::size_t(written.ptr - digits));
        // Zeros go only after a point: 2.50 becomes 2.5 and 3.00 becomes 3, while 100 written with
        // no decimals keeps its zeros.
        if (text.find('.') != std::string_view::npos) {
            while (text.back() == '0')
                text.remove_suffix(1);
            if (text.back() == '.')
                text.remove_suffix(1);
        }
        // A small negative rounds to nothing: -0.001 at two decimals is written -0.00, trimmed to
        // -0, and must show no sign.
        if (text == "-0")
            text = "0";
        QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
        return withMinusSign(shown.replace(QLatin1Char('.'), m_separator));
    }

    const QString head = QCoreApplication::translate("Working", "%1, λ = %2 nm, N = %3 traits/mm, ordre %4 : ");
    const QString lineHead = QCoreApplication::translate("Working", "%1, N = %2 traits/mm, ordre %3 : ");
    // Both equations number their places alike: order, wavelength, line density, incidence, sine.
    // The transmitted one merely puts %4 first, so equationOf can pass one argument list to
    // either.
    const QString reflected = QCoreApplication::translate("Working", "sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4 = %5");
    const QString transmitted = QCoreApplication::translate("Working", "sin β = sin %4 − %1 × %2 × %3 × 10⁻⁶ = %5");
    const QString angle = QCoreApplication::translate("Working", " ; β = %1°");
    const QString reflectedDeviation = QCoreApplication::translate("Working", " ; déviation |β + α| = %1°");
    const QString transmittedDeviation = QCoreApplication::translate("Working", " ; déviation |α − β| = %1°");
    const QString noRay = QCoreApplication::translate("Working", " ; |sin β| > 1 : pas de rayon diffracté dans cet ordre");

private:
    // The one minus sign of the working, U+2212, as its operators have it.
    QString withMinusSign(QString shown) const
    {
        // Both signs are tried because whole() may bring the locale's own and decimal() brings the
        // ASCII one. Only a leading sign is replaced.
        for (const QString &sign : {m_numbers.negativeSign(), QStringLiteral("-")}) {
            if (shown.startsWith(sign))
                return QChar(0x2212) + shown.mid(sign.size());
        }
        return shown;
    }

    static QString enclosedIfNegative(double value, const QString &shown)
    {
        return value < 0 ? QLatin1Char('(') + shown + QLatin1Char(')') : shown;
    }

    QLocale m_numbers;
    QString m_separator;
    bool m_plainDigits;
};

// Writes the equation with the sine already held by the working; nothing is computed again here.
// In reflection, order 2, 400 nm, 600 lines and 30° give 0.48 - 0.5, shown as -0.02. All five
// values go in through one arg() call, so no inserted text is searched for places again.
QString equationOf(const diagrams::RayWorking &working, const Notation &notation)
{
    const bool reflection = working.form == optics::GratingForm::Reflection;
    // The order leads the reflected product and follows a minus sign in the
    // transmitted one.
    return (reflection ? notation.reflected : notation.transmitted)
        .arg(reflection ? notation.whole(working.order) : notation.operand(working.order),
             working.line ? notation.decimal(working.line->nanometres, 3) : notation.operand(working.lambda),
             notation.operand(working.ntraits),
             notation.sineOf(working.incidenceDegrees), notation.decimal(working.sinbeta, 4));
}

// The deviation is added only if it is the chosen quantity and has a value; otherwise the text
// ends at the angle.
QString resultOf(const diagrams::RayWorking &working, const Notation &notation)
{
    // No angle means no ray leaves, and the sentence saying so replaces both angle and deviation.
    if (!working.betaDegrees)
        return notation.noRay;
    QString result = notation.angle.arg(notation.decimal(*working.betaDegrees, 2));
    if (working.chosen == optics::Quantity::Deviation && working.quantity) {
        const bool reflection = working.form == optics::GratingForm::Reflection;
        result += (reflection ? notation.reflectedDeviation : notation.transmittedDeviation)
                      .arg(notation.decimal(*working.quantity, 2));
    }
    return result;
}

}

QStringList workingTexts(const std::vector<diagrams::RayWorking> &workings, bool trueColours)
{
    // Built once per call, since it asks the application for the locale and looks up eight
    // translations; the next call reads them afresh.
    const Notation notation;
    QStringList texts;
    for (const diagrams::RayWorking &working : workings) {
        // A line's wavelength is not whole: its name writes it as its label does.
        const QString head = working.line
            ? notation.lineHead.arg(lineName(*working.line), notation.whole(working.ntraits), notation.whole(working.order))
            : notation.head.arg(rayWord(working.colour, trueColours), notation.whole(working.lambda),
                                notation.whole(working.ntraits), notation.whole(working.order));
        // One text per working, in the order given, so a caller can pair them by index.
        texts.append(head + equationOf(working, notation) + resultOf(working, notation));
    }
    return texts;
}
