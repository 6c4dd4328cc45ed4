// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>

namespace pictures {

// A file dialog's icons and type names, told from an entry's name and kind
// alone. Qt's own provider reads a file to tell its type, and the read of a
// file such as /proc/kmsg never returns: a save dialog listing /proc would
// hang the program.
class NamedFileTypes : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

}
