// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace pictures {

// A picture or a table that could not be written out: the message, in
// French, names the file and the reason.
class WriteError : public std::runtime_error
{
public:
    explicit WriteError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

}
