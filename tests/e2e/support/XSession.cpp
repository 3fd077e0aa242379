/*
 * Gives a test an X display of its own and drives it through command-line tools. A session starts
 * Xvfb, reads the display number it chose, and where asked starts openbox and waits until it
 * demonstrably manages windows. From then on queries and input go through run(), which starts a
 * tool such as xdotool, xprop or xwininfo in the session's environment; resizing the screen talks
 * to the server directly over xcb. The lasting child processes are held by OwnedProcess, which
 * ends them on destruction. Waiting for windows and pictures is done by polling with waitUntil(),
 * without an event loop.
 */
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>

#ifdef SEKAIDOKEI_E2E_HAVE_XCB_RANDR
#include <xcb/randr.h>
#include <xcb/xcb.h>
#endif

namespace e2e {

QString pointText(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// ---------------------------------------------------------------------------------------------------------------
// OwnedProcess

OwnedProcess::~OwnedProcess()
{
    stop();
}

// A process this object still holds is ended first. On failure process_ is empty again and error_
// keeps the reason, which report() shows later. output_ is not cleared, so text from an earlier
// run stays in front of the new one's.
bool OwnedProcess::start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         const QString& workingDirectory)
{
    stop();
    // stop() has just set this if there was a process; left set, a start that fails below would be
    // reported as ended by the test.
    stopped_ = false;
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(arguments);
    process_->setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process_->setWorkingDirectory(workingDirectory);
    // Should the test itself be killed (a CTest timeout), the child goes with it instead of lingering.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The modifier set above runs in the child between fork and exec, where little more than plain
    // system calls is allowed. The kernel sends the signal when the thread that started the child
    // ends, so start() belongs on a thread that lives as long as the child should.
    process_->start();
    if (!process_->waitForStarted(10000)) {
        error_ = QStringLiteral("cannot start %1: %2").arg(program, process_->errorString());
        process_.reset();
        return false;
    }
    // Kept apart because QProcess::processId() returns 0 once the process has ended.
    pid_ = process_->processId();
    return true;
}

bool OwnedProcess::running() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

// Asks first with SIGTERM, waits graceMs, then kills. Without a process it returns before touching
// stopped_, so a failed start is still reported as such and a second call changes nothing.
void OwnedProcess::stop(int graceMs)
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate(); // SIGTERM to our own child's PID, nothing else
        if (!process_->waitForFinished(graceMs)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    // Output not yet collected lives in the QProcess and would go with it in reset().
    output();
    process_.reset();
    stopped_ = true;
}

// Returns the text gathered since the object was made, not just the new part. Each call appends
// stdout before stderr, so lines of the two need not appear in the order they were written.
QString OwnedProcess::output()
{
    if (process_) {
        output_ += process_->readAllStandardOutput();
        output_ += process_->readAllStandardError();
    }
    return QString::fromUtf8(output_);
}

QString OwnedProcess::report()
{
    // The test runs no event loop: what the process wrote, and its end, reach QProcess as events handled here.
    if (process_)
        QCoreApplication::processEvents();
    QString state;
    if (!process_ && stopped_)
        state = QStringLiteral("was ended by the test");
    else if (!process_)
        state = QStringLiteral("did not start") + (error_.isEmpty() ? QString() : QStringLiteral(": ") + error_);
    else if (process_->state() != QProcess::NotRunning)
        state = QStringLiteral("runs");
    else if (process_->exitStatus() == QProcess::CrashExit)
        state = QStringLiteral("was ended by a signal (a crash, or a kill)");
    else
        state = QStringLiteral("ended with exit code %1").arg(process_->exitCode());
    // The end of a long output is where the failure is told.
    constexpr qsizetype kShown = 4000;
    const QString said = output();
    if (said.trimmed().isEmpty())
        return state + QStringLiteral(", and said nothing");
    return state + QStringLiteral(", and said:\n") +
           (said.size() > kShown ? QStringLiteral("[...]") + said.right(kShown) : said);
}

// ---------------------------------------------------------------------------------------------------------------
// WindowGeometry

QString WindowGeometry::toString() const
{
    const QRect o = outer();
    return QStringLiteral("client %1x%2+%3+%4, frame extents l%5 r%6 t%7 b%8, outer %9x%10+%11+%12, %13")
        .arg(client.width())
        .arg(client.height())
        .arg(client.x())
        .arg(client.y())
        .arg(frameLeft)
        .arg(frameRight)
        .arg(frameTop)
        .arg(frameBottom)
        .arg(o.width())
        .arg(o.height())
        .arg(o.x())
        .arg(o.y())
        .arg(viewable ? QStringLiteral("viewable") : QStringLiteral("not viewable"));
}

// ---------------------------------------------------------------------------------------------------------------
// XSession

namespace {

QString windowIdText(qulonglong window)
{
    return QString::number(window);
}

// One decimal id a line, as xdotool prints them. The empty piece after the last newline, like any
// other line that is not a number, is dropped; empty output gives an empty list.
QList<qulonglong> parseWindowList(const QByteArray& text)
{
    QList<qulonglong> windows;
    for (const QByteArray& line : text.split('\n')) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        if (ok)
            windows.append(id);
    }
    return windows;
}

// A window's area in root coordinates from xwininfo's answer: its absolute upper-left corner and its size.
QRect xwininfoRect(const QString& text)
{
    // The match is case-sensitive, so Width does not hit xwininfo's "Border width" line. The sign
    // is allowed because a window can lie left of or above the screen. A label that is missing
    // gives an empty capture and so 0.
    auto field = [&text](const char* name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

} // namespace

// The condition is tested before the deadline, so it runs at least once even with a timeout of 0,
// and a success in the last round counts. The time limit does not interrupt a condition that is
// itself slow, such as one that starts a tool.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int intervalMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(intervalMs);
    }
}

