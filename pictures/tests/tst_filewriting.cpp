// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "pictures/filewriting.h"
#include "pictures/pagepicture.h"
#include "widgets/tapplication.h"

#include <QDirIterator>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace pictures;
using namespace widgets;

namespace {

// Checks saving from both ends: a good save leaves exactly the given bytes and nothing beside
// them, and a failed one gives one report and leaves the folder as it was. Each row gets a new
// temporary folder with a subfolder 'ro', and the data functions choose names, sizes and whether
// an old file is there. The failures are real ones, made with permissions, a file-size limit or a
// small tmpfs, and guard objects undo their process-wide or system-wide effects on leaving scope.
// checkFailure lists the folder before and after the save, so a case's files and links have to be
// in place before it is called.
const QList<int> sizes{1, 100, 4096, 16383, 16384, 16385, 20000};

// Runs through the letters a to w again and again. The period of 23 shares no factor with a power
// of two, so a block lost or written twice shifts the pattern: byte 4096 is 'c', since 4096 % 23
// is 2, where byte 0 is 'a'.
QByteArray contentsOfSize(int size)
{
    QByteArray contents(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        contents[i] = char('a' + i % 23);
    return contents;
}

// 19 bytes a hundred times, 1900 in all: longer than the two smallest sizes, so a save that wrote
// over the file without cutting it would leave a tail that shows.
const QByteArray oldContents = QByteArray("the file as it was\n").repeated(100);

// A file that cannot be opened gives a marker, not empty bytes, so that the comparison fails with
// a text that tells why.
QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A failed check in here returns from this helper alone: the calling test is marked as failed but
// runs on.
void writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// Every entry under the folder, links as links, files with their sizes:
// what a save may neither add nor change.
QStringList everythingUnder(const QString &folder)
{
    QStringList entries;
    // Hidden shows dot files, and System shows broken links and special files, which the listing
    // would otherwise miss. Links to folders are not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // A plain file of 1900 bytes gives its path, two spaces and 1900, the link target between
        // the spaces being empty. Folders and links count as 0, as their own sizes say nothing
        // about a save.
        entries << QStringLiteral("%1 %2 %3")
                       .arg(entry.filePath(), entry.isSymLink() ? entry.symLinkTarget() : QString())
                       .arg(entry.isFile() && !entry.isSymLink() ? entry.size() : 0);
    }
    // The iterator promises no order; sorted, two listings can be compared as a whole.
    entries.sort();
    return entries;
}

// Root passes over the permissions that make a file or a folder read-only.
// For as long as it lives, this thread gives up that privilege, so that
// the refusals happen as they do for a user; it is taken back after.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        // A user other than root normally lacks the privilege, so there is nothing to drop and the
        // destructor does nothing.
        if (::geteuid() != 0)
            return;
        m_dropped = capabilities(CAP_DAC_OVERRIDE, false);
    }
    ~WithoutPermissionOverride()
    {
        if (m_dropped)
            capabilities(CAP_DAC_OVERRIDE, true);
    }

private:
    // Reads the thread's capability sets, changes one effective bit and writes them back. The
    // permitted set is left alone, which is what allows the bit to be raised again later. A pid of
    // 0 in the header means the calling thread.
    static bool capabilities(int capability, bool effective)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        // The sets come in words of 32 bits: CAP_DAC_OVERRIDE is 1, so it is bit 1 of word 0, with
        // the mask 2.
        const unsigned bit = 1u << (capability % 32);
        if (effective)
            data[capability / 32].effective |= bit;
        else
            data[capability / 32].effective &= ~bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    bool m_dropped = false;
};

