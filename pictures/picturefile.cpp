// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefile.h"

#include "filewriting.h"
#include "writeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

namespace pictures {

namespace {

// Ties each file type's extension, dialog filter and encoder together in one list, built afresh
// for each question about a picture. Filters are compared as translated text, extensions in lower
// case. A typed name goes through fileToWrite, which drops trailing slips, refuses special files
// and settles the extension; savePicture then finds the format from that extension alone, so the
// chosen filter no longer counts.
struct FileFormat
{
    QString extension;
    QString filter;
    QByteArray (*contents)(const PagePicture &);
};

// A plain function because contents is a function pointer and cannot hold the picture's
// std::function. formatsOf lists it only when table is set, as calling an empty one throws.
QByteArray pictureTable(const PagePicture &picture)
{
    return picture.table();
}

std::vector<FileFormat> formatsOf(const PagePicture &picture)
{
    // PNG stays first: filterOf and withChosenExtension fall back to the front entry.
    std::vector<FileFormat> formats{
        {QStringLiteral("png"), QCoreApplication::translate("Pictures", "Image PNG (*.png)"), picturePng},
        {QStringLiteral("svg"), QCoreApplication::translate("Pictures", "Image SVG (*.svg)"), pictureSvg},
        {QStringLiteral("pdf"), QCoreApplication::translate("Pictures", "Document PDF (*.pdf)"), picturePdf},
    };
    if (picture.table)
        formats.push_back({QStringLiteral("csv"), QCoreApplication::translate("Pictures", "Points du graphique CSV (*.csv)"), pictureTable});
    return formats;
}

// The result points into formats, so the vector must outlive it; null when no extension matches.
const FileFormat *formatNamed(const std::vector<FileFormat> &formats, const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const FileFormat &format : formats) {
        if (format.extension == extension)
            return &format;
    }
    return nullptr;
}

}

QString withoutTrailingSlips(const QString &fileName)
{
    qsizetype end = fileName.size();
    while (end > 0 && (fileName[end - 1] == QLatin1Char('.') || fileName[end - 1] == QLatin1Char(' ')))
        --end;
    // "plot. ." gives "plot"; in "dir/.." the loop stops at the slash, no name is left, and the
    // text is returned as typed.
    const bool nameLeft = end > 0 && fileName[end - 1] != QLatin1Char('/');
    return nameLeft ? fileName.left(end) : fileName;
}

QStringList saveFilters(const PagePicture &picture)
{
    QStringList filters;
    for (const FileFormat &format : formatsOf(picture))
        filters << format.filter;
    return filters;
}

QString filterOf(const PagePicture &picture, const QString &extension)
{
    const std::vector<FileFormat> formats = formatsOf(picture);
    for (const FileFormat &format : formats) {
        if (format.extension == extension)
            return format.filter;
    }
    return formats.front().filter;
}

QString extensionOf(const PagePicture &picture, const QString &filter)
{
    for (const FileFormat &format : formatsOf(picture)) {
        if (format.filter == filter)
            return format.extension;
    }
    return {};
}

QString withChosenExtension(const QString &typed, const QString &chosenFilter, const PagePicture &picture)
{
    const std::vector<FileFormat> formats = formatsOf(picture);
    const QString fileName = withoutTrailingSlips(typed);
    // An offered extension wins over the filter: "plot.svg" stays so under the PNG filter, while
    // "plot.v2" becomes "plot.v2.png".
    if (formatNamed(formats, fileName))
        return fileName;
    for (const FileFormat &format : formats) {
        if (format.filter == chosenFilter)
            return fileName + QLatin1Char('.') + format.extension;
    }
    return fileName + QLatin1Char('.') + formats.front().extension;
}

QString fileToWrite(const QString &typed, const QString &chosenFilter, const PagePicture &picture)
{
    // Checked before an extension is added: "/dev/null" would otherwise turn into "/dev/null.png",
    // another file's name.
    refuseSpecialFile(withoutTrailingSlips(typed));
    return withChosenExtension(typed, chosenFilter, picture);
}

void savePicture(const PagePicture &picture, const QString &fileName)
{
    const std::vector<FileFormat> formats = formatsOf(picture);
    const FileFormat *format = formatNamed(formats, fileName);
    if (!format) {
        QStringList extensions;
        for (const FileFormat &known : formats)
            extensions << QLatin1Char('.') + known.extension;
        throw WriteError(QCoreApplication::translate("FileWriting", "Impossible d'enregistrer le fichier '%1' : "
                                                                    "son extension n'est pas l'une de %2")
                             .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()),
                                  extensions.join(QStringLiteral(", "))));
    }
    // The bytes are made before the write starts, so a failure in making them leaves the file
    // untouched.
    writeWholeFile(fileName, format->contents(picture));
}

}