std::unique_ptr<XSession> XSession::start(QSize screenSize, QString* error, Listening listening)
{
    // Xvfb picks the lowest free display number, and with tests side by side that is often one whose server has
    // just ended: a server still shutting down can take the new one's socket away with its own, and nobody then
    // reaches the new display. Such a session is ended and another one started.
    constexpr int kTries = 3;
    for (int tried = 1;; ++tried) {
        std::unique_ptr<XSession> session = startOnce(screenSize, error, listening);
        // Success is told by the pointer alone: after a failed first try *error still holds that
        // try's reason even if the second one works.
        if (session || tried == kTries)
            return session;
    }
}

// Each stage relies on earlier ones: openbox needs the display number, and the probe needs an
// openbox that has taken the screen. A failure at any stage drops the local session, whose
// destructor ends what was started so far.
std::unique_ptr<XSession> XSession::startOnce(QSize screenSize, QString* error, Listening listening)
{
    auto fail = [error](const QString& why) -> std::unique_ptr<XSession> {
        if (error)
            *error = why;
        return nullptr;
    };

    std::unique_ptr<XSession> session(new XSession);
    session->screenSize_ = screenSize;

    // -displayfd 1: Xvfb picks a free display and writes its number to our pipe once it accepts clients.
    const QString screen = QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    const QString tcp = listening == Listening::LocalSocketAndTcp ? QStringLiteral("-listen")
                                                                  : QStringLiteral("-nolisten");
    if (!session->xvfb_.start(QStringLiteral("Xvfb"),
                              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen, tcp, QStringLiteral("tcp")},
                              QProcessEnvironment::systemEnvironment()))
        return fail(session->xvfb_.error());
    QByteArray number;
    QDeadlineTimer deadline(20000);
    // The number can arrive in pieces, and the newline marks its end: a "1" followed by a "2" and
    // a newline means display :12, not :1. The loop also ends when Xvfb dies, so a server that
    // cannot start does not cost the full 20 seconds.
    while (!number.contains('\n') && !deadline.hasExpired() && session->xvfb_.running()) {
        session->xvfb_.process()->waitForReadyRead(200);
        number += session->xvfb_.process()->readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return fail(QStringLiteral("Xvfb gave no display number: ") + session->xvfb_.output());
    // Must be set before openbox starts, since environment() takes DISPLAY from it.
    session->display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    if (!session->windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")},
                                       session->environment()))
        return fail(session->windowManager_.error());
    // openbox manages the screen once it has set the root's _NET_SUPPORTING_WM_CHECK.
    QString lastAnswer;
    if (!session->waitForWindowManagerCheck(&lastAnswer))
        return fail(QStringLiteral("openbox did not take over the screen of %1 (xprop -root said: %2); openbox %3")
                        .arg(session->display_, lastAnswer, session->windowManager_.report()));
    // The first key xdotool sends switches the server's keyboard to the XTEST device, and openbox, told that the
    // keyboard map changed, reloads its bindings. A right press that reached openbox's grab on a client while it did
    // so was seen by openbox and never handed on to the program. One key here, before anything else, makes that
    // reload happen now; the probe below is managed only after openbox has handled it.
    if (!session->key(QStringLiteral("shift")))
        return fail(QStringLiteral("xdotool could not press a key"));
    // openbox sets that property early in its start-up, and a window mapped before it has finished may never be
    // managed (it stays unmapped). Ready means: a probe window gets mapped and listed as a client.
    if (!session->waitForWindowManagerReady(30000))
        return fail(QStringLiteral("openbox did not manage a probe window: ") + session->windowManager_.output());
    return session;
}

