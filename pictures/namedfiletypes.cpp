// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedfiletypes.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace pictures {

// Picks icons from an entry's kind and type names from its name; the root is tested first because
// it is also a directory.
QIcon NamedFileTypes::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NamedFileTypes::type(const QFileInfo &info) const
{
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

}
