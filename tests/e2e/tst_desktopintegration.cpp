// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a desktop meets it, in a real X server: the window class
// its launcher names, the icon its window carries, its look under a dark
// theme, the chart's numbers under the user's regional settings, its command
// line with and without a display.

#include "formmap.h"
#include "imagecompare.h"
#include "screenprobe.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"
#include "tests/support/regionalsettings.h"

#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tpagecontrol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <locale.h>

using e2e::XSession;

namespace {

constexpr int screenSettledMs = 10000;
constexpr int iconGivenMs = 5000;

const QColor cyan(0, 255, 255);

// Apart from the other real-window tests', which may run at the same time.
QString shotsFolder()
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/desktop");
}

bool found(const QString &tool)
{
    return !tool.isEmpty() && !tool.endsWith(QLatin1String("-NOTFOUND"));
}

// The system's wording of an error, as a program running in that locale
// reads it; the C library's own where the locale is not installed.
QString systemError(int error, const char *locale)
{
    locale_t reading = newlocale(LC_ALL_MASK, locale, locale_t(nullptr));
    if (!reading)
        reading = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QString text = QString::fromUtf8(strerror_l(error, reading));
    freelocale(reading);
    return text;
}

QProcessEnvironment variables(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : values)
        environment.insert(QLatin1String(name), QLatin1String(value));
    return environment;
}

// A display no X server of this machine holds: ":999" unless one does.
QString unusedDisplay()
{
    for (int number = 999;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// The value of a key of the desktop file's main group, or an empty string.
QString desktopEntry(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

}

class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void windowClassIsTheLaunchersStartupWMClass();
    void windowIconReachesTheDesktopInEverySize();
    void darkThemeLooksLikeThePlainOne();
    void chartNumbersFollowTheRegionalSettings_data();
    void chartNumbersFollowTheRegionalSettings();
    void commandLineIsJudgedBeforeTheDisplay_data();
    void commandLineIsJudgedBeforeTheDisplay();

private:
    static QString shotPath(const QString &name);
    // Starts the program with those variables on an X server of its own;
    // the screenshot once its first page is drawn is kept in m_shot. An
    // empty string, or what went wrong.
    QString startProgram(const QString &name, const QProcessEnvironment &environment);

    std::unique_ptr<FormMap> m_map;
    std::unique_ptr<XSession> m_session;
    // One server for every row of the command-line table that has a display,
    // kept from row to row: a server started and stopped for each of them
    // made twenty-two starts in a row, and a client now and then found none.
    std::unique_ptr<XSession> m_commandLineServer;
    QString m_windowId;
    QRect m_windowRect;
    QImage m_shot;
};

QString TestDesktopIntegration::shotPath(const QString &name)
{
    return shotsFolder() + QStringLiteral("/%1.png").arg(name);
}

void TestDesktopIntegration::initTestCase()
{
    QVERIFY2(found(QStringLiteral(TALVIN_XVFB)) && found(QStringLiteral(TALVIN_XDOTOOL))
                 && found(QStringLiteral(TALVIN_IMPORT)) && found(QStringLiteral(TALVIN_XPROP)),
             "Xvfb, xdotool, ImageMagick's import or xprop was missing when the build was configured: "
             "install xvfb, xdotool, imagemagick and x11-utils (scripts/prepare does) and configure again");
    QVERIFY(QDir().mkpath(shotsFolder()));
    m_map = std::make_unique<FormMap>();
    QVERIFY2(m_map->reports().reports().isEmpty(), qPrintable(m_map->reports().texts().join(QLatin1Char('\n'))));
}

void TestDesktopIntegration::cleanup()
{
    m_session.reset();
    qunsetenv("LC_ALL");
    announceLocaleChange();
    m_map->form().PageControl1->setActivePage(m_map->form().TabSheet1);
}

QString TestDesktopIntegration::startProgram(const QString &name, const QProcessEnvironment &environment)
{
    // Each start keeps its own logs, so that a failed one can be read.
    const QString logs = shotsFolder() + QLatin1Char('/') + name;
    if (!QDir().mkpath(logs))
        return QStringLiteral("cannot make %1").arg(logs);
    m_session = std::make_unique<XSession>(
        XSession::Tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL), QStringLiteral(TALVIN_IMPORT)},
        logs);
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"), environment);
    if (!window)
        return m_session->lastError();
    m_windowId = window->id;
    m_windowRect = window->geometry;
    m_map->setWindowOrigin(m_windowRect.topLeft());
    const QRect field = m_map->onScreen(*m_map->form().lambb);
    m_shot = m_session->waitForScreen(
        shotPath(name), [&](const QImage &shot) { return checks::countNear(shot, field, cyan) > 0; }, screenSettledMs);
    return m_shot.isNull() ? m_session->lastError() : QString();
}