// Gives a bare display on which nothing manages the windows; startWindowManager() can add openbox
// later. There is one try, unlike in start(), and TCP is off.
std::unique_ptr<XSession> XSession::startWithoutWindowManager(QSize screenSize, QString* error)
{
    std::unique_ptr<XSession> session(new XSession);
    session->screenSize_ = screenSize;
    const QString screen = QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    if (!session->xvfb_.start(QStringLiteral("Xvfb"),
                              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                              QProcessEnvironment::systemEnvironment())) {
        if (error)
            *error = session->xvfb_.error();
        return nullptr;
    }
    QByteArray number;
    QDeadlineTimer deadline(20000);
    while (!number.contains('\n') && !deadline.hasExpired() && session->xvfb_.running()) {
        session->xvfb_.process()->waitForReadyRead(200);
        number += session->xvfb_.process()->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        if (error)
            *error = QStringLiteral("Xvfb gave no display number: ") + session->xvfb_.output();
        return nullptr;
    }
    session->display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return session;
}

// Goes through the same two readiness waits as startOnce() but sends no key in between. It refuses
// while an openbox of this session runs, and can be called again once that one has ended.
bool XSession::startWindowManager(QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (windowManager_.running())
        return fail(QStringLiteral("a window manager runs already"));
    if (!windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, environment()))
        return fail(windowManager_.error());
    QString lastAnswer;
    if (!waitForWindowManagerCheck(&lastAnswer))
        return fail(QStringLiteral("openbox did not take over the screen of %1 (xprop -root said: %2); openbox %3")
                        .arg(display_, lastAnswer, windowManager_.report()));
    if (!waitForWindowManagerReady(30000))
        return fail(QStringLiteral("openbox did not manage a probe window: ") + windowManager_.output());
    return true;
}

// lastAnswer must not be null; it is overwritten in each round, so after a timeout it holds the
// final answer for the message.
bool XSession::waitForWindowManagerCheck(QString* lastAnswer) const
{
    return waitUntil(
        [&] {
            const CommandResult r =
                run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            *lastAnswer = QString::fromLocal8Bit(r.out + r.err).trimmed();
            // xprop also exits with 0 when the property is not set and then prints "not found", so
            // the text has to be checked as well.
            return r.ok() && r.out.contains("window id");
        },
        kPatienceMs, 100);
}

