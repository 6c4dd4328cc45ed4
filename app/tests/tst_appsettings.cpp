// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the program leaves it: untouched by a run that
// changed nothing, whatever it holds, and never opened when it is not a
// regular file.
#include "app/appsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct FileState
{
    bool exists = false;
    mode_t type = 0;
    ino_t inode = 0;
    QByteArray bytes;
};

// The file as lstat sees it, and its bytes when it is a regular one.
FileState stateOf(const QString &path)
{
    FileState state;
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return state;
    state = {true, mode_t(status.st_mode & S_IFMT), status.st_ino, {}};
    QFile file(path);
    if (state.type == S_IFREG && file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    return state;
}

// Were the FIFO opened, its reader would wait for a writer: one is sent to
// each reader as soon as it is there, with a zoom of its own, so that the
// test fails on that zoom instead of hanging.
class WriterToAnyReader
{
public:
    explicit WriterToAnyReader(const QString &fifo)
        : m_thread([this, path = QFile::encodeName(fifo)]() {
            while (!m_stop) {
                const int fd = open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    const char text[] = "[window]\nzoom=250\n";
                    m_sent = write(fd, text, sizeof text - 1) > 0 || m_sent;
                    close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~WriterToAnyReader() { finish(); }
    WriterToAnyReader(const WriterToAnyReader &) = delete;
    WriterToAnyReader &operator=(const WriterToAnyReader &) = delete;

    // Whether a reader opened the FIFO.
    bool finish()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_sent;
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_sent = false;
    std::thread m_thread;
};

// What the program does from its start to its end when the user changes
// nothing: reads the zoom, the save dialog's place, the pictures' caption,
// the window's place and page and the rays' colours, gives them back.
void runChangingNothing()
{
    const int zoom = rememberedZoomPercent();
    const pictures::SaveDialogPlace place = rememberedSavePlace();
    const bool captioned = rememberedPictureCaption();
    const int speed = rememberedAnimationSpeed();
    rememberAnimationSpeed(speed);
    const std::optional<QRect> window = rememberedWindowPlace();
    const int page = rememberedPage();
    const bool trueColours = rememberedTrueColours();
    rememberSavePlace(place);
    rememberPictureCaption(captioned);
    rememberZoomPercent(zoom);
    if (window)
        rememberWindowPlace(*window);
    rememberPage(page);
    rememberTrueColours(trueColours);
}

}

class TestAppSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void valuesAreReadWhereQtKeptThem();
    void runChangingNothingLeavesTheFile_data();
    void runChangingNothingLeavesTheFile();
    void changedValuesAreWrittenAndTheOthersKept();
    void windowIsReadAsWritten_data();
    void windowIsReadAsWritten();
    void fileThatIsNotRegularIsNeverOpened_data();
    void fileThatIsNotRegularIsNeverOpened();

private:
    QString settingsFile() const { return m_config.filePath(QStringLiteral("Talvin/Talvin.conf")); }
    bool writeSettings(const QByteArray &bytes) const;

    QTemporaryDir m_config;
    QTemporaryDir m_elsewhere;
};

void TestAppSettings::initTestCase()
{
    QVERIFY(m_config.isValid() && m_elsewhere.isValid());
    // QSettings takes the folder once, when it is first used.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestAppSettings::init()
{
    QVERIFY(QDir(m_config.filePath(QStringLiteral("Talvin"))).removeRecursively());
    QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("Talvin"))));
}

bool TestAppSettings::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsFile());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Where earlier versions, through QSettings("Talvin", "Talvin"), left them.
void TestAppSettings::valuesAreReadWhereQtKeptThem()
{
    {
        QSettings earlier(QStringLiteral("Talvin"), QStringLiteral("Talvin"));
        QCOMPARE(earlier.fileName(), settingsFile());
        earlier.setValue(QStringLiteral("window/zoom"), 175);
        earlier.setValue(QStringLiteral("pictures/folder"), QStringLiteral("/home/élève/figures"));
        earlier.setValue(QStringLiteral("pictures/type"), QStringLiteral("pdf"));
    }
    QCOMPARE(rememberedZoomPercent(), 175);
    QCOMPARE(rememberedSavePlace().folder, QStringLiteral("/home/élève/figures"));
    QCOMPARE(rememberedSavePlace().extension, QStringLiteral("pdf"));
}

void TestAppSettings::runChangingNothingLeavesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("zoom");

    QTest::newRow("comments among the values")
        << QByteArray("; Réglages de la salle 12\n[window]\n# agrandi pour le projecteur\nzoom = 150\n\n"
                      "[pictures]\ntype=svg\nfolder=/home/prof/cours\n")
        << 150;
    QTest::newRow("only comments") << QByteArray("# rien encore\n") << 100;
    QTest::newRow("the window's place, page and colours among comments")
        << QByteArray("[window]\n; l'écran de la salle 12\nplace=@Rect(40 30 900 560)\npage = 2\nzoom=125\n"
                      "[view]\ntrueColours=true\n")
        << 125;
    QTest::newRow("a zoom that is not a number") << QByteArray("[window]\nzoom=grand\n") << 100;
    QTest::newRow("a caption neither on nor off") << QByteArray("[pictures]\ncaption=peut-être\n") << 100;
    QTest::newRow("the caption off") << QByteArray("[pictures]\ncaption=false\n") << 100;
    QTest::newRow("a speed that is not a number") << QByteArray("[animation]\nspeed=vite\n") << 100;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 151 + 7) % 256));
    QTest::newRow("binary") << binary << 100;
    QTest::newRow("empty") << QByteArray() << 100;
}

