// SPDX-License-Identifier: GPL-3.0-or-later
#include "filewriting.h"

#include "writeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace widgets {

namespace {

// Qt's own reasons are in English; the user reads the program's in French,
// told from what the place is rather than from the system's error text.
QString failureReason(const QFileInfo &file, bool opened, qint64 size)
{
    if (file.isDir())
        return QStringLiteral("c'est un dossier");
    if (file.exists() && !file.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    QFileInfo folder(file.absolutePath());
    if (!folder.exists()) {
        QFileInfo existing = folder;
        while (!existing.exists() && !existing.isRoot())
            existing.setFile(existing.absolutePath());
        if (existing.exists() && !existing.isDir())
            return QStringLiteral("'%1' n'est pas un dossier").arg(existing.absoluteFilePath());
        return QStringLiteral("le dossier '%1' n'existe pas").arg(folder.absoluteFilePath());
    }
    if (!folder.isDir())
        return QStringLiteral("'%1' n'est pas un dossier").arg(folder.absoluteFilePath());
    if (!opened)
        return QStringLiteral("l'écriture dans le dossier '%1' est refusée").arg(folder.absoluteFilePath());
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < size)
        return QStringLiteral("le disque est plein");
    return QStringLiteral("l'écriture a échoué");
}

[[noreturn]] void fail(const QString &fileName, bool opened, qint64 size)
{
    const QFileInfo file(fileName);
    throw WriteError(QStringLiteral("Impossible d'enregistrer le fichier '%1' : %2")
                         .arg(QDir::toNativeSeparators(file.absoluteFilePath()), failureReason(file, opened, size)));
}

}

void writeWholeFile(const QString &fileName, const QByteArray &contents)
{
    // The temporary file would replace a device or a pipe of that name, not
    // write into it: /dev/null itself, for a user allowed to.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        fail(fileName, false, contents.size());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fail(fileName, false, contents.size());
    if (file.write(contents) != contents.size() || !file.commit())
        fail(fileName, true, contents.size());
}

}