// Starts a small xlogo window and waits until it is both visible and in openbox's client list. On
// success the probe is ended and its window must be gone before this returns true, or a test's
// first look at the windows could still find it.
bool XSession::waitForWindowManagerReady(int timeoutMs)
{
    const QString title = QStringLiteral("sekaidokei-wm-probe");
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A new process each round, ended by its destructor if a return comes early. A round gets
        // 3 seconds or what is left of the limit: with 1200 ms left it waits 1200.
        OwnedProcess probe;
        if (!probe.start(QStringLiteral("xlogo"),
                         {QStringLiteral("-geometry"), QStringLiteral("8x8+0+0"), QStringLiteral("-title"), title},
                         environment()))
            return false;
        // A probe that is not managed within a few seconds asked too early: try again with a new one.
        const bool managed = waitUntil(
            [&] {
                const QList<qulonglong> windows = findWindows(QLatin1Char('^') + title + QLatin1Char('$'));
                return windows.size() == 1 && stackingOrder().contains(windows.front());
            },
            std::min<qint64>(3000, std::max<qint64>(deadline.remainingTime(), 0)), 50);
        probe.stop();
        if (managed)
            return waitUntil([&] { return findWindows(QLatin1Char('^') + title + QLatin1Char('$')).isEmpty(); }, 5000,
                             50);
    }
    return false;
}

// Clients go first, the server last: openbox is then ended by its own signal instead of by losing
// its display.
XSession::~XSession()
{
#ifdef SEKAIDOKEI_E2E_HAVE_XCB_RANDR
    if (randrConnection_)
        xcb_disconnect(randrConnection_);
#endif
    windowManager_.stop();
    xvfb_.stop();
}

// The environment that run() and openbox get. The removed variables belong to the desktop session
// the test was started from: with WAYLAND_DISPLAY set a toolkit may pick Wayland over this
// display, and XAUTHORITY names credentials for another server.
QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    // The tools print window names in UTF-8 only under a UTF-8 locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

#ifdef SEKAIDOKEI_E2E_HAVE_XCB_RANDR
namespace {

// A reply of xcb, freed when it goes out of scope.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> own(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

// Takes over the error and frees it, so the caller must not touch it afterwards. A null error next
// to a missing reply means that the server did not answer, for instance because the connection
// broke.
QString xcbErrorText(const char* request, xcb_generic_error_t* error)
{
    const QString text =
        error ? QStringLiteral("%1 failed with X error %2").arg(QLatin1String(request)).arg(error->error_code)
              : QStringLiteral("%1 got no reply").arg(QLatin1String(request));
    std::free(error);
    return text;
}

} // namespace
#endif

