// SPDX-License-Identifier: GPL-3.0-or-later
#include "xsession.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace e2e {

namespace {

// A process that is sent SIGTERM when the test process dies, however it
// dies (a crash, CTest's time-out), so that no server outlives the test.
std::unique_ptr<QProcess> ownedProcess()
{
    auto process = std::make_unique<QProcess>();
    // Taken before the fork: in the child, getpid() would give the child's own number.
    const pid_t parent = getpid();
    // Runs in the child between fork and exec; the signal asked for here stays set across the exec
    // of an ordinary program.
    process->setChildProcessModifier([parent]() {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the test process died before the prctl above, no signal would ever come. The child
        // then has another parent already and leaves at once, by _exit so that no exit handlers
        // inherited from the test run.
        if (getppid() != parent)
            _exit(127);
    });
    return process;
}

// Asks with SIGTERM first, so that the process can finish its work, and kills it after 3 seconds;
// this takes about 6 seconds at most. A process that has already ended is left as it is.
void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}

// Nothing is started here; start() must succeed before a client can be launched.
XSession::XSession(Tools tools, QString logDirectory, QSize screenSize)
    : m_tools(std::move(tools))
    , m_logDirectory(std::move(logDirectory))
    , m_screenSize(screenSize)
{
}

XSession::~XSession()
{
    stop();
}

// Keeps the reason for lastError() and returns false, so that a method can end with "return
// fail(...)". Those that return an optional call it and then return nullopt. A later success does
// not clear the text, so it means something only right after a failure.
bool XSession::fail(const QString &reason)
{
    m_lastError = reason;
    return false;
}

// May be called again: an earlier server and its clients are ended first. The time allowed counts
// once for starting the process and once more for the display number.
bool XSession::start(int timeoutMs)
{
    stop();
    const QString log = m_logDirectory + QStringLiteral("/xvfb.log");
    m_server = ownedProcess();
    m_server->setStandardErrorFile(log);
    // With -displayfd the server picks a free display itself and writes its
    // number on the given descriptor, here its standard output, once it
    // accepts clients. Without -noreset it would reset each time its last
    // client leaves (the pointer's move below, a probe), refusing a client
    // that connects meanwhile, such as the window manager.
    const QString screen = QStringLiteral("%1x%2x24").arg(m_screenSize.width()).arg(m_screenSize.height());
    m_server->start(m_tools.xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                   QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nocursor"),
                                   QStringLiteral("-noreset")});
    if (!m_server->waitForStarted(timeoutMs))
        return fail(QStringLiteral("%1 did not start: %2").arg(m_tools.xvfb, m_server->errorString()));

    const QDeadlineTimer deadline(timeoutMs);
    QByteArray announced;
    // The number may arrive in pieces, such as "1" and then "2\n" for display 12, so only the
    // line's end shows that it is complete.
    while (!announced.contains('\n')) {
        if (m_server->state() != QProcess::Running)
            return fail(QStringLiteral("Xvfb stopped before it accepted clients, see %1").arg(log));
        if (deadline.hasExpired())
            return fail(QStringLiteral("Xvfb gave no display number within %1 ms, see %2").arg(timeoutMs).arg(log));
        // Returns on new output, on the server's end or when the time is up; the two checks at the
        // top of the loop tell the last two apart.
        m_server->waitForReadyRead(int(deadline.remainingTime()));
        announced += m_server->readAllStandardOutput();
    }
    bool isNumber = false;
    const int number = announced.trimmed().toInt(&isNumber);
    if (!isNumber)
        return fail(QStringLiteral("Xvfb announced \"%1\" as its display").arg(QString::fromLatin1(announced)));
    // Has to be set before the pointer is moved, since xdotool finds the server through the
    // DISPLAY made from it.
    m_display = QStringLiteral(":%1").arg(number);
    // The server puts the pointer in the middle of the screen, where a
    // window shown there would see it as a mouse move.
    return movePointer(QPoint(0, 0));
}

