// SPDX-License-Identifier: GPL-3.0-or-later
// talvin --export as a teacher runs it for handouts: without any display,
// the page's picture or the chart's points written whole, exit 0; a disk
// that takes no more, exit 1, one line naming the file, nothing left.
#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"

#include "app/picturecaption.h"
#include "app/setupfile.h"
#include "pictures/pagepicture.h"
#include "widgets/tapplication.h"
#include "widgets/tlabel.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// Runs the talvin program as a child process and compares what it leaves behind (exit code,
// standard error, file bytes) with what a window built in the test process shows for the same
// set-up. One set-up file is written before the tests and handed to the child, while the same
// set-up is opened in the window as the reference. The disk tests instead compare the target
// folder before and after a run that has no room to write. The temporary folders are shared by the
// tests, so file names must not clash between them.
Q_DECLARE_METATYPE(Setup)

namespace {

struct Run
{
    // Stays -1 when the program could not be waited for or was ended by a signal, so neither can
    // pass for the expected 0 or 1.
    int code = -1;
    QString error;
};

// The program with no display to find, in the test's language, its file
// size limited where a limit is given.
Run runTalvin(const QStringList &arguments, const QString &runtime, rlim_t limit = RLIM_INFINITY)
{
    QProcess talvin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit these from the session running the test, and could find a
    // display or be told its platform by them.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Qt warns on the standard error where the session has none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    talvin.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, so the limit binds the program and not the test
    // itself. Just system calls belong here: after a fork, locks and memory may be in any state.
    // The exit code 3 matches no test's expectation, so a limit that could not be set shows as a
    // failure.
    talvin.setChildProcessModifier([limit]() {
        const rlimit lowered{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
            ::_exit(3);
    });
    talvin.start(QStringLiteral(TALVIN_PROGRAM), arguments);
    // After a minute the default Run is returned, with code -1 and no error text; the QProcess
    // destructor then kills a child still running.
    if (!talvin.waitForFinished(60000))
        return {};
    return {talvin.exitStatus() == QProcess::NormalExit ? talvin.exitCode() : -1,
            QString::fromLocal8Bit(talvin.readAllStandardError())};
}

// A missing file, an unreadable one and an empty one all give an empty array, so callers needing
// to tell them apart must look at the folder too.
QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Setup lesson()
{
    Setup setup = buildFormWithChart()->startingValues();
    for (SetupTab &tab : setup.tabs) {
        tab.incidence = QStringLiteral("20");
        tab.lineDensity = QStringLiteral("600");
    }
    setup.order = 2;
    setup.page = SetupPage::Transmission;
    return setup;
}

// The page a set-up's page is captioned as.
CaptionParameters::Page captionedPage(SetupPage page)
{
    // With no default label, the compiler can warn when a page is added to SetupPage and not
    // handled here; a value outside the enum ends as Reflection.
    switch (page) {
    case SetupPage::Transmission:
        return CaptionParameters::Page::Transmission;
    case SetupPage::Chart:
        return CaptionParameters::Page::Chart;
    case SetupPage::Reflection:
        break;
    }
    return CaptionParameters::Page::Reflection;
}

// The labels the window shows for the set-up, as the user reads them.
QStringList labelsOf(const Setup &setup, SetupPage page)
{
    const auto form = buildFormWithChart();
    form->openSetup(setup);
    // Any page but Reflection reads the transmission tab, Chart included, so call this for the two
    // ray pages.
    const RayPage &tab = page == SetupPage::Reflection ? form->reflectionTab() : form->transmissionTab();
    QStringList labels{tab.incidentLabel->caption()};
    for (const widgets::TLabel *label : tab.rayLabels)
        labels << label->caption();
    return labels;
}

// A file system of its own, mounted for the test and gone after it.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString &mountPoint)
        : m_mountPoint(QFile::encodeName(mountPoint))
    {
        QDir().mkpath(mountPoint);
        // A folder that could not be made also ends here, as mount then fails and isMounted() is
        // false. The size option caps what the file system holds at 64 KiB.
        m_mounted = ::mount("tmpfs", m_mountPoint.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem()
    {
        // MNT_DETACH takes the mount out of the tree even while something still uses it, so the
        // temporary folder around it can be removed afterwards.
        if (m_mounted)
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_mountPoint;
    bool m_mounted = false;
};

}

class TestExportCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void writesThePageWithoutADisplay_data();
    void writesThePageWithoutADisplay();
    void computationReportGoesToTheStandardError();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    // QTemporaryDir makes a folder open to its owner alone, which Qt asks of a runtime folder; a
    // warning about it would break the tests that compare the standard error exactly.
    QTemporaryDir m_runtime;
    QString m_lesson;
};

void TestExportCommand::initTestCase()
{
    QVERIFY(m_folder.isValid() && m_runtime.isValid());
    m_lesson = path(QStringLiteral("lesson.talvin"));
    writeSetupFile(m_lesson, lesson());
}

void TestExportCommand::writesThePageWithoutADisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("SVG of the file's page") << "out.svg" << QStringList{} << QByteArray("<?xml");
    QTest::newRow("SVG, a page option over the file")
        << "reflection.svg" << QStringList{QStringLiteral("--page"), QStringLiteral("reflection")}
        << QByteArray("<?xml");
    QTest::newRow("PNG") << "out.png" << QStringList{} << QByteArray("\x89PNG");
    QTest::newRow("PDF") << "out.pdf" << QStringList{} << QByteArray("%PDF");
    // An empty start matches whatever bytes come, so the CSV rows rest on the comparison with the
    // window's own export instead.
    QTest::newRow("the chart's points") << "points.csv" << QStringList{} << QByteArray();
    QTest::newRow("the chart's points, a lamp's light over the file")
        << "mercury.csv" << QStringList{QStringLiteral("--source"), QStringLiteral("mercury")} << QByteArray();
}

void TestExportCommand::writesThePageWithoutADisplay()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, starts);
    const QString written = path(name);
    const Run run = runTalvin(QStringList{QStringLiteral("--export"), written, m_lesson} + options, m_runtime.path());
    // Compared before the exit code, so that a failing run shows its message rather than a bare
    // number.
    QCOMPARE(run.error, QString());
    QCOMPARE(run.code, 0);
    const QByteArray bytes = bytesOf(written);
    QVERIFY(bytes.startsWith(starts));

    // An option sets what the file's key of its name would.
    Setup shown = lesson();
    // Options come as name and value pairs, and mid(2) drops the dashes: "--page", "reflection"
    // sets the key "page", turning shown.page from Transmission to Reflection. The window and the
    // expected labels then follow the option, as the program should. A nullopt means the key was
    // accepted.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        QCOMPARE(setSetupKey(shown, options[i].mid(2), options[i + 1]), std::nullopt);
    const auto form = buildFormWithChart();
    form->openSetup(shown);
    if (name.endsWith(QLatin1String(".csv"))) {
        // The same bytes as the window's own export of its points.
        const QString own = path(QStringLiteral("own.csv"));
        form->exportPage(own);
        QCOMPARE(bytes, bytesOf(own));
    } else if (name.endsWith(QLatin1String(".svg"))) {
        const checks::SvgContents svg = checks::readSvg(bytes);
        QCOMPARE(svg.error, QString());
        // simplified() makes line breaks and runs of spaces in a label one space, the form in
        // which the SVG's texts are searched.
        for (const QString &label : labelsOf(shown, shown.page))
            QVERIFY2(svg.texts.contains(label.simplified()), qPrintable(label + u'|' + svg.texts.join(u'|')));
        // The caption that says what the picture shows is its title too.
        const QString caption = pictureCaption(form->captionParameters(captionedPage(shown.page)));
        QVERIFY2(bytes.contains((QStringLiteral("<title>") + caption + QStringLiteral("</title>")).toUtf8()), qPrintable(caption));
    }
}