// The launcher's StartupWMClass is the desktop file's id, and it is the
// class of the program's window under X; under Wayland the app id is the
// desktop file name the program sets.
void TestDesktopIntegration::windowClassIsTheLaunchersStartupWMClass()
{
    const QString desktopFile = QStringLiteral(TALVIN_DESKTOP_FILE);
    const QString id = QFileInfo(desktopFile).completeBaseName();
    const QString windowClass = desktopEntry(desktopFile, QStringLiteral("StartupWMClass"));
    QCOMPARE(windowClass, id);
    QCOMPARE(QGuiApplication::desktopFileName(), id);

    const QString problem = startProgram(QStringLiteral("window-class"), {});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const std::optional<QStringList> windows =
        m_session->windowsOfClass(QLatin1Char('^') + QRegularExpression::escape(windowClass) + QLatin1Char('$'));
    QVERIFY2(windows, qPrintable(m_session->lastError()));
    QVERIFY2(windows->contains(m_windowId), qPrintable(windows->join(QLatin1Char(' '))));
}

// The window manager finds on the window every size of the program's icon,
// each with the icon's own pixels (_NET_WM_ICON: width, height, then the
// rows of unpremultiplied ARGB, for each size), once it is on the screen.
void TestDesktopIntegration::windowIconReachesTheDesktopInEverySize()
{
    const QString problem = startProgram(QStringLiteral("window-icon"), {});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The icon follows the first frame.
    std::optional<std::vector<quint32>> numbers;
    const QDeadlineTimer deadline(iconGivenMs);
    while (!(numbers = m_session->windowNumbers(QStringLiteral(TALVIN_XPROP), m_windowId,
                                                QStringLiteral("_NET_WM_ICON")))
           && !deadline.hasExpired())
        QTest::qWait(50);
    QVERIFY2(numbers, qPrintable(m_session->lastError()));

    const QIcon icon = m_map->form().windowIcon();
    QList<QSize> sent;
    for (std::size_t at = 0; at + 2 <= numbers->size();) {
        const QSize size{int((*numbers)[at]), int((*numbers)[at + 1])};
        at += 2;
        const auto pixels = std::size_t(size.width()) * std::size_t(size.height());
        QVERIFY2(at + pixels <= numbers->size(), "the icon property ends inside a picture");
        QImage picture(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            std::copy_n(numbers->begin() + std::ptrdiff_t(at) + std::ptrdiff_t(y) * size.width(), size.width(),
                        reinterpret_cast<quint32 *>(picture.scanLine(y)));
        at += pixels;
        QCOMPARE(picture, icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        sent.append(size);
    }
    QCOMPARE(sent, icon.availableSizes());
}

// Under GTK's dark Adwaita theme every pixel of the window is as it is
// with no theme at all.
void TestDesktopIntegration::darkThemeLooksLikeThePlainOne()
{
    const QString gtkTheme = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
    QVERIFY2(QFile::exists(gtkTheme),
             qPrintable(gtkTheme + QStringLiteral(" is missing: install qt6-gtk-platformtheme (scripts/prepare does)")));

    QString problem = startProgram(QStringLiteral("theme-plain"), variables({{"QT_QPA_PLATFORMTHEME", ""}}));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QRect window = m_windowRect;
    const QImage plain = m_shot.copy(window);
    // That of an earlier run would be taken for this run's.
    QFile::remove(shotPath(QStringLiteral("theme-difference")));

    problem = startProgram(QStringLiteral("theme-dark"),
                           variables({{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}}));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(m_windowRect, window);
    const e2e::Comparison comparison = e2e::compare(m_shot, window, plain);
    if (!comparison.matches())
        comparison.difference.save(shotPath(QStringLiteral("theme-difference")));
    QVERIFY2(comparison.matches(), qPrintable(comparison.describe()));
}

void TestDesktopIntegration::chartNumbersFollowTheRegionalSettings_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("separator");

    QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << QStringLiteral(",");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QStringLiteral(".");
}

// The chart page on the screen is the oracle's chart drawn under the same
// settings. Its axes step by whole degrees at the defaults, so their labels
// carry no separator at all (the separator of labels with decimals is
// tst_tchart's).
void TestDesktopIntegration::chartNumbersFollowTheRegionalSettings()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, separator);

    qputenv("LC_ALL", locale);
    announceLocaleChange();
    TForm1 &oracle = m_map->form();
    oracle.PageControl1->setActivePage(oracle.TabSheet2);
    QCoreApplication::processEvents();
    const QStringList numbers = axisNumbers(*oracle.Chart1);
    const QString other = separator == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    QVERIFY2(numbers.size() > 8 && numbers.filter(separator).isEmpty() && numbers.filter(other).isEmpty(),
             qPrintable(numbers.join(QLatin1Char(' '))));
    // Drawn as part of the window: a chart drawn alone rounds its shading
    // otherwise on a row or so.
    const QRect inWindow(oracle.Chart1->mapTo(&oracle, QPoint(0, 0)), oracle.Chart1->size());
    const QImage expected = oracle.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inWindow);

    const QString name = QStringLiteral("chart-") + QString::fromLatin1(locale);
    QFile::remove(shotPath(name + QStringLiteral("-expected")));
    const QString problem = startProgram(name, variables({{"LC_ALL", locale.constData()}}));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(m_session->click(m_map->tabOnScreen(1).center()), qPrintable(m_session->lastError()));
    const QRect chart = m_map->onScreen(*oracle.Chart1);
    const auto against = [&](const QImage &shot) { return e2e::compare(shot, chart, expected); };
    const QImage shot = m_session->waitForScreen(
        shotPath(name), [&](const QImage &taken) { return against(taken).matches(); }, screenSettledMs);
    QVERIFY2(!shot.isNull(), qPrintable(m_session->lastError()));
    const e2e::Comparison comparison = against(shot);
    if (!comparison.matches())
        expected.save(shotPath(name + QStringLiteral("-expected")));
    QVERIFY2(comparison.matches(), qPrintable(comparison.describe()));
}

