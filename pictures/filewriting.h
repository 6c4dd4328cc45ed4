// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writereason.h"

#include <QByteArray>
#include <QString>

namespace pictures {

// Writes the whole file or nothing: the contents go to a temporary file
// beside it that replaces it only once every byte is on the disk. A link is
// followed and stays a link. A failure is a WriteError naming the file (and
// the link's target) and the reason the system gave, and leaves what was on
// disk as it was, nothing beside it.
void writeWholeFile(const QString &fileName, const QByteArray &contents);

// Refuses with a WriteError a name that is a device, a pipe or a socket (or
// a link to one): a save never writes a new file beside the special file the
// user named.
void refuseSpecialFile(const QString &fileName);

// The WriteError of a write to fileName that failed at that step.
[[noreturn]] void failToWrite(const QString &fileName, WriteStep step, int error);

}