// What a window would report in a box is told on the standard error, and
// the page is written as it shows it, its empty label and all.
void TestExportCommand::computationReportGoesToTheStandardError()
{
    Setup letters = lesson();
    letters.tabs[1].wavelengths[1] = QStringLiteral("abc");
    const QString file = path(QStringLiteral("letters.talvin"));
    writeSetupFile(file, letters);
    const auto form = buildFormWithChart();
    ReportSpy spy;
    // The spy must exist before the set-up is opened, and runReported turns the failure on "abc"
    // into a report it can collect. That single text, plus a newline, is what the program must
    // print, while still exiting with 0.
    widgets::TApplication::instance().runReported([&form, &letters]() { form->openSetup(letters); });
    QCOMPARE(spy.texts().size(), 1);

    const QString written = path(QStringLiteral("letters.svg"));
    const Run run = runTalvin({QStringLiteral("--export"), written, file}, m_runtime.path());
    QCOMPARE(run.code, 0);
    QCOMPARE(run.error, spy.texts().constFirst() + u'\n');
    QVERIFY(bytesOf(written).startsWith("<?xml"));
}

void TestExportCommand::fullDiskLeavesNothing_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<bool>("existing");
    QTest::newRow("past the file size limit, a new file") << false << false;
    QTest::newRow("past the file size limit, over a file") << false << true;
    QTest::newRow("a full small file system") << true << false;
}

