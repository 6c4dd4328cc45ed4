// SPDX-License-Identifier: GPL-3.0-or-later
#include "writereason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace pictures {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WriteReason", text);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The system says only that some part of the path is not a folder; the
// user is told which.
QString firstNonFolder(const QString &folder)
{
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    return existing.absoluteFilePath();
}

QString refusal(WriteStep step, const QString &folder)
{
    switch (step) {
    case WriteStep::Inspect:
        return tr("l'accès au dossier '%1' est refusé").arg(shown(folder));
    case WriteStep::Create:
        return tr("l'écriture dans le dossier '%1' est refusée").arg(shown(folder));
    case WriteStep::OpenFile:
    case WriteStep::Write:
    case WriteStep::Replace:
        break;
    }
    return tr("l'écriture dans le fichier est refusée");
}

}

QString writeFailureReason(WriteStep step, int error, const QString &writtenFile)
{
    const QString folder = QFileInfo(writtenFile).absolutePath();
    switch (error) {
    case EACCES:
    case EPERM:
        return refusal(step, folder);
    case ENOENT:
        // A folder that is there but holds no new entries (/proc) says so.
        if (step == WriteStep::Create && QFileInfo(folder).isDir())
            return refusal(step, folder);
        return tr("le dossier '%1' n'existe pas").arg(shown(folder));
    case ENOTDIR:
        return tr("'%1' n'est pas un dossier").arg(shown(firstNonFolder(folder)));
    case EISDIR:
        return tr("c'est un dossier");
    case EROFS:
        return tr("le système de fichiers est en lecture seule");
    case ENOSPC:
        return tr("le disque est plein");
    case EDQUOT:
        return tr("le quota d'espace disque est dépassé");
    case EFBIG:
        return tr("le fichier dépasse la taille permise");
    case ENAMETOOLONG:
        return tr("le nom du fichier est trop long");
    case ELOOP:
        return tr("les liens symboliques forment une boucle");
    case EIO:
        return tr("le disque a signalé une erreur d'entrée-sortie");
    default:
        return tr("l'écriture a échoué");
    }
}

QString notRegularFileReason()
{
    return tr("ce n'est pas un fichier ordinaire");
}

}
