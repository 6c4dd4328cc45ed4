// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureactions.h"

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
    const std::optional<QString> written = saveThroughDialog(
        parent, {title.isEmpty() ? QCoreApplication::translate("Pictures", "Enregistrer l'image") : title, folder,
                 saveFilters(picture), filter, picture.name + QLatin1Char('.') + extensionOf(picture, filter),
                 [&picture](const QString &typed, const QString &chosen) { return fileToWrite(typed, chosen, picture); },
                 [&picture](const QString &fileName) { savePicture(picture, fileName); }});
    if (!written)
        return std::nullopt;
    const QFileInfo saved(*written);
    return SaveDialogPlace{saved.absolutePath(), saved.suffix().toLower()};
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
