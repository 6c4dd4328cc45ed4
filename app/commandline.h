// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// The program's own options are --help and --version; Qt's options (-style,
// -platform, -reverse, ...) go to Qt. Each step returns the exit code when
// the program is to stop there.

// Before any application object exists, so with no display: answers
// --help and --version on the standard output.
std::optional<int> answerInformationRequest(int argc, char *argv[]);

// Once Qt has taken its options out of the arguments: whatever is left but
// the program's name is refused, with the reason on the standard error.
std::optional<int> refuseUnknownArguments(const QStringList &arguments);
