// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

// The message a failure shows the user, in the user's language. The core's
// failures are told from their kind, with a field's whole text (NULs
// included) where it is part of the message; any other failure says its
// own message.
QString failureMessage(const std::exception &error);
