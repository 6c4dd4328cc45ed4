// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureactions.h"

#include "filewriting.h"
#include "picturefile.h"
#include "savedialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

namespace pictures {

// Carries out the user's ways to take a picture out: clipboard, save dialog and print dialog. Both
// saves hand saveThroughDialog two callbacks, one turning the typed name into the file to write,
// the other writing it; one save takes them from the picture's formats, the other from a fixed PDF
// rule. The file written then gives the place a caller can pass to the next save.
void copyPicture(const PagePicture &picture)
{
    auto *data = new QMimeData;
    // Both forms are rendered now, not when pasted, so later changes to the page do not reach the
    // clipboard.
    data->setData(QStringLiteral("image/png"), picturePng(picture));
    data->setData(QStringLiteral("image/svg+xml"), pictureSvg(picture));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// The remembered folder while it exists, else the home folder.
QString openingFolder(const QString &remembered)
{
    // An empty name needs its own test: QDir takes it for the working directory, which exists.
    return !remembered.isEmpty() && QDir(remembered).exists() ? remembered : QDir::homePath();
}

// Where the next save opens: the folder and type of the file written.
std::optional<SaveDialogPlace> placeOf(const std::optional<QString> &written)
{
    if (!written)
        return std::nullopt;
    const QFileInfo saved(*written);
    // Lower case because filterOf compares extensions exactly: "Plot.SVG" gives "svg".
    return SaveDialogPlace{saved.absolutePath(), saved.suffix().toLower()};
}

}

std::optional<SaveDialogPlace> savePictureAs(QWidget *parent, const PagePicture &picture,
                                             const SaveDialogPlace &opensAt, const QString &title)
{
    const QString folder = openingFolder(opensAt.folder);
    const QString filter = filterOf(picture, opensAt.extension);
    const std::optional<QString> written = saveThroughDialog(
        parent, {title.isEmpty() ? QCoreApplication::translate("Pictures", "Enregistrer l'image") : title, folder,
                 saveFilters(picture), filter, picture.name + QLatin1Char('.') + extensionOf(picture, filter),
                 [&picture](const QString &typed, const QString &chosen) { return fileToWrite(typed, chosen, picture); },
                 [&picture](const QString &fileName) { savePicture(picture, fileName); }});
    return placeOf(written);
}

std::optional<SaveDialogPlace> savePdfAs(QWidget *parent, const QString &title, const QString &name,
                                         const QString &opensIn, const std::function<QByteArray()> &contents)
{
    const QString folder = openingFolder(opensIn);
    const QString filter = QCoreApplication::translate("Pictures", "Document PDF (*.pdf)");
    const std::optional<QString> written = saveThroughDialog(
        parent, {title, folder, {filter}, filter, name + QStringLiteral(".pdf"),
                 [](const QString &typed, const QString &) {
                     // Slips go first: "report.pdf." becomes "report.pdf" and gets no second
                     // extension.
                     const QString fileName = withoutTrailingSlips(typed);
                     // Tested before ".pdf" is added, which would make it the name of another
                     // file.
                     refuseSpecialFile(fileName);
                     return QFileInfo(fileName).suffix().toLower() == QLatin1String("pdf")
                         ? fileName
                         : fileName + QStringLiteral(".pdf");
                 },
                 [&contents](const QString &fileName) { writeWholeFile(fileName, contents()); }});
    return placeOf(written);
}

void printPictureAs(QWidget *parent, const PagePicture &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture.name);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Pictures", "Imprimer l'image"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has put the user's choices into printer by now, and the page size and output file
    // are read from there.
    printPicture(picture, printer);
}

}