// Clients first: they would otherwise see their server go away.
void XSession::stop()
{
    for (const auto &client : m_clients)
        end(*client);
    m_clients.clear();
    if (m_server)
        end(*m_server);
    m_server.reset();
    // An empty name marks that no server is running, and launch() refuses on it.
    m_display.clear();
    // The added modes went away with the server, so a new one must be given them again.
    m_screenModes.clear();
}

// The test's own environment, turned towards this server. Qt programs are held to the X11 platform
// and the Wayland variable is removed, so that no client opens on the desktop the test is run
// from.
QProcessEnvironment XSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// Starts a program that stays in the session until stop(). Its output and errors go to one log
// named after the program, and a second launch of the same program starts that log afresh.
bool XSession::launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    if (m_display.isEmpty())
        return fail(QStringLiteral("no X server is running"));
    const QString log = m_logDirectory + QLatin1Char('/') + QFileInfo(program).baseName() + QStringLiteral(".log");
    auto client = ownedProcess();
    QProcessEnvironment clientVariables = clientEnvironment();
    // Inserted last, so the caller's variables win over the inherited ones and those set for the
    // session.
    clientVariables.insert(environment);
    client->setProcessEnvironment(clientVariables);
    client->setProcessChannelMode(QProcess::MergedChannels);
    client->setStandardOutputFile(log);
    client->start(program, arguments);
    if (!client->waitForStarted(5000))
        return fail(QStringLiteral("%1 did not start: %2").arg(program, client->errorString()));
    // Listed only once it has started; one that failed to start is dropped and never waited for.
    m_clients.push_back(std::move(client));
    return true;
}

// Waits for every client in the list, a window manager included; a session that has one running
// uses waitForEnd for the program instead. The time is shared by all the clients, not given to
// each.
bool XSession::waitForClientsToEnd(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (const auto &client : m_clients) {
        // waitForFinished also returns false for a process that had ended before the call, so the
        // state decides. At least 1 ms is passed, which still gives the later clients a look when
        // the time is used up.
        if (!client->waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)))
            && client->state() != QProcess::NotRunning)
            return fail(QStringLiteral("still running after %1 ms: %2").arg(timeoutMs).arg(clientStates()));
        // A crash or any code but 0 is a failure, and the message then tells how all the clients
        // stand.
        if (client->exitStatus() != QProcess::NormalExit || client->exitCode() != 0)
            return fail(clientStates());
    }
    return true;
}

QString XSession::clientStates() const
{
    QStringList states;
    for (const auto &client : m_clients) {
        const QString name = QFileInfo(client->program()).baseName();
        if (client->state() == QProcess::Running)
            states << QStringLiteral("%1 is running").arg(name);
        else
            states << QStringLiteral("%1 ended with exit code %2").arg(name).arg(client->exitCode());
    }
    return states.join(QStringLiteral(", ")) + QStringLiteral("; logs in ") + m_logDirectory;
}

// Runs a tool to its end, unlike launch(), and fills output only on success. The tool is not added
// to the clients, so stop() and the waits know nothing of it.
bool XSession::run(const QString &program, const QStringList &arguments, int timeoutMs, QString *output)
{
    auto process = ownedProcess();
    process->setProcessEnvironment(clientEnvironment());
    process->start(program, arguments);
    const QString command = QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (!process->waitForStarted(5000))
        return fail(QStringLiteral("'%1' did not start: %2").arg(command, process->errorString()));
    if (!process->waitForFinished(timeoutMs)) {
        end(*process);
        return fail(QStringLiteral("'%1' took longer than %2 ms (%3)").arg(command).arg(timeoutMs).arg(clientStates()));
    }
    // The message is more than text for the reader: runClient and visibleWindows search it for the
    // tool's own words. A tool that says nothing leaves it ending in "exit code 1: ", and
    // visibleWindows depends on that ending.
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        return fail(QStringLiteral("'%1' failed with exit code %2: %3")
                        .arg(command)
                        .arg(process->exitCode())
                        .arg(QString::fromLocal8Bit(process->readAllStandardError()).trimmed()));
    }
    if (output)
        *output = QString::fromLocal8Bit(process->readAllStandardOutput());
    return true;
}