void TestDesktopIntegration::commandLineIsJudgedBeforeTheDisplay_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    // NAME=VALUE, set over the display.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("fullOutput");
    // -1: the program runs and shows its window.
    QTest::addColumn<int>("exitCode");
    // Of the standard output when the program answers, else of its error.
    QTest::addColumn<QString>("firstLine");
    // Whether that line is all the program writes.
    QTest::addColumn<bool>("alone");

    // The program speaks the user's language: each case is met in both.
    struct Texts
    {
        const char *language;
        QString noDisplay;
        QString unreachable;
        QString notADisplayName;
        QString unwritable;
        QString usage;
        QString unknown;
        QString missingValue;
        QString unexpectedValue;
        QString unexpectedArgument;
        QString unopenable;
    };
    const QString program = QStringLiteral(TALVIN_PROGRAM);
    const Texts languages[] = {
        {"fr_FR.UTF-8",
         QStringLiteral("Talvin a besoin d'un affichage : aucun n'a été trouvé (DISPLAY, WAYLAND_DISPLAY)."),
         QStringLiteral("Talvin n'a pas pu ouvrir l'affichage \"%1\" : il ne répond pas ou refuse la connexion."),
         QStringLiteral("Talvin n'a pas pu ouvrir l'affichage \"%1\" : ce n'est pas un nom d'affichage."),
         QStringLiteral("Talvin n'a pas pu écrire sa réponse sur la sortie standard : %1.")
             .arg(systemError(ENOSPC, "fr_FR.UTF-8")),
         QStringLiteral("Utilisation : %1 [options] [configuration.talvin]").arg(program), QStringLiteral("talvin : Option inconnue \"%1\"."),
         QStringLiteral("talvin : Valeur manquante après \"-style\"."),
         QStringLiteral("talvin : Valeur inattendue après \"--version\"."),
         QStringLiteral("talvin : Argument inattendu \"%1\"."),
         QStringLiteral("talvin : Impossible d'ouvrir la configuration '%1' : %2.")},
        {"en_US.UTF-8", QStringLiteral("Talvin needs a display: none was found (DISPLAY, WAYLAND_DISPLAY)."),
         QStringLiteral("Talvin could not open the display '%1': it does not answer or refuses the connection."),
         QStringLiteral("Talvin could not open the display '%1': that is not a display name."),
         QStringLiteral("Talvin could not write its answer to the standard output: %1.")
             .arg(systemError(ENOSPC, "en_US.UTF-8")),
         QStringLiteral("Usage: %1 [options] [configuration.talvin]").arg(program), QStringLiteral("talvin: Unknown option '%1'."),
         QStringLiteral("talvin: Missing value after '-style'."),
         QStringLiteral("talvin: Unexpected value after '--version'."),
         QStringLiteral("talvin: Unexpected argument '%1'."),
         QStringLiteral("talvin: Cannot open the set-up '%1': %2.")},
    };
    const QString version = QStringLiteral("talvin " TALVIN_VERSION);
    const QString longArgument(131000, QLatin1Char('x'));
    const QString cut = QString(80, QLatin1Char('x')) + QChar(0x2026);
    const QString cutPath = (QDir::currentPath() + u'/' + longArgument).left(80) + QChar(0x2026);
    const QStringList qtOptions = {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"),
                                   QStringLiteral("--nograb"), QStringLiteral("-name"), QStringLiteral("talvin")};
    const QString unused = unusedDisplay();
    const QStringList unusedOption = {QStringLiteral("-display"), unused};

    struct Case
    {
        const char *tag;
        QStringList arguments;
        bool fullOutput;
        int exitCode;
        QString firstLine;
        QStringList variables = {};
        bool alone = false;
    };
    const auto addRow = [](const Case &row, bool display, const char *language) {
        QTest::addRow("%s, %s, %s", row.tag, display ? "display" : "no display", language)
            << QString::fromLatin1(language) << row.arguments << display << row.variables << row.fullOutput
            << row.exitCode << row.firstLine << row.alone;
    };
    for (const Texts &texts : languages) {
        for (const bool display : {false, true}) {
            const int runs = display ? -1 : 1;
            const QString ran = display ? QString() : texts.noDisplay;
            const Case cases[] = {
                {"no option", {}, false, runs, ran, {}, !display},
                {"Qt's options", qtOptions, false, runs, ran, {}, !display},
                {"unknown option", {QStringLiteral("--bogus")}, false, 1, texts.unknown.arg(QStringLiteral("bogus"))},
                {"unknown option after Qt's",
                 qtOptions + QStringList{QStringLiteral("-bogus")},
                 false,
                 1,
                 texts.unknown.arg(QStringLiteral("bogus"))},
                {"-style without its value",
                 {QStringLiteral("-reverse"), QStringLiteral("-style")},
                 false,
                 1,
                 texts.missingValue},
                {"--version=3", {QStringLiteral("--version=3")}, false, 1, texts.unexpectedValue},
                {"--version", {QStringLiteral("--version")}, false, 0, version},
                {"--help", {QStringLiteral("--help")}, false, 0, texts.usage},
                {"--help into a full disk", {QStringLiteral("--help")}, true, 1, texts.unwritable},
                {"escape sequence and line break",
                 {QStringLiteral("--\x1b[2J\x1b[Hred\nline")},
                 false,
                 1,
                 texts.unknown.arg(QStringLiteral("\\x1b[2J\\x1b[Hred\\nline"))},
                {"right-to-left override",
                 {QStringLiteral("--\u202egnp.exe \u2067x\u2069")},
                 false,
                 1,
                 texts.unknown.arg(QStringLiteral("\\u202egnp.exe \\u2067x\\u2069"))},
                {"131,000-byte argument",
                 {QStringLiteral("lesson.talvin"), longArgument},
                 false,
                 1,
                 texts.unexpectedArgument.arg(cut)},
                // The one argument is a set-up's name, quoted cut too.
                {"131,000-byte set-up name", {longArgument}, false, 1, texts.unopenable.arg(cutPath, systemError(ENAMETOOLONG, texts.language))},
            };
            for (const Case &row : cases)
                addRow(row, display, texts.language);
        }
        // A display named that does not answer is a line, not Qt's abort.
        const QString unanswered = texts.unreachable.arg(unused);
        const QString unusedVariable = QStringLiteral("DISPLAY=") + unused;
        const std::pair<bool, Case> displays[] = {
            {false, {"DISPLAY unanswered", {}, false, 1, unanswered, {unusedVariable}, true}},
            {false,
             {"DISPLAY not a display name",
              {},
              false,
              1,
              texts.notADisplayName.arg(QStringLiteral("garbage")),
              {QStringLiteral("DISPLAY=garbage")},
              true}},
            {false,
             {"DISPLAY holding an escape sequence",
              {},
              false,
              1,
              texts.notADisplayName.arg(QStringLiteral("\\x1b[2J")),
              {QStringLiteral("DISPLAY=\x1b[2J")},
              true}},
            {false, {"-display unanswered", unusedOption, false, 1, unanswered, {}, true}},
            {true, {"-display unanswered over DISPLAY", unusedOption, false, 1, unanswered, {}, true}},
            {false,
             {"xcb named, DISPLAY unanswered",
              {},
              false,
              1,
              unanswered,
              {QStringLiteral("QT_QPA_PLATFORM=xcb"), unusedVariable},
              true}},
            {false,
             {"xcb named, no DISPLAY",
              {QStringLiteral("-platform"), QStringLiteral("xcb")},
              false,
              1,
              texts.noDisplay,
              {},
              true}},
            {false,
             {"--help, DISPLAY unanswered", {QStringLiteral("--help")}, false, 0, texts.usage, {unusedVariable}}},
        };
        for (const auto &[display, row] : displays)
            addRow(row, display, texts.language);
    }
}

