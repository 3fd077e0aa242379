#pragma once
// A private X display for end-to-end tests: Xvfb (24-bit, picks a free display itself) with openbox managing its
// windows, and the X tools that drive it from outside any client: xdotool for input and window search, xwininfo
// and xprop for geometry and properties, ImageMagick's import to read the screen back.
//
// Everything started here is ended by its PID when the session goes away, also when a test fails half-way.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

struct xcb_connection_t;

namespace e2e {

// How long a test waits for what the program, the X server and the window manager do: generous, since the machine
// may be busy. Every wait ends as soon as its condition holds, so only a failing test waits this long.
inline constexpr int kPatienceMs = 20000;

// A point as "(x, y)", for failure messages.
QString pointText(QPoint p);

// A started process that is terminated (then killed) by its PID when this object goes away.
class OwnedProcess {
public:
    OwnedProcess() = default;
    ~OwnedProcess();
    OwnedProcess(const OwnedProcess&) = delete;
    OwnedProcess& operator=(const OwnedProcess&) = delete;

    // Starts program; false (with error() telling why) when it could not be started.
    bool start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& workingDirectory = {});
    // Ends the process: SIGTERM, then SIGKILL after graceMs. Safe to call more than once.
    void stop(int graceMs = 2000);

    QProcess* process() { return process_.get(); }
    qint64 pid() const { return pid_; }
    bool running() const;
    QString error() const { return error_; }
    // Everything the process wrote so far (stdout and stderr merged).
    QString output();
    // What a failure tells of the process: whether it runs or how it ended, and the end of what it wrote.
    QString report();

private:
    std::unique_ptr<QProcess> process_;
    qint64 pid_ = 0;
    QString error_;
    QByteArray output_;
    bool stopped_ = false;
};

// What xwininfo and _NET_FRAME_EXTENTS tell about a top-level window.
struct WindowGeometry {
    QRect client;      // client area in root coordinates (xwininfo's "Absolute upper-left" and size)
    int frameLeft = 0; // _NET_FRAME_EXTENTS, 0 when the window manager set none
    int frameRight = 0;
    int frameTop = 0;
    int frameBottom = 0;
    bool viewable = false;

    // Outer bounds, frame and title bar included.
    QRect outer() const
    {
        return QRect(client.x() - frameLeft, client.y() - frameTop, client.width() + frameLeft + frameRight,
                     client.height() + frameTop + frameBottom);
    }
    QString toString() const;
};

struct CommandResult {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
    bool ok() const { return finished && exitCode == 0; }
};

// What a screen check made of one screenshot.
struct ScreenVerdict {
    enum State { Matched, NotYet, Failed } state = NotYet;
    QString why; // for NotYet and Failed

    static ScreenVerdict matched() { return {Matched, {}}; }
    static ScreenVerdict notYet(const QString& why) { return {NotYet, why}; }
    static ScreenVerdict failed(const QString& why) { return {Failed, why}; }
    bool ok() const { return state == Matched; }
};

class XSession {
public:
    enum class Listening {
        LocalSocket,       // as a desktop's X server does
        LocalSocketAndTcp, // also on TCP port 6000 + the display's number, as a server reached through ssh -X is
    };
    // Starts Xvfb at the given size and depth 24, then openbox, and waits until openbox manages the screen; a
    // session that does not come up is started afresh, up to three times. Returns null and fills *error (why the
    // last try failed) when none came up.
    static std::unique_ptr<XSession> start(QSize screenSize = QSize(1024, 768), QString* error = nullptr,
                                           Listening listening = Listening::LocalSocket);
    // Starts Xvfb alone, as a desktop before its window manager: none runs until startWindowManager().
    static std::unique_ptr<XSession> startWithoutWindowManager(QSize screenSize = QSize(1024, 768),
                                                               QString* error = nullptr);
    // Starts openbox on a session that has no window manager, and waits until it manages the screen and newly mapped
    // windows. false and *error when it did not.
    bool startWindowManager(QString* error = nullptr);
    ~XSession();

private:
    // One try of start().
    static std::unique_ptr<XSession> startOnce(QSize screenSize, QString* error, Listening listening);

public:
    QString display() const { return display_; }
    // The screen's size: as started, or as resizeScreen() last made it.
    QSize screenSize() const { return screenSize_; }
    // The environment a client of this display needs: the system environment with DISPLAY set.
    QProcessEnvironment environment() const;