// Under heavy load an X client run now and then cannot open a display that
// the runs before and after it reach; it is then made again.
bool XSession::runClient(const QString &program, const QStringList &arguments, int timeoutMs, QString *output)
{
    constexpr int attempts = 10;
    for (int attempt = 1;; ++attempt) {
        if (run(program, arguments, timeoutMs, output))
            return true;
        // The two wordings in which the tools report a display they cannot open, found in the
        // error output that run() put into the message.
        const bool noDisplay = m_lastError.contains(QLatin1String("Can't open display"))
                               || m_lastError.contains(QLatin1String("unable to open display"));
        // Any other failure is returned at once, since a repeat could do a click or a key twice. A
        // run without a display has sent nothing, so it can be made again, up to 10 runs in all.
        if (!noDisplay || attempt == attempts)
            return false;
        QThread::msleep(50);
    }
}

bool XSession::xdotool(const QStringList &arguments, int timeoutMs, QString *output)
{
    return runClient(m_tools.xdotool, arguments, timeoutMs, output);
}

// Reads a property made of 32-bit numbers. A window without the property is a failure here,
// whereas windowAtoms gives an empty list for it.
std::optional<std::vector<quint32>> XSession::windowNumbers(const QString &xprop, const QString &windowId,
                                                            const QString &property)
{
    // -len: xprop reads at most 250,000 bytes of a property unless told.
    QString shown;
    // The format makes xprop print all the values as unsigned decimals after the name, such as
    // "_NET_FRAME_EXTENTS=1, 1, 20, 5", which becomes 1, 1, 20, 5.
    if (!runClient(xprop, {QStringLiteral("-len"), QStringLiteral("100000000"), QStringLiteral("-id"), windowId,
                           QStringLiteral("-notype"), QStringLiteral("-f"), property, QStringLiteral("32c"),
                           QStringLiteral("=$0+\n"), property},
                   5000, &shown))
        return std::nullopt;
    // "NAME=1, 2, 3"; "NAME:  not found." when the window has none.
    const QString prefix = property + QLatin1Char('=');
    shown = shown.trimmed();
    if (!shown.startsWith(prefix)) {
        fail(QStringLiteral("xprop: %1").arg(shown));
        return std::nullopt;
    }
    std::vector<quint32> numbers;
    for (const QString &field : shown.mid(prefix.size()).split(QLatin1Char(','))) {
        bool read = false;
        numbers.push_back(field.trimmed().toUInt(&read));
        // One unreadable field rejects the whole list, as a shorter one would shift the meaning of
        // the numbers after it. An empty value ends here too.
        if (!read) {
            fail(QStringLiteral("xprop gave '%1' in %2").arg(field, property));
            return std::nullopt;
        }
    }
    return numbers;
}