// As a user's shell starts it: no platform chosen, a display, none, or one
// that does not answer. The program refuses or answers before it needs a
// display, and without one it can open says so in a line instead of
// aborting.
void TestDesktopIntegration::commandLineIsJudgedBeforeTheDisplay()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(QStringList, variables);
    QFETCH(bool, fullOutput);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(bool, alone);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), language);
    if (display) {
        if (!m_commandLineServer) {
            const QString logs = shotsFolder() + QStringLiteral("/commandline");
            QVERIFY(QDir().mkpath(logs));
            m_commandLineServer = std::make_unique<XSession>(
                XSession::Tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)},
                logs);
            QVERIFY2(m_commandLineServer->start(XSession::serverStartMs),
                     qPrintable(m_commandLineServer->lastError()));
        }
        environment.insert(QStringLiteral("DISPLAY"), m_commandLineServer->display());
    }
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    if (fullOutput)
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(TALVIN_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (exitCode < 0) {
        const std::optional<QString> window =
            m_commandLineServer->waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
        QVERIFY2(window, qPrintable(m_commandLineServer->lastError()
                                    + QString::fromLocal8Bit(program.readAllStandardError())));
        return;
    }
    QVERIFY2(program.waitForFinished(10000), "the program is still running");
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString &message = exitCode == 0 ? output : error;
    QCOMPARE(message.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY2((exitCode == 0 ? error : output).isEmpty(), qPrintable(output + error));
    // A refusal is the reason and where to look: no echo floods the terminal.
    if (exitCode != 0)
        QVERIFY2(message.count(QLatin1Char('\n')) <= 2, qPrintable(message));
    if (alone)
        QCOMPARE(message, firstLine + QLatin1Char('\n'));
}

TALVIN_GUI_TEST_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
