// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupfile.h"

#include "pictures/filewriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads and writes set-up files, turning a fault met on reading into a SetupFileError that carries
// the file's absolute path. Reading runs in two steps that can also be called apart:
// readSetupBytes opens, checks and reads the file, then setupFromBytes has readSetup parse the
// bytes over the base and throws the fault it may return. Writing hands the finished text to
// pictures::writeWholeFile.
[[noreturn]] void refuse(const QString &fileName, const QString &fault)
{
    throw SetupFileError(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), fault);
}

// Takes the error by value, so errno is read at the call, before the path and string work can
// change it.
[[noreturn]] void refuseWithError(const QString &fileName, int error)
{
    refuse(fileName, QString::fromLocal8Bit(std::strerror(error)));
}

QString tooLong()
{
    return QCoreApplication::translate("SetupFile", "il fait plus de %1 Kio, ce n'est pas une configuration")
        .arg(largestSetupFile / 1024);
}

// Closes the descriptor however the reading ends.
class OpenFile
{
public:
    explicit OpenFile(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

}

SetupFileError::SetupFileError(const QString &fileName, const QString &fault)
    : std::runtime_error(message(fileName, fault).toStdString())
    , m_fileName(fileName)
    , m_fault(fault)
{
}

QString SetupFileError::message(const QString &shownFile, const QString &fault)
{
    return QCoreApplication::translate("SetupFile", "Impossible d'ouvrir la configuration '%1' : %2")
        .arg(shownFile, fault);
}

QString setupFilter()
{
    return QCoreApplication::translate("SetupFile", "Configuration de Talvin (*.%1)")
        .arg(QLatin1String(setupExtension));
}

QByteArray readSetupBytes(const QString &fileName)
{
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and
    // is refused below like any other file that is not a regular one.
    const int descriptor =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        refuseWithError(fileName, errno);
    // Owns the descriptor from here on: a refusal below closes it as the exception unwinds.
    const OpenFile file(descriptor);
    struct stat found
    {
    };
    // Asks the open descriptor, not the name, so the checks concern the very file that is read
    // even if the name is given to another meanwhile.
    if (::fstat(descriptor, &found) != 0)
        refuseWithError(fileName, errno);
    // Opening a directory read-only succeeds, so its error is supplied here.
    if (S_ISDIR(found.st_mode))
        refuseWithError(fileName, EISDIR);
    if (!S_ISREG(found.st_mode))
        refuse(fileName, QCoreApplication::translate("SetupFile", "ce n'est pas un fichier ordinaire"));
    if (found.st_size > largestSetupFile)
        refuse(fileName, tooLong());
    // One byte more than a set-up may hold tells a file that grew since.
    QByteArray bytes(largestSetupFile + 1, Qt::Uninitialized);
    qsizetype size = 0;
    // A read may return fewer bytes than asked for, so this goes on until the end of the file or a
    // full buffer, and repeats a read that a signal interrupted.
    while (size < bytes.size()) {
        const ssize_t read = ::read(descriptor, bytes.data() + size, std::size_t(bytes.size() - size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            refuseWithError(fileName, errno);
        if (read == 0)
            break;
        size += read;
    }
    if (size > largestSetupFile)
        refuse(fileName, tooLong());
    bytes.truncate(size);
    return bytes;
}

Setup setupFromBytes(const QString &fileName, const QByteArray &bytes, const Setup &base)
{
    auto read = readSetup(bytes, base);
    if (read.index() == 1)
        refuse(fileName, std::get<1>(read));
    return std::get<0>(read);
}

Setup readSetupFile(const QString &fileName, const Setup &base)
{
    return setupFromBytes(fileName, readSetupBytes(fileName), base);
}

void writeSetupFile(const QString &fileName, const Setup &setup)
{
    pictures::writeWholeFile(fileName, writeSetup(setup));
}
