// SPDX-License-Identifier: GPL-3.0-or-later
#include "ouvrelien.h"

#include "widgets/tapplication.h"

namespace {

constexpr qsizetype longestAddress = 255;

// Only A to Z are lowered; every other character stays as it is.
QString lowerAsciiLetters(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

}

QString linkTarget(const QString &address)
{
    const QLatin1String prefix("http://");
    return lowerAsciiLetters(address).contains(prefix) ? address : prefix + address;
}

bool ouvrelien(const QString &address)
{
    const QString target = linkTarget(address);
    if (target.size() > longestAddress)
        return false;
    return widgets::TApplication::instance().openWebAddress(target);
}