// Byte for byte, and the same file: not even rewritten with the same bytes.
void TestAppSettings::runChangingNothingLeavesTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, zoom);
    QVERIFY(writeSettings(bytes));
    const FileState before = stateOf(settingsFile());
    QCOMPARE(rememberedZoomPercent(), zoom);
    runChangingNothing();
    const FileState after = stateOf(settingsFile());
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.inode, before.inode);
}

void TestAppSettings::changedValuesAreWrittenAndTheOthersKept()
{
    runChangingNothing();
    QVERIFY2(!stateOf(settingsFile()).exists, "a run that changed nothing made a settings file");

    // Through a link, the file it names is read and written.
    const QString target = m_elsewhere.filePath(QStringLiteral("partagé.conf"));
    QFile::remove(target);
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, settingsFile()));
    rememberZoomPercent(120);
    QCOMPARE(rememberedZoomPercent(), 120);
    rememberSavePlace({QStringLiteral("/home/prof/cours"), QStringLiteral("svg")});
    rememberSavePlace({QStringLiteral("/home/prof/cours"), QStringLiteral("csv")});
    rememberPictureCaption(false);
    QVERIFY(!rememberedPictureCaption());
    rememberZoomPercent(80);
    QCOMPARE(rememberedZoomPercent(), 80);
    QCOMPARE(rememberedAnimationSpeed(), 10);
    rememberAnimationSpeed(25);
    QCOMPARE(rememberedAnimationSpeed(), 25);
    QCOMPARE(rememberedSavePlace().folder, QStringLiteral("/home/prof/cours"));
    QCOMPARE(rememberedSavePlace().extension, QStringLiteral("csv"));
    QSettings written(target, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("window/zoom")).toInt(), 80);
    QCOMPARE(written.value(QStringLiteral("pictures/type")).toString(), QStringLiteral("csv"));
    QCOMPARE(written.value(QStringLiteral("pictures/caption")).toString(), QStringLiteral("false"));
    QCOMPARE(written.value(QStringLiteral("animation/speed")).toInt(), 25);
}

void TestAppSettings::windowIsReadAsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("page");

    QTest::newRow("both") << QByteArray("[window]\nplace=@Rect(-20 30 900 560)\npage=2\n") << QRect(-20, 30, 900, 560)
                          << 2;
    QTest::newRow("neither") << QByteArray("[window]\nzoom=110\n") << QRect() << 0;
    QTest::newRow("an empty rectangle") << QByteArray("[window]\nplace=@Rect(40 30 0 560)\n") << QRect() << 0;
    QTest::newRow("words") << QByteArray("[window]\nplace=grande\npage=graphique\n") << QRect() << 0;
    QTest::newRow("a size, not a rectangle") << QByteArray("[window]\nplace=@Size(900 560)\n") << QRect() << 0;
}

// A place that is not a rectangle of some size is no place; what page an
// index names is the window's to check.
void TestAppSettings::windowIsReadAsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, place);
    QFETCH(int, page);
    QVERIFY(writeSettings(bytes));
    QCOMPARE(rememberedWindowPlace().value_or(QRect()), place);
    QCOMPARE(rememberedPage(), page);

    rememberWindowPlace(QRect(10, 20, 800, 500));
    rememberPage(1);
    QCOMPARE(rememberedWindowPlace(), std::optional<QRect>(QRect(10, 20, 800, 500)));
    QCOMPARE(rememberedPage(), 1);
}

void TestAppSettings::fileThatIsNotRegularIsNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("folder") << "folder";
}

// The defaults are used, nothing is written, and the FIFO never had a
// reader.
void TestAppSettings::fileThatIsNotRegularIsNeverOpened()
{
    QFETCH(QString, kind);
    const QString fifo = kind == QLatin1String("fifo") ? settingsFile() : m_elsewhere.filePath(QStringLiteral("fifo"));
    if (kind.endsWith(QLatin1String("fifo"))) {
        QFile::remove(fifo);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(fifo, settingsFile()));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(settingsFile()));
    const FileState before = stateOf(settingsFile());

    WriterToAnyReader writer(fifo);
    QCOMPARE(rememberedZoomPercent(), 100);
    QCOMPARE(rememberedSavePlace().folder, QString());
    QCOMPARE(rememberedSavePlace().extension, QString());
    rememberZoomPercent(200);
    rememberSavePlace({QStringLiteral("/home/prof/cours"), QStringLiteral("svg")});
    QVERIFY2(!writer.finish(), "the FIFO was opened");

    const FileState after = stateOf(settingsFile());
    QCOMPARE(after.type, before.type);
    QCOMPARE(after.inode, before.inode);
    const QDir folder(m_config.filePath(QStringLiteral("Talvin")));
    QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             QStringList{QStringLiteral("Talvin.conf")});
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(settingsFile()).isEmpty());
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
