// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstpaint.h"

#include <xcb/damage.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(30);

// The result points into the strings themselves, so they must stay alive and unchanged until
// posix_spawn has returned. The closing null marks the end of the list, which carries no count.
std::vector<char *> argumentVector(std::vector<std::string> &strings)
{
    std::vector<char *> vector;
    for (std::string &string : strings)
        vector.push_back(string.data());
    vector.push_back(nullptr);
    return vector;
}

// The first string is taken as a path, with no search through PATH. The caller owns the returned
// process and must wait for it.
pid_t spawnQuietly(std::vector<std::string> command, std::vector<std::string> environment)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> arguments = argumentVector(command);
    std::vector<char *> variables = argumentVector(environment);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(failed));
    return pid;
}

// The caller's environment, with the display and the platform replaced.
std::vector<std::string> environmentFor(const std::string &display)
{
    std::vector<std::string> environment;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        // Comparing the whole name up to the equals sign keeps entries such as DISPLAYS=1.
        // Dropping the old entries leaves no duplicate of the two names appended below.
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
            environment.push_back(entry);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is six characters long, and strtol skips the blanks after it and stops at the
        // unit: "VmRSS:   51200 kB" gives 51200.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    throw std::runtime_error("no resident size for process " + std::to_string(pid));
}

// The kernel's count of the time each thread ran, in nanoseconds.
double processorSeconds(pid_t pid)
{
    long long nanoseconds = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedule(task.path() / "schedstat");
        // The first field is the time on the processor. A thread whose file can no longer be read
        // adds zero, and threads gone before the listing are not in the sum.
        long long ran = 0;
        schedule >> ran;
        nanoseconds += ran;
    }
    return double(nanoseconds) / 1e9;
}

// Blocks until the process has ended, which also reaps it, so the next start does not share the
// machine with the last one.
void endProcess(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}

PrivateXServer::PrivateXServer(const std::string &xvfb)
{
    int displayPipe[2];
    if (pipe(displayPipe) != 0)
        throw std::runtime_error("no pipe for the X server's display");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps the write end, under the same number that -displayfd names, and drops its
    // copy of the read end.
    posix_spawn_file_actions_addclose(&actions, displayPipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> command = {xvfb, "-displayfd", std::to_string(displayPipe[1]),
                                        "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
    std::vector<char *> arguments = argumentVector(command);
    const int failed = posix_spawn(&m_server, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, a server that died without writing would leave the read below waiting
    // forever instead of meeting end of file.
    close(displayPipe[1]);
    if (failed != 0) {
        close(displayPipe[0]);
        throw std::runtime_error("cannot start " + xvfb + ": " + std::strerror(failed));
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char digit;
    while (read(displayPipe[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(displayPipe[0]);
    if (number.empty()) {
        // The destructor does not run for an object whose constructor throws, so the server is
        // ended here.
        endProcess(m_server);
        throw std::runtime_error("the X server gave no display");
    }
    m_display = ":" + number;
}

PrivateXServer::~PrivateXServer()
{
    endProcess(m_server);
}

FirstPaintWatcher::FirstPaintWatcher(const std::string &display)
    : m_display(display)
    , m_connection(xcb_connect(display.c_str(), nullptr))
{
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to the X server at " + display);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The extension answers a client only once it has said which version
    // it speaks.
    free(xcb_damage_query_version_reply(m_connection,
        xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Reports the creation and mapping of the root's direct children, the top-level windows;
    // windows nested deeper are not reported.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

FirstPaintWatcher::~FirstPaintWatcher()
{
    xcb_disconnect(m_connection);
}

// This level reports when the damage turns from empty to non-empty. The damage is not emptied
// here, so a window reports its first drawing and then stays quiet.
void FirstPaintWatcher::watchNewWindow(xcb_window_t window)
{
    // A window gone before this request arrives answers with an error
    // event, which measure() passes over.
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(m_connection);
}

FirstPaint FirstPaintWatcher::measure(const std::vector<std::string> &command)
{
    // Only the windows of this start count: a drawing reported late from
    // the previous program's must not end this measurement.
    std::set<xcb_window_t> windows;
    double exposeSeconds = 0;
    // Taken before spawning, so the cost of creating the process counts.
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawnQuietly(command, environmentFor(m_display));
    pollfd connection = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (Clock::now() - start < patience) {
        // The queue is drained before poll() below, because xcb may already have read events from
        // the socket, and poll() would not see those.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            // The top bit only marks events sent by another client, so it is masked off before the
            // comparison.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                windows.insert(created->window);
                watchNewWindow(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (exposeSeconds == 0 && windows.count(mapped->window) != 0)
                    exposeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (windows.count(damaged->drawable) != 0) {
                    // The clock is read before /proc, so that reading is not timed, and /proc is
                    // read before the process is ended, while its figures exist. A drawing seen
                    // with no mapping before it stands for the expose too.
                    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    const FirstPaint paint{exposeSeconds == 0 ? seconds : exposeSeconds, seconds,
                                           processorSeconds(pid), residentKiB(pid)};
                    endProcess(pid);
                    return paint;
                }
            }
        }
        if (xcb_connection_has_error(m_connection)) {
            endProcess(pid);
            throw std::runtime_error("the connection to the X server broke");
        }
        // WNOHANG returns 0 while the program runs. Getting the pid back means it has been reaped,
        // so endProcess() is not called: the number may already belong to another process.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            throw std::runtime_error(command[0] + " ended before it showed a window");
        // Wakes early on an event and otherwise after 100 ms, so an exit or the time limit is
        // noticed on a silent connection.
        poll(&connection, 1, 100);
    }
    endProcess(pid);
    throw std::runtime_error(command[0] + " showed no window in time");
}
