// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's settings file across a start and a quit by its menu's
// keys: left byte for byte when nothing changed, written when the zoom did,
// and never opened when it is a FIFO.
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using e2e::XSession;

namespace {

// The window's width at a zoom of 100 %.
constexpr int actualWidth = 776;
constexpr int quitMs = 10000;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool isFifo(const QString &path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}

class TestSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_session.reset(); }

    void runChangingNothingLeavesTheFile_data();
    void runChangingNothingLeavesTheFile();
    void changedZoomIsWritten();
    void fifoIsNeverOpened();

private:
    QString settingsFile() const { return m_config->filePath(QStringLiteral("Talvin/Talvin.conf")); }
    bool writeSettings(const QByteArray &bytes) const;
    // Starts the program with this test's settings folder, checks the width
    // its window opens with, presses the keys and quits by Ctrl+Q.
    void runProgram(int zoomShown, const QStringList &keys);

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QTemporaryDir> m_config;
};

// One server for every start: the program ends by itself between them.
void TestSettingsFile::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool));
    const QString logs = QStringLiteral(TALVIN_E2E_SHOTS "/settings");
    QVERIFY(QDir().mkpath(logs));
    m_session = std::make_unique<XSession>(tools, logs);
    QVERIFY2(m_session->start(XSession::serverStartMs), qPrintable(m_session->lastError()));
}

void TestSettingsFile::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Talvin"))));
}

bool TestSettingsFile::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsFile());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void TestSettingsFile::runProgram(int zoomShown, const QStringList &keys)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM), {}, environment), qPrintable(m_session->lastError()));
    const std::optional<QString> window = m_session->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    const std::optional<QRect> geometry = m_session->windowGeometry(*window);
    QVERIFY2(geometry, qPrintable(m_session->lastError()));
    QCOMPARE(geometry->width(), qRound(actualWidth * zoomShown / 100.0));
    QVERIFY2(m_session->focusWindow(*window), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->pressKeys(keys + QStringList{QStringLiteral("ctrl+q")}), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->waitForClientsToEnd(quitMs), qPrintable(m_session->lastError()));
}

void TestSettingsFile::runChangingNothingLeavesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("zoomShown");

    QTest::newRow("comments among the values")
        << QByteArray("; Salle 12, pour le projecteur\n[window]\nzoom = 110\n\n# où vont les figures\n"
                      "[pictures]\nfolder=/home/prof/cours\ntype=svg\n")
        << 110;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 151 + 7) % 256));
    QTest::newRow("binary") << binary << 100;
}

void TestSettingsFile::runChangingNothingLeavesTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, zoomShown);
    QVERIFY(writeSettings(bytes));
    runProgram(zoomShown, {});
    QCOMPARE(bytesOf(settingsFile()), bytes);
}

void TestSettingsFile::changedZoomIsWritten()
{
    QVERIFY(writeSettings("# vide\n"));
    runProgram(100, {QStringLiteral("ctrl+equal")});
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("window/zoom")).toInt(), 110);
}

// A program that opened the FIFO would wait there for a writer: at its start
// before its window shows, at its end, with the zoom changed, before it
// ends. It shows the default zoom and quits, and the FIFO is left as it was.
void TestSettingsFile::fifoIsNeverOpened()
{
    QCOMPARE(mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    runProgram(100, {QStringLiteral("ctrl+equal")});
    QVERIFY(isFifo(settingsFile()));
    const QDir folder(m_config->filePath(QStringLiteral("Talvin")));
    QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             QStringList{QStringLiteral("Talvin.conf")});
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