std::optional<QStringList> XSession::windowAtoms(const QString &xprop, const QString &windowId,
                                                const QString &property)
{
    // "NAME = ATOM_1, ATOM_2", "NAME = " when empty, "NAME:  not found."
    QString shown;
    if (!runClient(xprop, {QStringLiteral("-id"), windowId, QStringLiteral("-notype"), property}, 5000, &shown))
        return std::nullopt;
    shown = shown.trimmed();
    // No such property is an answer, not an error: a window in no special state may have none.
    if (shown.startsWith(property + QLatin1Char(':')))
        return QStringList();
    // Without a blank at the end, because the trimming above turns an empty "NAME = " into "NAME
    // =".
    const QString prefix = property + QStringLiteral(" =");
    if (!shown.startsWith(prefix)) {
        fail(QStringLiteral("xprop: %1").arg(shown));
        return std::nullopt;
    }
    QStringList atoms = shown.mid(prefix.size()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

// The client area in screen coordinates, without the frame drawn around it; windowFrame adds that.
std::optional<QRect> XSession::clientGeometry(const QString &xwininfo, const QString &windowId)
{
    QString shown;
    if (!runClient(xwininfo, {QStringLiteral("-id"), windowId}, 5000, &shown))
        return std::nullopt;
    const auto value = [&shown](const char *label) {
        // Bound to a whole line, so that a label is not found inside a longer one, and with an
        // optional minus for a window that reaches over the left or upper edge.
        const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(label)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(shown);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = value("Absolute upper-left X"), y = value("Absolute upper-left Y");
    const auto width = value("Width"), height = value("Height");
    // All four numbers or nothing: a changed output shows in the message instead of as a rectangle
    // with zeros.
    if (!x || !y || !width || !height) {
        fail(QStringLiteral("unexpected xwininfo output: %1").arg(shown));
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

// Launches the window manager as a client and waits until it is in charge. Windows opened before
// that might not get their frame in time.
bool XSession::startWindowManager(const QString &program, const QString &xprop, int timeoutMs)
{
    if (!launch(program))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QString shown;
        if (!runClient(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000, &shown))
            return false;
        // A window manager that follows the EWMH sets this property on the root window once it
        // manages the screen. Until then xprop succeeds but prints no window id, and the loop asks
        // again every 20 ms.
        if (shown.contains(QLatin1String("window id")))
            return true;
        if (deadline.hasExpired())
            return fail(QStringLiteral("%1 did not manage the screen within %2 ms: %3 (%4)")
                            .arg(program)
                            .arg(timeoutMs)
                            .arg(shown.trimmed(), clientStates()));
        QThread::msleep(20);
    }
}

// The server's only output is named "screen"; a size is added to it as a
// mode of its own the first time it is asked for.
bool XSession::setScreenSize(const QString &xrandr, QSize size)
{
    const QString width = QString::number(size.width()), height = QString::number(size.height());
    const QString mode = width + QLatin1Char('x') + height;
    // The size the server was started with needs no added mode, and m_screenSize keeps that size
    // whatever is set later. Others are added once, as the server refuses a second mode of the
    // same name.
    if (size != m_screenSize && !m_screenModes.contains(mode)) {
        const auto plus = [](const QString &length, int more) { return QString::number(length.toInt() + more); };
        // A mode line: name, clock, then the visible size, start and end of the sync pulse and
        // total, first across and then down. For 800 x 600 that is 60, 800 808 816 832, 600 601
        // 602 608. The virtual screen has no monitor to suit, so the numbers only have to rise.
        if (!runClient(xrandr,
                       {QStringLiteral("--newmode"), mode, QStringLiteral("60"), width, plus(width, 8), plus(width, 16),
                        plus(width, 32), height, plus(height, 1), plus(height, 2), plus(height, 8)},
                       5000, nullptr)
            || !runClient(xrandr, {QStringLiteral("--addmode"), QStringLiteral("screen"), mode}, 5000, nullptr))
            return false;
        // Noted only when both steps worked.
        m_screenModes << mode;
    }
    return runClient(xrandr, {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), mode},
                     5000, nullptr);
}

// Waits for the clients launched under exactly this program string and leaves the others alone.
// How they ended is not looked at, and with no such client it succeeds at once.
bool XSession::waitForEnd(const QString &program, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (const auto &client : m_clients) {
        if (client->program() != program || client->state() == QProcess::NotRunning)
            continue;
        if (!client->waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1))))
            return fail(QStringLiteral("%1 did not end within %2 ms").arg(program).arg(timeoutMs));
    }
    return true;
}

// A search fails with an X error when it meets a window that is being
// destroyed, as when a dialog closes while another window opens: it is then
// made again. A search that finds nothing ends with code 1 and says nothing;
// one that waits (--sync) ends when its window shows.
std::optional<QStringList> XSession::visibleWindows(const QString &criterion, const QString &pattern)
{
    constexpr int attempts = 20;
    for (int attempt = 1;; ++attempt) {
        QString found;
        // One window id a line.
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), criterion, pattern}, 5000, &found))
            return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Code 1 with an empty error text is the search that found nothing, and gives an empty
        // list. A time-out or any other message gives nullopt, so callers can tell "no window"
        // from "could not look".
        if (!m_lastError.contains(QLatin1String("X Error")))
            return m_lastError.endsWith(QLatin1String("exit code 1: ")) ? std::optional(QStringList()) : std::nullopt;
        if (attempt == attempts)
            return std::nullopt;
        QThread::msleep(20);
    }
}