// For as long as it lives, no file of this process may grow beyond the
// limit, and a write past it fails instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // Ignored before the limit is lowered: the signal's default action ends the process, while
        // an ignored one lets the write fail with EFBIG.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // The hard limit stays as it was; a process without privileges could not raise it again in
        // the destructor.
        const rlimit lowered{limit, m_previous.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        // Undone in reverse order: the limit is back before the signal can act again.
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

// A file system of its own, mounted for the test and gone after it.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &mountPoint, const QByteArray &options)
        : m_mountPoint(QFile::encodeName(mountPoint))
    {
        QDir().mkpath(mountPoint);
        // Mounting needs privileges that even root may lack in a container, so the outcome is kept
        // for the caller to skip on.
        m_mounted = ::mount("tmpfs", m_mountPoint.constData(), "tmpfs", 0, options.constData()) == 0;
        // Read at once, before another call can change it; it has a meaning only when the mount
        // failed.
        m_error = errno;
    }
    ~SmallFileSystem()
    {
        // A lazy unmount detaches the file system at once even if a file in it is still open, so
        // that the temporary folder around it can be removed.
        if (m_mounted)
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        // A remount keeps the files already there, so an old file written earlier stays in place
        // under the read-only system.
        return ::mount("tmpfs", m_mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    QString error() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

private:
    QByteArray m_mountPoint;
    bool m_mounted = false;
    int m_error = 0;
};

// Fills the file system until it takes no byte more.
void fillBytes(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(descriptor >= 0);
    const QByteArray chunk(4096, 'f');
    // A short or failed write ends the inner loop, and the next smaller size tries for what is
    // left, from 4096 down to single bytes.
    for (std::size_t size = 4096; size > 0; size /= 2) {
        while (::write(descriptor, chunk.constData(), size) == ssize_t(size)) {
        }
    }
    ::close(descriptor);
}

// Takes every inode the file system has left.
void fillInodes(const QString &folder)
{
    // Ends when a file can no longer be made. O_EXCL makes sure that each turn creates a file, and
    // so takes an inode, instead of opening one already there.
    for (int i = 0;; ++i) {
        const int descriptor = ::open(QFile::encodeName(folder + QStringLiteral("/empty%1").arg(i)).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (descriptor < 0) {
            // Another error would mean that the setup failed, not that the inodes ran out.
            QCOMPARE(errno, ENOSPC);
            return;
        }
        ::close(descriptor);
    }
}

// A plain page of controls: a label whose text has a ligature in most fonts.
std::unique_ptr<QWidget> plainPage()
{
    auto page = std::make_unique<QWidget>();
    page->resize(300, 200);
    // The page owns the label as its parent, so the bare pointer needs no delete.
    auto *label = new QLabel(QStringLiteral("réflexion"), page.get());
    label->move(20, 20);
    return page;
}

}

// Qt Test runs each test once for each row of the _data slot of the same name, with init before
// and cleanup after, so no row sees another's files.
class TestFileWriting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failures_data();
    void failures();
    void fullFileSystem_data();
    void fullFileSystem();
    void printToFileFailures_data();
    void printToFileFailures();

private:
    QString path(const QString &relative) const { return m_folder->filePath(relative); }
    // Makes the file the row saves over, and the places around it.
    void prepare(const QString &kind, const QString &target, bool existing);
    // Runs the save as the program does, and checks that it failed with one
    // report of that text, leaving everything as it was.
    void checkFailure(const std::function<void()> &save, const QString &expected, const QString &oldFile,
                      bool existing);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestFileWriting::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Made writable, since a row may first have to put its old file in it; prepare takes the write
    // permission away afterwards.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("ro")));
}

void TestFileWriting::cleanup()
{
    // Without the write permission the folder's entries could not be removed, and the temporary
    // folder would stay on disk.
    QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_folder.reset();
}

void TestFileWriting::writesTheWholeFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("existing");
    // 251 letters and the 4 of .png make 255 bytes, the longest name common Linux file systems
    // take: a temporary file whose name is the final one with something added could not be made.
    const QString longName = QString(251, QLatin1Char('n')) + QStringLiteral(".png");
    // Seven sizes, each new and over an old file, under three names: 42 rows.
    for (const int size : sizes) {
        for (const bool existing : {false, true}) {
            const char *over = existing ? "over a file" : "new";
            QTest::addRow("plain, %d bytes, %s", size, over) << "picture.png" << "picture.png" << size << existing;
            QTest::addRow("through a link, %d bytes, %s", size, over) << "link.png" << "ro/target.png" << size
                                                                       << existing;
            QTest::addRow("a name of 255 bytes, %d bytes, %s", size, over) << longName << longName << size
                                                                           << existing;
        }
    }
}

