// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <QByteArray>
#include <QString>

#include <charconv>

namespace checks {

namespace {

// std::from_chars ignores the C locale that Qt sets from the environment,
// where strtof would stop at a point under a French LC_NUMERIC.
template<typename Number>
std::optional<Number> read(QStringView text, QStringView decimalSeparator)
{
    QString plain = text.toString();
    if (decimalSeparator != u".")
        plain.replace(decimalSeparator.toString(), QStringLiteral("."));
    const QByteArray ascii = plain.toUtf8();
    Number value{};
    const char *end = ascii.constData() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.constData(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}

std::optional<float> readFloat(QStringView text, QStringView decimalSeparator)
{
    return read<float>(text, decimalSeparator);
}

std::optional<double> readDouble(QStringView text, QStringView decimalSeparator)
{
    return read<double>(text, decimalSeparator);
}

}