std::optional<QStringList> XSession::windowsNamed(const QString &namePattern)
{
    return visibleWindows(QStringLiteral("--name"), namePattern);
}

std::optional<QStringList> XSession::windowsOfClass(const QString &classPattern)
{
    return visibleWindows(QStringLiteral("--class"), classPattern);
}

// Lets xdotool do the waiting and returns the first id when several windows match. A search still
// waiting at the deadline is ended by run() and gives nullopt.
std::optional<QString> XSession::waitForWindow(const QString &namePattern, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QString found;
        // Each repeated search gets only what is left of the caller's time, and at least 1 ms.
        const int left = int(std::max<qint64>(deadline.remainingTime(), 1));
        if (xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), namePattern},
                    left, &found))
            return found.section(QLatin1Char('\n'), 0, 0).trimmed();
        // Only the X error of a vanishing window is worth another search; after anything else, the
        // time-out included, the reason stays in lastError().
        if (!m_lastError.contains(QLatin1String("X Error")) || deadline.hasExpired())
            return std::nullopt;
    }
}

// The whole way from no server to a window on the screen, for tests that need no window manager.
// Each step depends on the one before, and the first that fails leaves its reason in lastError().
std::optional<XSession::Window> XSession::startShowing(const QString &program, const QString &namePattern,
                                                      const QProcessEnvironment &environment)
{
    if (!start(serverStartMs) || !launch(program, {}, environment))
        return std::nullopt;
    const std::optional<QString> id = waitForWindow(namePattern, windowShownMs);
    if (!id)
        return std::nullopt;
    const std::optional<QRect> geometry = windowGeometry(*id);
    if (!geometry)
        return std::nullopt;
    return Window{*id, *geometry};
}

std::optional<QRect> XSession::windowGeometry(const QString &windowId)
{
    QString shell;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}, 5000, &shell))
        return std::nullopt;
    // One NAME=value line for each of WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
    const auto value = [&shell](const char *name) {
        // Bound to the whole line, so that each name matches its own line only: "WIDTH=776" gives
        // 776.
        const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(shell);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = value("X"), y = value("Y"), width = value("WIDTH"), height = value("HEIGHT");
    if (!x || !y || !width || !height) {
        fail(QStringLiteral("unexpected window geometry: %1").arg(shell));
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

// There is no window manager to activate a window: the focus is set directly.
bool XSession::focusWindow(const QString &windowId)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
}

// The client area widened by the frame the window manager reports; nullopt while either cannot be
// read, as before the window has its frame.
std::optional<QRect> XSession::windowFrame(const QString &xwininfo, const QString &xprop, const QString &windowId)
{
    const std::optional<QRect> window = clientGeometry(xwininfo, windowId);
    const std::optional<std::vector<quint32>> extents =
        windowNumbers(xprop, windowId, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (!window || !extents || extents->size() != 4)
        return std::nullopt;
    // The extents come as left, right, top, bottom, and adjusted() wants left, top, right, bottom.
    // A client area at 131,110 of 700 x 480 with extents 1, 1, 20, 5 has the frame 130,90 of 702 x
    // 505.
    return window->adjusted(-int((*extents)[0]), -int((*extents)[2]), int((*extents)[1]), int((*extents)[3]));
}

QRect XSession::settledFrame(const QString &xwininfo, const QString &xprop, const QString &windowId, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<QRect> last;
    int same = 0;
    // Five repeats mean six equal readings in a row, 100 ms apart: the frame has then stood still
    // for about half a second.
    while (!deadline.hasExpired() && same < 5) {
        const std::optional<QRect> now = windowFrame(xwininfo, xprop, windowId);
        // Any change starts the count again, and so does a failed reading, so that two failures
        // are not taken for a frame at rest.
        same = now && now == last ? same + 1 : 0;
        last = now;
        QTest::qWait(100);
    }
    // When the time runs out this is the last reading, settled or not, and a null rectangle if
    // that reading failed.
    return last.value_or(QRect());
}

// Moves first and then sizes the window; if the move fails, the size is left alone.
bool XSession::placeWindow(const QString &windowId, const QRect &place)
{
    return xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), windowId, QString::number(place.x()),
                    QString::number(place.y())})
           && xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), windowId, QString::number(place.width()),
                       QString::number(place.height())});
}

