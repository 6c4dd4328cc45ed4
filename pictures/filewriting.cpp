// SPDX-License-Identifier: GPL-3.0-or-later
#include "filewriting.h"

#include "writeerror.h"
#include "writereason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pictures {

namespace {

// Deep enough for any sane chain of links, as the kernel's own limit.
constexpr int maxLinksFollowed = 40;

// The name the user gave and the file it leads to: a link is followed to
// its target, so that the link stays a link.
struct WriteTarget
{
    QString typed;
    QString written;

    bool throughLink() const { return written != QFileInfo(typed).absoluteFilePath(); }
    QByteArray native() const { return QFile::encodeName(written); }
};

[[noreturn]] void fail(const WriteTarget &target, const QString &reason)
{
    const QString typed = QDir::toNativeSeparators(QFileInfo(target.typed).absoluteFilePath());
    if (target.throughLink()) {
        throw WriteError(QCoreApplication::translate("FileWriting",
                                                     "Impossible d'enregistrer le fichier '%1' (lien vers '%2') : %3")
                             .arg(typed, QDir::toNativeSeparators(target.written), reason));
    }
    throw WriteError(
        QCoreApplication::translate("FileWriting", "Impossible d'enregistrer le fichier '%1' : %2").arg(typed, reason));
}

[[noreturn]] void fail(const WriteTarget &target, WriteStep step, int error)
{
    fail(target, writeFailureReason(step, error, target.written));
}

WriteTarget followLinks(const QString &fileName)
{
    WriteTarget target{fileName, QFileInfo(fileName).absoluteFilePath()};
    for (int followed = 0; QFileInfo(target.written).isSymLink(); ++followed) {
        if (followed == maxLinksFollowed)
            fail(target, WriteStep::Inspect, ELOOP);
        target.written = QFileInfo(target.written).symLinkTarget();
    }
    return target;
}

// The file beside the target that becomes it once complete; removed unless
// it did.
class TemporaryFile
{
public:
    TemporaryFile(const WriteTarget &target, mode_t mode)
        : m_target(target)
    {
        const QString folder = QFileInfo(target.written).absolutePath();
        // A short hidden name, so that a name near the length limit still
        // has its temporary file.
        for (int attempt = 0; m_descriptor < 0; ++attempt) {
            m_path = QFile::encodeName(folder + QStringLiteral("/.talvin-")
                                       + QString::number(QRandomGenerator::global()->generate(), 36));
            m_descriptor = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
            if (m_descriptor < 0 && (errno != EEXIST || attempt == 100))
                fail(target, WriteStep::Create, errno);
        }
    }

    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_renamed)
            ::unlink(m_path.constData());
    }

    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Every byte is checked down to the disk: a short write, a failed
    // flush or close is a failure, never a cut file.
    void write(const QByteArray &contents)
    {
        const char *next = contents.constData();
        std::size_t left = std::size_t(contents.size());
        while (left > 0) {
            const ssize_t written = ::write(m_descriptor, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail(m_target, WriteStep::Write, written < 0 ? errno : EIO);
            next += written;
            left -= std::size_t(written);
        }
        if (::fsync(m_descriptor) != 0)
            fail(m_target, WriteStep::Write, errno);
        const int descriptor = std::exchange(m_descriptor, -1);
        if (::close(descriptor) != 0)
            fail(m_target, WriteStep::Write, errno);
    }

    void keepMode(mode_t mode)
    {
        ::fchmod(m_descriptor, mode);
    }

    void replaceTarget()
    {
        if (::rename(m_path.constData(), m_target.native().constData()) != 0)
            fail(m_target, WriteStep::Replace, errno);
        m_renamed = true;
    }

private:
    const WriteTarget &m_target;
    QByteArray m_path;
    int m_descriptor = -1;
    bool m_renamed = false;
};

}

void failToWrite(const QString &fileName, WriteStep step, int error)
{
    fail(WriteTarget{fileName, QFileInfo(fileName).absoluteFilePath()}, step, error);
}

void refuseSpecialFile(const QString &fileName)
{
    struct stat existing {};
    if (::stat(QFile::encodeName(fileName).constData(), &existing) != 0 || S_ISREG(existing.st_mode)
        || S_ISDIR(existing.st_mode))
        return;
    fail(followLinks(fileName), notRegularFileReason());
}

void writeWholeFile(const QString &fileName, const QByteArray &contents)
{
    const WriteTarget target = followLinks(fileName);
    struct stat existing {};
    const bool exists = ::stat(target.native().constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        fail(target, WriteStep::Inspect, errno);
    if (exists && S_ISDIR(existing.st_mode))
        fail(target, WriteStep::Inspect, EISDIR);
    // The temporary file would replace a device or a pipe of that name, not
    // write into it: /dev/null itself, for a user allowed to.
    if (exists && !S_ISREG(existing.st_mode))
        fail(target, notRegularFileReason());
    if (exists) {
        // A file the user may not write is not replaced, though its folder
        // would allow it.
        const int probe = ::open(target.native().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (probe < 0)
            fail(target, WriteStep::OpenFile, errno);
        ::close(probe);
    }
    TemporaryFile file(target, 0666);
    if (exists)
        file.keepMode(existing.st_mode & 07777);
    file.write(contents);
    file.replaceTarget();
}

}