void TestFileWriting::writesTheWholeFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, size);
    QFETCH(bool, existing);
    // Made before the old file, so for a new file the link is broken at this point and the save
    // has to create its target.
    if (typed != written)
        QVERIFY(QFile::link(path(written), path(typed)));
    if (existing) {
        writeFile(path(written), oldContents);
        // Owner read and write, others read, group nothing: unlike the usual permissions of a new
        // file, so a replacement that did not take over the old ones shows.
        QVERIFY(QFile::setPermissions(path(written), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    }
    const QStringList before = everythingUnder(m_folder->path());

    const QByteArray contents = contentsOfSize(size);
    writeWholeFile(path(typed), contents);

    QCOMPARE(bytesOf(path(written)), contents);
    // The save has to go through the link: a file put in the link's place would hold the right
    // bytes and still be wrong.
    QCOMPARE(QFileInfo(path(typed)).isSymLink(), typed != written);
    if (existing) {
        // Qt also reports what the current user may do, as separate flags; these are masked out to
        // compare the stored permissions.
        QCOMPARE(QFile::permissions(path(written)) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    // Nothing beside it: the listing differs by the file alone.
    const auto others = [&written, this](QStringList entries) {
        // The space ends the path in a listing entry. Without it, picture.png would also match a
        // leftover such as picture.png.tmp and hide it.
        entries.removeIf([&](const QString &entry) { return entry.startsWith(path(written) + QLatin1Char(' ')); });
        return entries;
    };
    const QStringList after = everythingUnder(m_folder->path());
    QCOMPARE(after.size(), before.size() + (existing ? 0 : 1));
    QCOMPARE(others(after), others(before));
}

void TestFileWriting::prepare(const QString &kind, const QString &target, bool existing)
{
    if (existing)
        writeFile(target, oldContents);
    if (kind == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadOther));
    if (kind.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(target, path(QStringLiteral("link.png"))));
    // Comes last and for each kind, because the old file may lie in 'ro' and could not be written
    // after this.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner));
}

void TestFileWriting::checkFailure(const std::function<void()> &save, const QString &expected, const QString &oldFile,
                                   bool existing)
{
    const QStringList before = everythingUnder(m_folder->path());
    ReportSpy spy;
    // The spy is already in place, so it sees what runReported makes of the exception; the list
    // compared next allows neither a missing report nor a second one.
    TApplication::instance().runReported(save);
    QCOMPARE(spy.texts(), QStringList{expected});
    // The bytes are compared as well as the listing, which holds sizes and would miss a change
    // that keeps the length.
    if (existing)
        QCOMPARE(bytesOf(oldFile), oldContents);
    else
        QVERIFY(!QFileInfo::exists(oldFile));
    QCOMPARE(everythingUnder(m_folder->path()), before);
}

void TestFileWriting::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    const QString tooLong = QString(256, QLatin1Char('n'));
    struct Kind
    {
        const char *kind;
        QString typed;
        QString written;
        // Which of a new file and a file saved over the kind allows.
        bool canBeNew;
        bool canExist;
        // A %1 in it stands for the temporary folder, which failures() fills in: init has not made
        // that folder yet when the rows are built.
        const char *reason;
    };
    const QList<Kind> kinds{
        {"file-size limit one byte short", "picture.png", "picture.png", true, true,
         "le fichier dépasse la taille permise"},
        {"read-only file", "picture.png", "picture.png", false, true, "l'écriture dans le fichier est refusée"},
        {"read-only folder", "ro/picture.png", "ro/picture.png", true, true,
         "l'écriture dans le dossier '%1/ro' est refusée"},
        {"missing folder", "missing/picture.png", "missing/picture.png", true, false,
         "le dossier '%1/missing' n'existe pas"},
        {"link into a read-only folder", "link.png", "ro/target.png", true, true,
         "l'écriture dans le dossier '%1/ro' est refusée"},
        {"link, broken, into a missing folder", "link.png", "missing/target.png", true, false,
         "le dossier '%1/missing' n'existe pas"},
        {"name of 256 bytes", tooLong, tooLong, true, false, "le nom du fichier est trop long"},
    };
    for (const Kind &kind : kinds) {
        for (const int size : sizes) {
            for (const bool existing : {false, true}) {
                // Leaves out impossible pairs: a read-only file has to exist, and a missing folder
                // cannot hold an old one.
                if (existing ? !kind.canExist : !kind.canBeNew)
                    continue;
                QTest::addRow("%s, %d bytes, %s", kind.kind, size, existing ? "over a file" : "new")
                    << QString::fromLatin1(kind.kind) << kind.typed << kind.written << size << existing
                    << QString::fromUtf8(kind.reason);
            }
        }
    }
}

// Every failure the system can give a user without privileges: one report
// with the true reason, the old file's bytes as they were, nothing beside.
void TestFileWriting::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, size);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    // Done before the privilege is dropped below, so the setup itself is not refused.
    prepare(kind, path(written), existing);
    const QString shownTyped = path(typed);
    // A save through a link names both the link typed and the file it leads to.
    const QString lead = typed == written
        ? QStringLiteral("Impossible d'enregistrer le fichier '%1'").arg(shownTyped)
        : QStringLiteral("Impossible d'enregistrer le fichier '%1' (lien vers '%2')").arg(shownTyped, path(written));
    const QString expected = lead + QStringLiteral(" : ") + reason.replace(QStringLiteral("%1"), m_folder->path())
        + QLatin1Char('.');
    const QByteArray contents = contentsOfSize(size);
    const WithoutPermissionOverride asAUser;
    if (kind.startsWith(QLatin1String("file-size limit"))) {
        checkFailure(
            [&]() {
                // Set inside the save, so it is lifted when the lambda returns or throws and does
                // not touch the checks after it. For a size of 1 the limit is 0, and not a single
                // byte can be written.
                const FileSizeLimit limit(rlim_t(size - 1));
                QVERIFY(limit.isSet());
                writeWholeFile(shownTyped, contents);
            },
            expected, path(written), existing);
        return;
    }
    checkFailure([&]() { writeWholeFile(shownTyped, contents); }, expected, path(written), existing);
}

