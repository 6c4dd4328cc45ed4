// SPDX-License-Identifier: GPL-3.0-or-later
#include "writereason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace pictures {

namespace {

// The texts of this file, translated under one context.
class WriteReason
{
    // This gives the class a static tr(), so the free functions below can translate without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(WriteReason)
};

// For messages only: the paths stay in Qt's form with forward slashes wherever they are examined.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The system says only that some part of the path is not a folder; the
// user is told which.
QString firstNonFolder(const QString &folder)
{
    // Climbs from the folder towards the root until something exists. If /home/a.txt is a file,
    // "/home/a.txt/b/c" goes up past c and b and stops at "/home/a.txt", the part to name. The
    // root test ends the climb in any case.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    return existing.absoluteFilePath();
}

QString refusal(WriteStep step, const QString &folder)
{
    switch (step) {
    case WriteStep::Inspect:
        return WriteReason::tr("l'accès au dossier '%1' est refusé").arg(shown(folder));
    case WriteStep::Create:
        return WriteReason::tr("l'écriture dans le dossier '%1' est refusée").arg(shown(folder));
    // These steps concern the file itself and share the message after the switch. They are listed
    // instead of covered by a default, so that a compiler can warn when a new WriteStep is not
    // handled.
    case WriteStep::OpenFile:
    case WriteStep::Write:
    case WriteStep::Replace:
        break;
    }
    return WriteReason::tr("l'écriture dans le fichier est refusée");
}

}

QString writeFailureReason(WriteStep step, int error, const QString &writtenFile)
{
    // Worked out from the path alone, so the file need not exist. A relative path is resolved
    // against the current directory: "out/a.pdf" in /home/u gives "/home/u/out".
    const QString folder = QFileInfo(writtenFile).absolutePath();
    switch (error) {
    case EACCES:
    case EPERM:
        return refusal(step, folder);
    case ENOENT:
        // A folder that is there but holds no new entries (/proc) says so.
        if (step == WriteStep::Create && QFileInfo(folder).isDir())
            return refusal(step, folder);
        return WriteReason::tr("le dossier '%1' n'existe pas").arg(shown(folder));
    case ENOTDIR:
        return WriteReason::tr("'%1' n'est pas un dossier").arg(shown(firstNonFolder(folder)));
    case EISDIR:
        return WriteReason::tr("c'est un dossier");
    case EROFS:
        return WriteReason::tr("le système de fichiers est en lecture seule");
    case ENOSPC:
        return WriteReason::tr("le disque est plein");
    case EDQUOT:
        return WriteReason::tr("le quota d'espace disque est dépassé");
    case EFBIG:
        return WriteReason::tr("le fichier dépasse la taille permise");
    case ENAMETOOLONG:
        return WriteReason::tr("le nom du fichier est trop long");
    case ELOOP:
        return WriteReason::tr("les liens symboliques forment une boucle");
    case EIO:
        return WriteReason::tr("le disque a signalé une erreur d'entrée-sortie");
    // Any errno not listed above, 0 included, ends here, so the caller gets a non-empty reason for
    // every value.
    default:
        return WriteReason::tr("l'écriture a échoué");
    }
}

// Takes neither step nor errno: the reason is what stands at the name, not a system call that
// failed.
QString notRegularFileReason()
{
    return WriteReason::tr("ce n'est pas un fichier ordinaire");
}

}
