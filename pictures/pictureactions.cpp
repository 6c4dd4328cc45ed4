// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureactions.h"

#include "picturefile.h"
#include "namedfiletypes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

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

void copyPicture(const PagePicture &picture)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), picturePng(picture));
    data->setData(QStringLiteral("image/svg+xml"), pictureSvg(picture));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<SaveDialogPlace> savePictureAs(QWidget *parent, const PagePicture &picture,
                                             const SaveDialogPlace &opensAt, const QString &title)
{
    const QString folder = !opensAt.folder.isEmpty() && QDir(opensAt.folder).exists() ? opensAt.folder : QDir::homePath();
    const QString filter = filterOf(picture, opensAt.extension);
    QFileDialog dialog(parent, title.isEmpty() ? QCoreApplication::translate("Pictures", "Enregistrer l'image") : title,
                       folder,
                       saveFilters(picture).join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog would ask about the name typed, before the extension is
    // added: the question is asked here, once, about the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    NamedFileTypes types;
    dialog.setIconProvider(&types);
    dialog.selectNameFilter(filter);
    dialog.selectFile(picture.name + QLatin1Char('.') + extensionOf(picture, filter));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString typed = dialog.selectedFiles().constFirst();
        const QString fileName = fileToWrite(typed, dialog.selectedNameFilter(), picture);
        if (mayReplace(parent, dialog.windowTitle(), fileName)) {
            savePicture(picture, fileName);
            const QFileInfo saved(fileName);
            return SaveDialogPlace{saved.absolutePath(), saved.suffix().toLower()};
        }
        // Not to be replaced: back to the dialog, the name as typed.
        dialog.selectFile(typed);
    }
}

void printPictureAs(QWidget *parent, const PagePicture &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture.name);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Pictures", "Imprimer l'image"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printPicture(picture, printer);
}

}
