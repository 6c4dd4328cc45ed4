// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureactions.h"

#include "filewriting.h"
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

#include <functional>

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

namespace {

// The file a dialog's typed name and chosen filter give, and the writing of
// it.
struct SaveRoute
{
    std::function<QString(const QString &typed, const QString &chosenFilter)> fileFor;
    std::function<void(const QString &fileName)> write;
};

std::optional<SaveDialogPlace> saveThroughDialog(QWidget *parent, const QString &title, const QString &opensIn,
                                                 const QStringList &filters, const QString &filter,
                                                 const QString &offered, const SaveRoute &route)
{
    const QString folder = !opensIn.isEmpty() && QDir(opensIn).exists() ? opensIn : QDir::homePath();
    QFileDialog dialog(parent, title, folder, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog would ask about the name typed, before the extension is
    // added: the question is asked here, once, about the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    NamedFileTypes types;
    dialog.setIconProvider(&types);
    dialog.selectNameFilter(filter);
    dialog.selectFile(offered);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString typed = dialog.selectedFiles().constFirst();
        const QString fileName = route.fileFor(typed, dialog.selectedNameFilter());
        if (mayReplace(parent, dialog.windowTitle(), fileName)) {
            route.write(fileName);
            const QFileInfo saved(fileName);
            return SaveDialogPlace{saved.absolutePath(), saved.suffix().toLower()};
        }
        // Not to be replaced: back to the dialog, the name as typed.
        dialog.selectFile(typed);
    }
}

}

std::optional<SaveDialogPlace> savePictureAs(QWidget *parent, const PagePicture &picture,
                                             const SaveDialogPlace &opensAt, const QString &title)
{
    const QString filter = filterOf(picture, opensAt.extension);
    const SaveRoute route{
        [&picture](const QString &typed, const QString &chosen) { return fileToWrite(typed, chosen, picture); },
        [&picture](const QString &fileName) { savePicture(picture, fileName); }};
    return saveThroughDialog(parent,
                             title.isEmpty() ? QCoreApplication::translate("Pictures", "Enregistrer l'image") : title,
                             opensAt.folder, saveFilters(picture), filter,
                             picture.name + QLatin1Char('.') + extensionOf(picture, filter), route);
}

std::optional<SaveDialogPlace> savePdfAs(QWidget *parent, const QString &title, const QString &name,
                                         const QString &opensIn, const std::function<QByteArray()> &contents)
{
    const QString filter = QCoreApplication::translate("Pictures", "Document PDF (*.pdf)");
    const SaveRoute route{[](const QString &typed, const QString &) {
                              const QString fileName = withoutTrailingSlips(typed);
                              refuseSpecialFile(fileName);
                              return QFileInfo(fileName).suffix().toLower() == QLatin1String("pdf")
                                  ? fileName
                                  : fileName + QStringLiteral(".pdf");
                          },
                          [&contents](const QString &fileName) { writeWholeFile(fileName, contents()); }};
    return saveThroughDialog(parent, title, opensIn, {filter}, filter, name + QStringLiteral(".pdf"), route);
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