void TestExportCommand::fullDiskLeavesNothing()
{
    QFETCH(bool, tmpfs);
    QFETCH(bool, existing);
    QString folder = path(QStringLiteral("out"));
    // Declared outside the branch so that the mount lasts through the checks below, and is undone
    // on each way out, a failed check or a skip included.
    std::unique_ptr<SmallFileSystem> mounted;
    if (tmpfs) {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        folder = path(QStringLiteral("tiny"));
        mounted = std::make_unique<SmallFileSystem>(folder);
        if (!mounted->isMounted())
            QSKIP("no tmpfs could be mounted");
        // Filled, all but a few bytes.
        QFile filler(folder + QStringLiteral("/filler"));
        // Unbuffered, so that write() returns what the file system really took; a buffer would
        // accept bytes the full disk later refuses. The loop stops at the first short or failed
        // write, after at most 64 blocks of 1024 bytes in 64 KiB.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(1024, 'f')) == 1024) { }
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    const QString written = folder + QStringLiteral("/out.pdf");
    const QByteArray old("the handout of last year\n");
    // The inner scope closes the file, flushing the old text to disk before the program runs.
    if (existing) {
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    // Hidden entries are listed too, so a temporary file left under a dotted name would show.
    // Taken after the filler or the old file is in place, which therefore belong to both lists.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // On the small file system just the lack of room may stop the program, so no limit is set.
    // Elsewhere the limit is 4096 bytes, and the case holds because the PDF is larger.
    const Run run =
        runTalvin({QStringLiteral("--export"), written, m_lesson}, m_runtime.path(), tmpfs ? RLIM_INFINITY : 4096);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; that would read as
    // -1 here, so the program has to outlive the signal and report the failure itself.
    QCOMPARE(run.code, 1);
    QCOMPARE(run.error.count(u'\n'), 1);
    // Only the start is compared, since the reason after the colon depends on what stopped the
    // write.
    QVERIFY2(run.error.startsWith(QStringLiteral("Impossible d'enregistrer le fichier '%1' : ").arg(written)),
             qPrintable(run.error));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // A new file must be absent, as the listing shows, and an existing one must keep its old
    // bytes: the same name in the folder would not reveal a truncated file.
    QCOMPARE(bytesOf(written), existing ? old : QByteArray());
}

TALVIN_GUI_TEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
