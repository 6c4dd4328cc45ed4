// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started on a set-up, by its options or a file given on
// its command line: the window it shows holds what they say, as the set-up
// it saves by its keys (Ctrl+Shift+S, the name typed, Return) tells.
#include "xsession.h"

#include "app/tests/buildform.h"
#include "tests/support/guitestmain.h"

#include "app/setupfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using e2e::XSession;

// Lets a Setup travel through addColumn and QFETCH. The macro specialises a template in the global
// namespace, so it stays outside the anonymous namespace below and ahead of the first use.
Q_DECLARE_METATYPE(Setup)

namespace {

constexpr int fileWrittenMs = 10000;
constexpr int quitMs = 10000;

}

// Each data row is one full run of the program on a server that the rows share: launch, save by
// the keys, quit, compare the file. The settings folder is shared as well, so whatever one run
// leaves in it is there for the next.
class TestStartSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Ends the program and the server while the two temporary folders still exist; those go later,
    // with the test object.
    void cleanupTestCase() { m_session.reset(); }

    void startsOnWhatTheCommandLineSays_data();
    void startsOnWhatTheCommandLineSays();

private:
    std::unique_ptr<XSession> m_session;
    QTemporaryDir m_folder;
    QTemporaryDir m_config;
};

void TestStartSetup::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    // No row takes a screenshot, so the import tool need not be there.
    QVERIFY(XSession::found(tools.xvfb) && XSession::found(tools.xdotool));
    QVERIFY(m_folder.isValid() && m_config.isValid());
    const QString logs = QStringLiteral(TALVIN_E2E_SHOTS "/startsetup");
    // The server's and the program's logs are written straight into this folder, so it has to
    // exist before either starts.
    QVERIFY(QDir().mkpath(logs));
    m_session = std::make_unique<XSession>(tools, logs);
    QVERIFY2(m_session->start(XSession::serverStartMs), qPrintable(m_session->lastError()));
}

void TestStartSetup::startsOnWhatTheCommandLineSays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Setup>("expected");
    // Whether the start reports a ray without a solution, as typing the
    // values would.
    QTest::addColumn<bool>("reported");
    // The expected set-ups begin as the form's own starting values, so that a row spells out only
    // what its arguments change.
    const Setup defaults = buildForm()->startingValues();
    // One --alpha is expected to reach the incidence of every tab, not of the first alone.
    Setup options = defaults;
    for (SetupTab &tab : options.tabs)
        tab.incidence = QStringLiteral("30");
    options.order = 2;
    QTest::newRow("--alpha 30 --order 2")
        << QStringList{QStringLiteral("--alpha"), QStringLiteral("30"), QStringLiteral("--order"), QStringLiteral("2")}
        << options << true;

    Setup lesson = defaults;
    for (SetupTab &tab : lesson.tabs) {
        tab.incidence = QStringLiteral("20");
        tab.lineDensity = QStringLiteral("600");
    }
    // The second tab gets an incidence of its own, so a file read into the wrong tab, or one tab
    // copied to both, would show.
    lesson.tabs[1].incidence = QStringLiteral("15");
    lesson.order = 2;
    lesson.quantity = optics::Quantity::DiffractionAngle;
    lesson.page = SetupPage::Transmission;
    const QString file = m_folder.filePath(QStringLiteral("lesson.talvin"));
    writeSetupFile(file, lesson);
    QTest::newRow("lesson.talvin") << QStringList{file} << lesson << false;
    // The file stands between the two options on the command line. Everything but the page and the
    // wavelengths is still expected from the file, and the one list of wavelengths is expected in
    // both tabs.
    Setup over = lesson;
    over.page = SetupPage::Chart;
    over.tabs[0].wavelengths = {QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600")};
    over.tabs[1].wavelengths = over.tabs[0].wavelengths;
    QTest::newRow("options over the file")
        << QStringList{QStringLiteral("--page"), QStringLiteral("chart"), file, QStringLiteral("--wavelengths"),
                       QStringLiteral("400,500,600")}
        << over << false;
}

void TestStartSetup::startsOnWhatTheCommandLineSays()
{
    QFETCH(QStringList, arguments);
    QFETCH(Setup, expected);
    QFETCH(bool, reported);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    QVERIFY2(m_session->launch(QStringLiteral(TALVIN_PROGRAM), arguments, environment),
             qPrintable(m_session->lastError()));
    // The anchors keep the two titles apart: ^Talvin$ does not match the report's "Talvins".
    const std::optional<QString> window = m_session->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    if (reported) {
        const std::optional<QString> report = m_session->waitForWindow(QStringLiteral("^Talvins$"), 10000);
        QVERIFY2(report && m_session->focusWindow(*report) && m_session->pressKeys({QStringLiteral("Return")}),
                 qPrintable(m_session->lastError()));
    }
    // No window manager runs in this session, so the focus is set by hand before each group of
    // keys.
    QVERIFY2(m_session->focusWindow(*window) && m_session->pressKeys({QStringLiteral("ctrl+shift+s")}),
             qPrintable(m_session->lastError()));
    const std::optional<QString> dialog =
        m_session->waitForWindow(QStringLiteral("^Enregistrer la configuration$"), 10000);
    QVERIFY2(dialog, qPrintable(m_session->lastError()));
    // The row's name makes the file's name: "--alpha 30 --order 2" gives
    // "--alpha-30---order-2.talvin". The row "lesson.talvin" gives "lesson.talvin.talvin", which
    // leaves the file it was started on untouched.
    const QString saved =
        m_folder.filePath(QStringLiteral("%1.talvin").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    // Ctrl+A selects the name already in the field, so that the typed path replaces it instead of
    // being added to it.
    QVERIFY2(m_session->focusWindow(*dialog) && m_session->pressKeys({QStringLiteral("ctrl+a")})
                 && m_session->typeText(saved) && m_session->pressKeys({QStringLiteral("Return")}),
             qPrintable(m_session->lastError()));
    // Existing is not yet complete: the loop only keeps the quit keys from coming before the save.
    // The file is read after the program has ended, and one that never appeared fails at the
    // opening below.
    const QDeadlineTimer deadline(fileWrittenMs);
    while (!QFile::exists(saved) && !deadline.hasExpired())
        QTest::qWait(50);
    QVERIFY2(m_session->focusWindow(*window) && m_session->pressKeys({QStringLiteral("ctrl+q")}),
             qPrintable(m_session->lastError()));
    // Programs ended in earlier rows stay in the session's list and are looked at again here; each
    // must have ended with code 0.
    QVERIFY2(m_session->waitForClientsToEnd(quitMs), qPrintable(m_session->lastError()));
    QFile file(saved);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
    QCOMPARE(QString::fromUtf8(file.readAll()), QString::fromUtf8(writeSetup(expected)));
}

TALVIN_GUI_TEST_MAIN(TestStartSetup)
#include "tst_startsetup.moc"
