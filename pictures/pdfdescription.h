// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pictures {

// A PDF's description of itself as XMP metadata, its title and its
// description (what a viewer shows as the subject) the text given. Qt's PDF
// writer sets no subject of its own, only a document's metadata.
QByteArray describedXmp(const QString &description);

}