// Switches the first CRTC to a mode of the wanted size and fits the root window round it.
// screenSize_ changes at the very end, once xrandr confirms the size, because the next call works
// out its steps from it and popupWindows() uses it as the visible area.
bool XSession::resizeScreen(QSize size, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
#ifdef SEKAIDOKEI_E2E_HAVE_XCB_RANDR
    // Opened on first use and kept for later calls; the destructor disconnects it. xcb_connect()
    // never returns null, and a failed connection still has to be disconnected to release it.
    if (!randrConnection_) {
        xcb_connection_t* c = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return fail(QStringLiteral("cannot connect to ") + display_);
        }
        randrConnection_ = c;
    }
    xcb_connection_t* c = randrConnection_;
    // Shared by the reply calls below: each sets it on failure and clears it otherwise, and a
    // failed reply passes it to xcbErrorText(), which frees it.
    xcb_generic_error_t* e = nullptr;

    // The server answers RandR 1.2 requests once the client has told which version it speaks.
    const auto version = own(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), &e));
    if (!version)
        return fail(xcbErrorText("RRQueryVersion", e));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const auto resources =
        own(xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), &e));
    if (!resources)
        return fail(xcbErrorText("RRGetScreenResourcesCurrent", e));
    if (xcb_randr_get_screen_resources_current_crtcs_length(resources.get()) < 1 ||
        xcb_randr_get_screen_resources_current_outputs_length(resources.get()) < 1)
        return fail(QStringLiteral("the screen has no CRTC or no output"));
    const xcb_randr_crtc_t crtc = xcb_randr_get_screen_resources_current_crtcs(resources.get())[0];
    const xcb_randr_output_t output = xcb_randr_get_screen_resources_current_outputs(resources.get())[0];

    // A mode of the size: one the server has (the one it started with, or one made before), else a new one. Xvfb
    // takes any timing; these are those of a 60 Hz mode with modest blanking.
    xcb_randr_mode_t mode = XCB_NONE;
    for (auto it = xcb_randr_get_screen_resources_current_modes_iterator(resources.get()); it.rem;
         xcb_randr_mode_info_next(&it))
        if (it.data->width == size.width() && it.data->height == size.height())
            mode = it.data->id;
    // Totals are size plus blanking: 800 x 600 gives 1056 x 628, and times 60 frames a second a
    // dot clock of 39790080 Hz. A later switch to the same size finds this mode in the list and
    // does not come here.
    if (mode == XCB_NONE) {
        const QByteArray name = QStringLiteral("e2e-%1x%2").arg(size.width()).arg(size.height()).toLatin1();
        xcb_randr_mode_info_t info{};
        info.width = static_cast<uint16_t>(size.width());
        info.height = static_cast<uint16_t>(size.height());
        info.hsync_start = static_cast<uint16_t>(size.width() + 40);
        info.hsync_end = static_cast<uint16_t>(size.width() + 168);
        info.htotal = static_cast<uint16_t>(size.width() + 256);
        info.vsync_start = static_cast<uint16_t>(size.height() + 1);
        info.vsync_end = static_cast<uint16_t>(size.height() + 5);
        info.vtotal = static_cast<uint16_t>(size.height() + 28);
        info.dot_clock = static_cast<uint32_t>(info.htotal) * info.vtotal * 60;
        info.name_len = static_cast<uint16_t>(name.size());
        const auto created = own(xcb_randr_create_mode_reply(
            c, xcb_randr_create_mode(c, root, info, static_cast<uint32_t>(name.size()), name.constData()), &e));
        if (!created)
            return fail(xcbErrorText("RRCreateMode", e));
        mode = created->mode;
    }
    const auto outputInfo =
        own(xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, resources->config_timestamp), &e));
    if (!outputInfo)
        return fail(xcbErrorText("RRGetOutputInfo", e));
    const xcb_randr_mode_t* outputModes = xcb_randr_get_output_info_modes(outputInfo.get());
    const int outputModeCount = xcb_randr_get_output_info_modes_length(outputInfo.get());
    // The server may know a mode that this output does not list yet, and a CRTC can drive an
    // output only in one of the output's modes. xcb_request_check() returns null when the request
    // succeeded.
    if (std::find(outputModes, outputModes + outputModeCount, mode) == outputModes + outputModeCount) {
        if (xcb_generic_error_t* added = xcb_request_check(c, xcb_randr_add_output_mode_checked(c, output, mode)))
            return fail(xcbErrorText("RRAddOutputMode", added));
    }

    // The root window must hold the CRTC's picture at every step: grow it first, shrink it last.
    const QSize current = screenSize_;
    // 254 / 960 is 25.4 mm over 96 pixels in whole numbers, rounded down: 1024 pixels give 270 mm.
    // The returned text is empty when the server accepted the size.
    auto setRootSize = [&](QSize s) -> QString {
        // Millimetres at 96 dots per inch, so that nothing reads another resolution into the change.
        const auto mm = [](int pixels) { return static_cast<uint32_t>(pixels * 254 / 960); };
        xcb_generic_error_t* failed = xcb_request_check(
            c, xcb_randr_set_screen_size_checked(c, root, static_cast<uint16_t>(s.width()),
                                                 static_cast<uint16_t>(s.height()), mm(s.width()), mm(s.height())));
        return failed ? xcbErrorText("RRSetScreenSize", failed) : QString();
    };
    // Going from 1024 x 768 to 800 x 900, the root first becomes 1024 x 900, which holds both
    // pictures; then the CRTC switches, and the root shrinks to 800 x 900. If one size contains
    // the other, one of the two root changes falls away.
    const QSize larger = current.expandedTo(size);
    if (larger != current) {
        if (const QString why = setRootSize(larger); !why.isEmpty())
            return fail(why);
    }
    const auto configured = own(xcb_randr_set_crtc_config_reply(
        c,
        xcb_randr_set_crtc_config(c, crtc, XCB_CURRENT_TIME, resources->config_timestamp, 0, 0, mode,
                                  XCB_RANDR_ROTATION_ROTATE_0, 1, &output),
        &e));
    if (!configured)
        return fail(xcbErrorText("RRSetCrtcConfig", e));
    // A reply can arrive and still refuse the change, so its status is checked apart from a
    // missing reply.
    if (configured->status != XCB_RANDR_SET_CONFIG_SUCCESS)
        return fail(QStringLiteral("RRSetCrtcConfig answered status %1").arg(configured->status));
    if (larger != size) {
        if (const QString why = setRootSize(size); !why.isEmpty())
            return fail(why);
    }

    // Another client sees it: the size xrandr reports as current.
    const QByteArray wanted = QStringLiteral("current %1 x %2,").arg(size.width()).arg(size.height()).toLatin1();
    QByteArray seen;
    const bool changed = waitUntil(
        [&] {
            const CommandResult r = run(QStringLiteral("xrandr"), {QStringLiteral("--query")});
            seen = r.out + r.err;
            // The comma at the end of wanted closes the height, so a height of 600 is not found in
            // 6000.
            return r.ok() && r.out.contains(wanted);
        },
        10000, 100);
    if (!changed)
        return fail(
            QStringLiteral("xrandr does not report %1: %2").arg(QString::fromLatin1(wanted), QString::fromUtf8(seen)));
    screenSize_ = size;
    return true;
