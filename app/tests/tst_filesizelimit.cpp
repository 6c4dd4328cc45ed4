// SPDX-License-Identifier: GPL-3.0-or-later
// A save past the file size limit (ulimit -f) in a process of its own, as
// the program starts: the write fails and is reported once, the file saved
// over is left as it was and nothing is left beside it; the process lives.
#include "tests/support/guitestmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// Has a separate program save over a file prepared here and judges it from outside, by how it
// ended, what it printed and what is left in the folder. Each data row gives one limit, which is
// both set on the child and used to choose the expected lines and contents. The old file, 25 bytes
// repeated 40 times or 1000 in all, is written before the child starts, by a process that keeps
// its own limits.
const QByteArray oldPicture = QByteArray("the picture saved before\n").repeated(40);

QByteArray bytesOf(const QString &fileName)
{
    // A file that cannot be opened gives a text that fails both checks of the saved bytes and
    // shows in the message.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}

class TestFileSizeLimit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveOverAnOldFile_data();
    void saveOverAnOldFile();
};

void TestFileSizeLimit::saveOverAnOldFile_data()
{
    QTest::addColumn<rlim_t>("limit");
    QTest::newRow("20 KiB, less than the picture") << rlim_t(20 * 1024);
    QTest::newRow("no limit, the picture written") << rlim_t(RLIM_INFINITY);
}

void TestFileSizeLimit::saveOverAnOldFile()
{
    QFETCH(rlim_t, limit);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString old = folder.filePath(QStringLiteral("old.png"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(oldPicture), oldPicture.size());
    file.close();

    QProcess saving;
    // Runs in the child between fork and exec, so the limit binds the saving program and not this
    // one. The hard limit goes down with the soft one, so an unprivileged child cannot raise it
    // again. Exit code 3 fails the check of the exit below.
    saving.setChildProcessModifier([limit]() {
        const rlimit lowered{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
            ::_exit(3);
    });
    saving.start(QStringLiteral(TALVIN_SAVE_OVER_OLD), {folder.path()});
    QVERIFY(saving.waitForFinished(60000));
    const QString output = QString::fromUtf8(saving.readAllStandardOutput());
    QVERIFY2(saving.exitStatus() == QProcess::NormalExit && saving.exitCode() == 0,
             qPrintable(QStringLiteral("ended by %1 with %2: %3")
                            .arg(saving.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit")
                                                                              : QStringLiteral("signal"))
                            .arg(saving.exitCode())
                            .arg(QString::fromLocal8Bit(saving.readAllStandardError()))));

    QStringList expected{
        QStringLiteral("question: Le fichier '%1' existe déjà. Voulez-vous le remplacer ?").arg(old)};
    const bool limited = limit != RLIM_INFINITY;
    if (limited) {
        expected << QStringLiteral("report: Impossible d'enregistrer le fichier '%1' : "
                                   "le fichier dépasse la taille permise.")
                        .arg(old);
    }
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // Hidden entries are listed too, so a leftover file with a leading dot is also found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("old.png")});
    const QByteArray saved = bytesOf(old);
    if (limited) {
        QCOMPARE(saved, oldPicture);
    } else {
        // More than 20480 bytes shows that the other row's limit is really too small for this
        // picture.
        QVERIFY2(saved.size() > qsizetype(20 * 1024), qPrintable(QString::number(saved.size())));
        QVERIFY(saved.startsWith("\x89PNG"));
    }
}

TALVIN_GUI_TEST_MAIN(TestFileSizeLimit)
#include "tst_filesizelimit.moc"
