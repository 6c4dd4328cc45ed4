// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagepicture.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace pictures {

// Puts the picture on the clipboard as image/png, at twice its logical size,
// and as image/svg+xml.
void copyPicture(const PagePicture &picture);

// Where a save dialog opens: a folder and the extension of the file type
// chosen first. An empty folder, or one that is gone, is the home folder; a
// type the picture does not offer, PNG.
struct SaveDialogPlace
{
    QString folder;
    QString extension;
};

// Asks for a file name, the dialog opened at the place and titled as given
// ("Enregistrer l'image" when not), and writes the picture there in the
// format its extension names. An existing file is replaced only once the user
// said so, asked about the file written; answered no, the dialog opens
// again. Returns the folder and the type of the file written; a cancelled
// dialog does nothing.
std::optional<SaveDialogPlace> savePictureAs(QWidget *parent, const PagePicture &picture,
                                             const SaveDialogPlace &opensAt = {}, const QString &title = {});

// The same dialog and question for a PDF document, ".pdf" added to a name
// without it, opened in the folder (the home folder when empty or gone);
// the document is written whole or not at all.
std::optional<SaveDialogPlace> savePdfAs(QWidget *parent, const QString &title, const QString &name,
                                         const QString &opensIn, const std::function<QByteArray()> &contents);

// Asks for a printer (or a PDF file) and prints the picture; a cancelled
// dialog does nothing.
void printPictureAs(QWidget *parent, const PagePicture &picture);

}