#else
    Q_UNUSED(size);
    return fail(QStringLiteral("built without xcb-randr (install libxcb-randr0-dev and configure again)"));
#endif
}

// Runs one tool to its end and blocks meanwhile. If it cannot start or runs past timeoutMs, err
// holds the reason and the other fields keep their initial values; output a timed-out tool had
// written is dropped. waitForFinished() also takes in the pipes' data, so a tool with much output
// does not stall.
CommandResult XSession::run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    CommandResult result;
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    if (!p.waitForStarted(10000)) {
        result.err = p.errorString().toUtf8();
        return result;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        result.err = "timed out";
        return result;
    }
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

// The caller owns the process and decides when it ends; why must not be null. The search goes
// through the whole window tree because findWindows() does not list unmapped windows.
bool XSession::startCompositor(OwnedProcess& compositor, QString* why) const
{
    if (!compositor.start(QStringLiteral("xcompmgr"), {}, environment())) {
        *why = compositor.error();
        return false;
    }
    // xcompmgr names the unmapped window it takes the selection with, right before it takes it.
    if (!waitUntil(
            [&] {
                return run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                    .out.contains("\"xcompmgr\"");
            },
            kPatienceMs)) {
        *why = QStringLiteral("xcompmgr made no window of its own; xcompmgr ") + compositor.report();
        return false;
    }
    return true;
}

QList<qulonglong> XSession::findWindows(const QString& namePattern) const
{
    // xdotool's --name is a case-insensitive substring regex: callers anchor it. It exits 1 when nothing matches.
    const CommandResult r = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--name"), namePattern});
    return parseWindowList(r.out);
}

// xdotool compares the pid with the window's _NET_WM_PID property, so a window that does not set
// it is not found.
QList<qulonglong> XSession::findWindowsOfPid(qint64 pid) const
{
    const CommandResult r = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--pid"), QString::number(pid)});
    return parseWindowList(r.out);
}

// Several matches count as not yet, because it would be unclear which window is meant; the pattern
// has to be narrow enough to fit one window.
qulonglong XSession::waitForWindow(const QString& namePattern, int timeoutMs) const
{
    qulonglong found = 0;
    waitUntil(
        [&] {
            const QList<qulonglong> windows = findWindows(namePattern);
            if (windows.size() != 1)
                return false;
            found = windows.front();
            return geometry(found).viewable;
        },
        timeoutMs, 30);
    return found;
}

