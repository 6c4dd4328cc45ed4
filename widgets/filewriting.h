// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace widgets {

// Writes the whole file or nothing: the contents go to a temporary file
// beside it that replaces it only once complete. A failure is a WriteError
// naming the file and the reason, and leaves what was on disk as it was.
void writeWholeFile(const QString &fileName, const QByteArray &contents);

}
