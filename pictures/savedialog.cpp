// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedialog.h"

#include "namedfiletypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace pictures {

namespace {

// Asked of the file written, its extension added or its name cleaned, not
// of the name typed; what is not a file is refused by the write itself.
bool mayReplace(QWidget *parent, const QString &title, const QString &fileName)
{
    const QFileInfo existing(fileName);
    if (!existing.isFile())
        return true;
    const QString question = QCoreApplication::translate("Pictures", "Le fichier '%1' existe déjà.\n"
                                                                     "Voulez-vous le remplacer ?")
                                 .arg(QDir::toNativeSeparators(existing.absoluteFilePath()));
    return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

}

std::optional<QString> saveThroughDialog(QWidget *parent, const SaveRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog would ask about the name typed, before the extension is
    // added: the question is asked here, once, about the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    NamedFileTypes types;
    dialog.setIconProvider(&types);
    dialog.selectNameFilter(request.filter);
    dialog.selectFile(request.name);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString typed = dialog.selectedFiles().constFirst();
        const QString fileName = request.fileToWrite(typed, dialog.selectedNameFilter());
        if (mayReplace(parent, dialog.windowTitle(), fileName)) {
            request.write(fileName);
            return fileName;
        }
        // Not to be replaced: back to the dialog, the name as typed.
        dialog.selectFile(typed);
    }
}

}