// client comes from xwininfo and leaves out the frame that openbox adds; the frame's widths come
// from a second query. If the window is gone the result keeps its initial values, and without the
// property the extents do.
WindowGeometry XSession::geometry(qulonglong window) const
{
    WindowGeometry g;
    const CommandResult info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowIdText(window)});
    if (!info.ok())
        return g;
    const QString text = QString::fromUtf8(info.out);
    g.client = xwininfoRect(text);
    g.viewable = text.contains(QStringLiteral("Map State: IsViewable"));

    const CommandResult extents = run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), windowIdText(window), QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpression four(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch m = four.match(QString::fromUtf8(extents.out));
    // The property's order is left, right, top, bottom: "= 1, 1, 20, 5" means 20 pixels above the
    // client and 5 below.
    if (m.hasMatch()) {
        g.frameLeft = m.captured(1).toInt();
        g.frameRight = m.captured(2).toInt();
        g.frameTop = m.captured(3).toInt();
        g.frameBottom = m.captured(4).toInt();
    }
    return g;
}

QString XSession::windowName(qulonglong window) const
{
    const CommandResult r =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowIdText(window), QStringLiteral("_NET_WM_NAME")});
    // The greedy match runs to the last quote of the line, so a name that has quotes in it is not
    // cut short. Without the property the result is empty.
    const QRegularExpression quoted(QStringLiteral("=\\s*\"(.*)\"\\s*$"));
    return quoted.match(QString::fromUtf8(r.out).trimmed()).captured(1);
}

// True means that xdotool ran without error; whether a program has handled the move yet is not
// known here. The same holds for the other input calls.
bool XSession::mouseMove(QPoint p) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())})
        .ok();
}

bool XSession::click(QPoint p, int button) const
{
    // One xdotool call: the pointer is where the press lands before the button goes down.
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                           QStringLiteral("click"), QString::number(button)})
        .ok();
}

// Both clicks go out in one call, 80 ms apart. That is well inside the few hundred milliseconds
// toolkits usually allow; a much longer gap would turn them into two single clicks.
bool XSession::doubleClick(QPoint p, int button) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                           QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                           QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)})
        .ok();
}

bool XSession::key(const QString& keySequence) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keySequence}).ok();
}

// Builds one xdotool command line, so press, moves and release keep their order and timing. The
// sleeps count towards run()'s time limit: 10 steps take 0.3 + 10 * 0.05 + 0.2 = 1.0 second.
bool XSession::drag(QPoint from, QPoint to, int steps) const
{
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1"),       QStringLiteral("sleep"),
                     QStringLiteral("0.3")};
    // Guards the division below; 0 or a negative number becomes a single jump to the end.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying first makes the last step land exactly on the end point: from (100, 100) to
        // (200, 140) in 4 steps gives (125, 110), (150, 120), (175, 130), (200, 140).
        const QPoint p = from + (to - from) * i / steps;
        args << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
             << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QStringLiteral("1");
    return run(QStringLiteral("xdotool"), args).ok();
}

namespace {

// The window ids of an xprop answer such as "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400005, 0x600003".
QList<qulonglong> parseXpropWindows(const QByteArray& text)
{
    QList<qulonglong> windows;
    const QRegularExpression hex(QStringLiteral("0x([0-9a-fA-F]+)"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(QString::fromUtf8(text))) {
        bool ok = false;
        const qulonglong id = m.captured(1).toULongLong(&ok, 16);
        if (ok)
            windows.append(id);
    }
    return windows;
}

} // namespace

// 0 stands for a failed query, a property that is not set and a property that itself says 0x0,
// which means that no window is active.
qulonglong XSession::activeWindow() const
{
    const CommandResult r =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QList<qulonglong> windows = r.ok() ? parseXpropWindows(r.out) : QList<qulonglong>();
    return windows.isEmpty() ? 0 : windows.front();
}

// Bottom window first, topmost last. The list is kept by the window manager, so it is empty on a
// display that has had none.
QList<qulonglong> XSession::stackingOrder() const
{
    const CommandResult r =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    return r.ok() ? parseXpropWindows(r.out) : QList<qulonglong>();
}

QStringList XSession::netWmState(qulonglong window) const
{
    const CommandResult r =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowIdText(window), QStringLiteral("_NET_WM_STATE")});
    QStringList atoms;
    // The underscore after STATE is needed: in "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE" it
    // leaves out the property's own name and takes just the atom.
    const QRegularExpression atom(QStringLiteral("_NET_WM_STATE_[A-Z_]+"));
    for (const QRegularExpressionMatch& m : atom.globalMatch(QString::fromUtf8(r.out)))
        atoms.append(m.captured(0));
    return atoms;
}