void TestFileWriting::fullFileSystem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    const QList<std::pair<const char *, const char *>> kinds{{"no byte left", "le disque est plein"},
                                                             {"no inode left", "le disque est plein"},
                                                             {"read-only", "le système de fichiers est en lecture seule"}};
    for (const auto &[kind, reason] : kinds) {
        for (const int size : sizes) {
            for (const bool existing : {false, true})
                QTest::addRow("%s, %d bytes, %s", kind, size, existing ? "over a file" : "new")
                    << QString::fromLatin1(kind) << size << existing << QString::fromUtf8(reason);
        }
    }
}

// A real full disk, which only root can make here: a small file system of
// its own, filled, or mounted read-only.
void TestFileWriting::fullFileSystem()
{
    QFETCH(QString, kind);
    QFETCH(int, size);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    const QString tiny = path(QStringLiteral("tiny"));
    const bool inodes = kind == QLatin1String("no inode left");
    // With 1 MiB and eight inodes the inodes run out long before the bytes; the other kinds get 64
    // KiB, which is quickly filled.
    SmallFileSystem mounted(tiny, inodes ? "size=1m,nr_inodes=8" : "size=64k");
    if (!mounted.isMounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs could be mounted: ") + mounted.error()));
    const QString target = tiny + QStringLiteral("/picture.pdf");
    // Comes before the system is filled or made read-only, as nothing can be written to it after
    // that.
    if (existing)
        writeFile(target, oldContents);
    if (inodes)
        fillInodes(tiny);
    else if (kind == QLatin1String("read-only"))
        QVERIFY(mounted.makeReadOnly());
    else
        fillBytes(tiny);
    const QByteArray contents = contentsOfSize(size);
    // The temporary folder holds the mount point, so checkFailure's listings take in the small
    // file system as well.
    checkFailure([&]() { writeWholeFile(target, contents); },
                 QStringLiteral("Impossible d'enregistrer le fichier '%1' : %2.").arg(target, reason), target,
                 existing);
}

void TestFileWriting::printToFileFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    for (const bool existing : {false, true}) {
        const char *over = existing ? "over a file" : "new";
        QTest::addRow("file-size limit, %s", over) << "limit" << existing
                                                   << "le fichier dépasse la taille permise";
        QTest::addRow("full disk, %s", over) << "full" << existing << "le disque est plein";
    }
}

// Qt's printer loses the failure of its last write to a file: a print to a
// PDF file is reported all the same.
void TestFileWriting::printToFileFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    const std::unique_ptr<QWidget> page = plainPage();
    const PagePicture picture{page.get(), QRect(0, 0, 300, 200), QStringLiteral("page"), {}, {}, {}};
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    QString target = path(QStringLiteral("printed.pdf"));
    // Held by a pointer, so that the mount is made for one kind alone and still lasts until the
    // function ends, past the checks that read the target.
    std::unique_ptr<SmallFileSystem> mounted;
    if (kind == QLatin1String("full")) {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        mounted = std::make_unique<SmallFileSystem>(path(QStringLiteral("tiny")), "size=64k");
        if (!mounted->isMounted())
            QSKIP(qPrintable(QStringLiteral("no tmpfs could be mounted: ") + mounted->error()));
        target = path(QStringLiteral("tiny/printed.pdf"));
    }
    if (existing)
        writeFile(target, oldContents);
    // After the old file, which needs its own room first.
    if (mounted)
        fillBytes(path(QStringLiteral("tiny")));
    printer.setOutputFileName(target);
    checkFailure(
        [&]() {
            std::unique_ptr<FileSizeLimit> limit;
            // 1900 + 1 bytes; the row relies on the page's PDF being longer than that. For the
            // full disk the pointer stays null and no limit is set.
            if (kind == QLatin1String("limit"))
                limit = std::make_unique<FileSizeLimit>(rlim_t(oldContents.size() + 1));
            printPicture(picture, printer);
        },
        QStringLiteral("Impossible d'enregistrer le fichier '%1' : %2.").arg(target, reason), target, existing);
    // The caller's printer has to come back with the file name it was given, also after a failure.
    QCOMPARE(printer.outputFileName(), target);
}

TALVIN_GUI_TEST_MAIN(TestFileWriting)

#include "tst_filewriting.moc"