std::optional<qint64> XSession::windowProcess(const QString &windowId)
{
    QString shown;
    if (!xdotool({QStringLiteral("getwindowpid"), windowId}, 5000, &shown))
        return std::nullopt;
    bool read = false;
    const qint64 process = shown.trimmed().toLongLong(&read);
    if (!read) {
        fail(QStringLiteral("xdotool gave '%1' as the process of window %2").arg(shown.trimmed(), windowId));
        return std::nullopt;
    }
    return process;
}

// Takes the whole screen, not one window, and leaves the picture at savePath for whoever looks
// into a failed test. A null image means failure.
QImage XSession::screenshot(const QString &savePath)
{
    // The png24: prefix has full colours written whatever the screen shows; otherwise a screen of
    // few colours could be saved with a palette.
    if (!run(m_tools.import, {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png24:") + savePath},
             10000, nullptr))
        return {};
    QImage shot(savePath);
    if (shot.isNull())
        fail(QStringLiteral("cannot read the screenshot %1").arg(savePath));
    // One pixel format for all, so that two shots can be compared and their pixels read alike. A
    // null image stays null.
    return shot.convertToFormat(QImage::Format_RGB32);
}

// Takes at least two screenshots, as the first has nothing to equal. Each overwrites savePath, so
// the file shows the last look. When the time runs out the last shot is returned even if it was
// never ready, and callers must test it themselves.
QImage XSession::waitForScreen(const QString &savePath, const std::function<bool(const QImage &)> &ready,
                               int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QImage previous;
    for (;;) {
        QImage shot = screenshot(savePath);
        // Ready, and the same on the next look: nothing is still being drawn.
        if (shot.isNull() || (shot == previous && ready(shot)) || deadline.hasExpired())
            return shot;
        previous = std::move(shot);
    }
}

bool XSession::movePointer(QPoint screenPoint)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
                    QString::number(screenPoint.y())});
}

bool XSession::click(QPoint screenPoint)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
                    QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// Presses the first button at the first point, passes through the others and releases at the last.
// The path must hold at least one point; a single one makes a plain press and release.
bool XSession::drag(const QList<QPoint> &path)
{
    QStringList arguments;
    const auto moveTo = [&arguments](QPoint at) {
        // The pause gives the program time to see each point as a move of its own, not just the
        // last one.
        arguments << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(at.x())
                  << QString::number(at.y()) << QStringLiteral("sleep") << QStringLiteral("0.05");
    };
    moveTo(path.front());
    arguments << QStringLiteral("mousedown") << QStringLiteral("1");
    for (qsizetype i = 1; i < path.size(); ++i)
        moveTo(path[i]);
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    // One command does the whole drag, so its time grows with the path: 10 points pause for 0.5 s
    // and are allowed 6 s.
    return xdotool(arguments, 5000 + 100 * int(path.size()));
}

// Buttons 4 and 5 are the wheel's two ways.
bool XSession::turnWheel(QPoint screenPoint, int notches)
{
    // The sign gives the way and the size the number of clicks: 3 is three clicks of button 4, -3
    // three of button 5, 50 ms apart.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
                    QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                    QString::number(std::abs(notches)), QStringLiteral("--delay"), QStringLiteral("50"),
                    notches > 0 ? QStringLiteral("4") : QStringLiteral("5")});
}

bool XSession::typeText(const QString &text)
{
    // The "--" ends the options, so that a text starting with a dash is typed and not read as one.
    const QStringList arguments{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                QStringLiteral("--"), text};
    // At 20 ms a character, 100 characters take about 2 s and are allowed 10 s, so a long path
    // does not run into the time-out.
    return xdotool(arguments, 5000 + 50 * int(text.size()));
}

// Presses the keys one after the other in the window that has the focus. Each entry is one key or
// chord by its X name, such as "ctrl+equal", so the caller sets the focus first.
bool XSession::pressKeys(const QStringList &keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"),
                               QStringLiteral("--")}
                   + keys);
}

}