// -1 means that the property is missing or unreadable. A window shown on all desktops has
// 4294967295, which stays distinct from -1 in a qint64.
qint64 XSession::desktopOf(qulonglong window) const
{
    const CommandResult r = run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_DESKTOP")});
    const QList<QByteArray> parts = r.out.split('=');
    bool ok = false;
    const qint64 desktop = parts.size() == 2 ? parts[1].trimmed().toLongLong(&ok) : -1;
    return ok ? desktop : -1;
}

bool XSession::showDesktop(int desktop) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QString::number(desktop)}).ok();
}

// Looks at the root's direct children for windows that bypass the window manager, such as menus
// and tooltips. They do not appear in stackingOrder(), which lists managed windows.
QList<std::pair<qulonglong, QRect>> XSession::popupWindows() const
{
    QList<std::pair<qulonglong, QRect>> popups;
    const CommandResult children =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!children.ok())
        return popups;
    // Each child on a line of its own: "     0x40000e "name": ("class" "Class")  241x158+30+40  +30+40".
    const QRegularExpression child(QStringLiteral("^\\s+0x([0-9a-fA-F]+) "), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : child.globalMatch(QString::fromUtf8(children.out))) {
        const QString id = QStringLiteral("0x") + m.captured(1);
        // A window that has closed since the list was made fails here and is skipped below.
        const CommandResult info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        const QString text = QString::fromUtf8(info.out);
        if (!info.ok() || !text.contains(QStringLiteral("Map State: IsViewable")) ||
            !text.contains(QStringLiteral("Override Redirect State: yes")))
            continue;
        // openbox keeps a mapped 1 x 1 window of its own off the screen.
        const QRect area = xwininfoRect(text);
        if (area.intersects(QRect(QPoint(0, 0), screenSize_)))
            popups.append({m.captured(1).toULongLong(nullptr, 16), area});
    }
    return popups;
}

// The picture travels through the tool's stdout as PPM, so no file is written. Format_RGB32 gives
// pixels with alpha 0xFF. A null image means that the tool or the decoding failed.
QImage XSession::grabScreen() const
{
    const CommandResult r = run(QStringLiteral("import"),
                                {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                                 QStringLiteral("8"), QStringLiteral("ppm:-")},
                                30000);
    if (!r.ok())
        return {};
    QImage image;
    if (!image.loadFromData(r.out, "PPM"))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

// For checks that know just a match or no match yet: an empty text is a match, and anything else
// is tried again until the time is up.
QString XSession::waitForScreen(const std::function<QString(const QImage&)>& check, int timeoutMs) const
{
    const ScreenVerdict v = waitForScreenVerdict(
        [&](const QImage& screen) {
            const QString why = check(screen);
            return why.isEmpty() ? ScreenVerdict::matched() : ScreenVerdict::notYet(why);
        },
        timeoutMs);
    return v.ok() ? QString() : v.why;
}

ScreenVerdict XSession::waitForScreenVerdict(const std::function<ScreenVerdict(const QImage&)>& check,
                                             int timeoutMs) const
{
    ScreenVerdict last = ScreenVerdict::notYet(QStringLiteral("no screenshot taken"));
    waitUntil(
        [&] {
            const QImage screen = grabScreen();
            last = screen.isNull() ? ScreenVerdict::notYet(QStringLiteral("the screen could not be read"))
                                   : check(screen);
            // Any state but NotYet ends the wait, so a check can also give up at once instead of
            // using up the time limit.
            return last.state != ScreenVerdict::NotYet;
        },
        timeoutMs, 50);
    if (last.state == ScreenVerdict::NotYet)
        last.why = QStringLiteral("timed out: ") + last.why;
    return last;
}

} // namespace e2e
