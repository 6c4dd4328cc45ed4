// SPDX-License-Identifier: GPL-3.0-or-later
#include "failuremessage.h"

#include "optics/errors.h"

#include <QCoreApplication>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}

QString failureMessage(const std::exception &error)
{
    if (const auto *conversion = dynamic_cast<const optics::ConversionError *>(&error))
        return QCoreApplication::translate("Failures", "'%1' n'est pas une valeur entière correcte")
            .arg(fromUtf8(conversion->fieldText()));
    if (dynamic_cast<const optics::InvalidOperation *>(&error))
        return QCoreApplication::translate("Failures", "Opération en virgule flottante incorrecte");
    if (const auto *failure = dynamic_cast<const optics::Error *>(&error))
        return fromUtf8(failure->message());
    return QString::fromUtf8(error.what());
}
