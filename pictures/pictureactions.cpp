// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureactions.h"

#include "picturefile.h"
#include "namedfiletypes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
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

void savePictureAs(QWidget *parent, const PagePicture &picture)
{
    const QStringList filters = saveFilters(picture);
    QFileDialog dialog(parent, QCoreApplication::translate("Pictures", "Enregistrer l'image"), QDir::homePath(),
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    NamedFileTypes types;
    dialog.setIconProvider(&types);
    dialog.selectFile(picture.name + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString typed = dialog.selectedFiles().constFirst();
    savePicture(picture, withChosenExtension(typed, dialog.selectedNameFilter(), picture));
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
