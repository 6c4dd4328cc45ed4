// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QProcess;

namespace e2e {

// A private X server (Xvfb) with the programs shown on it, driven through
// xdotool and photographed with ImageMagick's import, as a user at that
// screen would see and use them. Every process it starts ends with it, and
// also when the test process dies. The commands return false and leave the
// reason in lastError() when they fail.
class XSession
{
public:
    struct Tools
    {
        QString xvfb;
        QString xdotool;
        QString import;
    };

    // Logs of the server and of each program go to logDirectory.
    XSession(Tools tools, QString logDirectory, QSize screenSize = QSize(1024, 768));
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    QSize screenSize() const { return m_screenSize; }
    // How long the server may take to accept clients, and a program to show
    // its first window.
    static constexpr int serverStartMs = 10000;
    static constexpr int windowShownMs = 20000;

    // Whether CMake found the tool when the build was configured.
    static bool found(const QString &tool)
    {
        return !tool.isEmpty() && !tool.endsWith(QLatin1String("-NOTFOUND"));
    }

    bool start(int timeoutMs);
    void stop();
    QString display() const { return m_display; }
    QString lastError() const { return m_lastError; }

    // Starts a Qt program on this server's screen, with the variables of
    // environment set over the test's own.
    bool launch(const QString &program, const QStringList &arguments = {},
                const QProcessEnvironment &environment = {});
    // Waits for the programs launched to end by themselves; false, with the
    // reason, when one is still running or did not end with exit code 0.
    bool waitForClientsToEnd(int timeoutMs);

    // The first visible window whose name matches the regular expression.
    std::optional<QString> waitForWindow(const QString &namePattern, int timeoutMs);
    std::optional<QRect> windowGeometry(const QString &windowId);
    // The visible windows whose name, or X11 class (WM_CLASS's second part),
    // matches the regular expression.
    std::optional<QStringList> windowsNamed(const QString &namePattern);
    std::optional<QStringList> windowsOfClass(const QString &classPattern);
    bool focusWindow(const QString &windowId);
    // The window's frame as the window manager drew it: its client area, read
    // with xwininfo, grown by its _NET_FRAME_EXTENTS, read with xprop.
    std::optional<QRect> windowFrame(const QString &xwininfo, const QString &xprop, const QString &windowId);
    // The frame once it has stayed the same for half a second, or the last
    // one seen within timeoutMs.
    QRect settledFrame(const QString &xwininfo, const QString &xprop, const QString &windowId, int timeoutMs);
    // Asks for the window at this place and size, as a user's drag of its
    // frame would have the window manager do.
    bool placeWindow(const QString &windowId, const QRect &place);
    // The process that shows the window, as the window names it (_NET_WM_PID).
    std::optional<qint64> windowProcess(const QString &windowId);
    // A property of the window as the 32-bit numbers it holds, read as the
    // window manager reads it, with xprop at that path.
    std::optional<std::vector<quint32>> windowNumbers(const QString &xprop, const QString &windowId,
                                                      const QString &property);
    // A property of the window as the names of the atoms it lists, none when
    // the window has no such property.
    std::optional<QStringList> windowAtoms(const QString &xprop, const QString &windowId, const QString &property);
    // The window's own area on the screen, without a window manager's frame,
    // read with xwininfo at that path: under a window manager xdotool adds
    // the frame's top-left margins to the place it gives.
    std::optional<QRect> clientGeometry(const QString &xwininfo, const QString &windowId);

    // Starts a window manager and waits until it names itself on the root
    // window, as window managers do once they manage the screen.
    bool startWindowManager(const QString &program, const QString &xprop, int timeoutMs);
    // Changes the screen's size with xrandr, as a projector plugged in does.
    // Xvfb's screen can shrink and grow back, never beyond its size at start.
    bool setScreenSize(const QString &xrandr, QSize size);
    // Waits for the programs started from that path to end.
    bool waitForEnd(const QString &program, int timeoutMs);

    struct Window
    {
        QString id;
        QRect geometry;
    };
    // Starts the server, then the program, and waits for its first window
    // whose name matches the regular expression.
    std::optional<Window> startShowing(const QString &program, const QString &namePattern,
                                       const QProcessEnvironment &environment = {});

    // The whole screen, also saved as a PNG file at savePath.
    QImage screenshot(const QString &savePath);
    // Screenshots until ready accepts one and the next one is the same, or
    // the time is up; the last one taken either way, so that the checks can
    // tell what was wrong.
    QImage waitForScreen(const QString &savePath, const std::function<bool(const QImage &)> &ready, int timeoutMs);

    // The pointer starts in the top-left corner, outside any window.
    bool movePointer(QPoint screenPoint);
    bool click(QPoint screenPoint);
    bool clickCentre(const QRect &screenRect) { return click(screenRect.center()); }
    // The left button pressed on the path's first point, moved through the
    // others a little apart in time, as a hand drags, released on the last.
    bool drag(const QList<QPoint> &path);
    // Notches of the wheel over the point, away from the user when positive.
    bool turnWheel(QPoint screenPoint, int notches);
    // Typed into the window that has the keyboard focus.
    bool typeText(const QString &text);
    // Key names as xdotool knows them, e.g. "Up", "ctrl+a", "Return".
    bool pressKeys(const QStringList &keys);

private:
    bool xdotool(const QStringList &arguments, int timeoutMs = 5000, QString *output = nullptr);
    bool runClient(const QString &program, const QStringList &arguments, int timeoutMs, QString *output);
    std::optional<QStringList> visibleWindows(const QString &criterion, const QString &pattern);
    bool run(const QString &program, const QStringList &arguments, int timeoutMs, QString *output);
    QProcessEnvironment clientEnvironment() const;
    QString clientStates() const;
    bool fail(const QString &reason);

    Tools m_tools;
    QString m_logDirectory;
    QSize m_screenSize;
    std::unique_ptr<QProcess> m_server;
    std::vector<std::unique_ptr<QProcess>> m_clients;
    QString m_display;
    QString m_lastError;
    QStringList m_screenModes;
};

}