    // Gives the screen another size, as a monitor switched to another resolution does: a RandR mode of that size on
    // Xvfb's one output, shown by its one CRTC, and the root window resized to match; returns once another client
    // (xrandr) sees the new size. Xvfb cannot grow past the size it started with. false, and *error, when refused.
    //
    // xrandr's --newmode cannot do this on Xvfb: the server takes a mode back when the client that made it
    // disconnects (and the screen returns to its old size). The session therefore makes the mode through a
    // connection of its own, held until the session ends.
    bool resizeScreen(QSize size, QString* error = nullptr);

    // Runs an X tool against this display and waits for it.
    CommandResult run(const QString& program, const QStringList& arguments, int timeoutMs = 15000) const;

    // Starts a compositing manager (xcompmgr) on the display into compositor, and waits until it has made the
    // window that owns the screen's _NET_WM_CM_S0 selection; false and *why where it did not.
    bool startCompositor(OwnedProcess& compositor, QString* why) const;

    // Visible top-level windows whose name matches the (anchored by the caller) regular expression.
    QList<qulonglong> findWindows(const QString& namePattern) const;
    // Visible windows that belong to a process (_NET_WM_PID).
    QList<qulonglong> findWindowsOfPid(qint64 pid) const;
    // Waits until exactly one visible window matches; 0 when none did before the deadline.
    qulonglong waitForWindow(const QString& namePattern, int timeoutMs = kPatienceMs) const;

    // Geometry from xwininfo plus _NET_FRAME_EXTENTS; nullopt-like: client empty when the window is gone.
    WindowGeometry geometry(qulonglong window) const;
    // _NET_WM_NAME (UTF-8) of a window, empty when it has none.
    QString windowName(qulonglong window) const;

    // Input. Every click moves the pointer first; a double-click is two clicks 80 ms apart.
    bool mouseMove(QPoint p) const;
    bool click(QPoint p, int button = 1) const;
    bool doubleClick(QPoint p, int button = 1) const;
    bool key(const QString& keySequence) const; // xdotool key syntax, e.g. "Return"
    // Drags with the left button as a hand does, in one xdotool call: press at from, a pause, moves in steps to to,
    // release there (openbox starts a title-bar move only once the pointer moves after a press).
    bool drag(QPoint from, QPoint to, int steps = 10) const;

    // Window-manager state: the active window (0 when none), the managed windows from bottom to top, and the atoms
    // of a window's _NET_WM_STATE (e.g. "_NET_WM_STATE_ABOVE").
    qulonglong activeWindow() const;
    QList<qulonglong> stackingOrder() const;
    QStringList netWmState(qulonglong window) const;
    // The workspace a window is on (_NET_WM_DESKTOP; 0xFFFFFFFF for all of them), or -1 when it has none; and the
    // workspace shown made another one.
    qint64 desktopOf(qulonglong window) const;
    bool showDesktop(int desktop) const;
    // Override-redirect top-level windows shown on the screen (popup menus, tooltips): the window manager leaves
    // them alone and they carry no name to find them by, so they are told by their state. Each with its geometry.
    QList<std::pair<qulonglong, QRect>> popupWindows() const;

    // The whole screen as a Format_RGB32 image (null when import failed).
    QImage grabScreen() const;
    // Grabs the screen until check returns an empty string or the deadline passes; returns the last non-empty
    // answer (empty on success). check gets each screenshot.
    QString waitForScreen(const std::function<QString(const QImage&)>& check, int timeoutMs = kPatienceMs) const;
    // The same, for checks that can also tell that the screen went wrong and waiting longer is pointless.
    ScreenVerdict waitForScreenVerdict(const std::function<ScreenVerdict(const QImage&)>& check,
                                       int timeoutMs = kPatienceMs) const;

private:
    XSession() = default;
    // Waits until the window manager has set the root's _NET_SUPPORTING_WM_CHECK; *lastAnswer is what xprop last
    // said of it.
    bool waitForWindowManagerCheck(QString* lastAnswer) const;
    // Waits until the window manager manages newly mapped windows.
    bool waitForWindowManagerReady(int timeoutMs);

    OwnedProcess xvfb_;
    OwnedProcess windowManager_;
    xcb_connection_t* randrConnection_ = nullptr; // holds the modes resizeScreen() made
    QString display_;
    QSize screenSize_;
};

// Polls condition every intervalMs until it holds or timeoutMs passes; true when it held.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int intervalMs = 50);

} // namespace e2e
