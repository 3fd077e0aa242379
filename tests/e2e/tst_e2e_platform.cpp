// Which window system the real program runs on. Placing its windows is what the clock is for, and Wayland does not
// let a client place its windows, so on a Wayland session that also offers an X server (XWayland) the program runs
// on X. A platform the user chose stands; where no display can be reached at all, the program says so and ends.
// The decision itself, case by case with answered probes, is tested in tests/unit/PlatformChoiceTest.cpp.
//
// No Wayland compositor is needed: WAYLAND_DISPLAY names a socket that nobody listens on, as far as the program can
// tell a Wayland session that has XWayland looks just like that. The X server also listens on TCP, as one reached
// through ssh -X does; a display on another machine is not tried here, as the tests reach no other machine.
#include "E2eTest.h"
#include "platform/DisplayProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <string>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace e2e;

namespace {

enum class Outcome {
    XWindow,   // the clock window shows on the X display, where the clock puts it
    OffX,      // the program runs and opens nothing on the X display
    NoDisplay, // the program ends at once with exit code 1 and says what is missing
};

// A display number with no X server behind it.
QString deadDisplay()
{
    for (int n = 977;; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !platform::xServerReachable(":" + std::to_string(n)))
            return QStringLiteral(":%1").arg(n);
}

// A TCP display on localhost that nothing listens on, as an ended ssh -X leaves DISPLAY: localhost:57 unless
// something listens there.
QString deadTcpDisplay()
{
    using namespace std::chrono_literals;
    for (int n = 57;; ++n)
        if (!platform::tcpPortAccepts("localhost", 6000 + n, 500ms))
            return QStringLiteral("localhost:%1").arg(n);
}

// A TCP port on 127.0.0.1 that takes one connection into its queue and is never accepted from, so that every
// further connection waits unanswered, as one to a machine that is switched off does.
class UnansweredPort {
public:
    UnansweredPort()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // The one the queue holds.
        filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ok_ = filler_ >= 0 && ::connect(filler_, reinterpret_cast<sockaddr*>(&address), length) == 0;
    }
    ~UnansweredPort()
    {
        for (const int fd : {filler_, listener_})
            if (fd >= 0)
                ::close(fd);
    }
    bool ok() const { return ok_; }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
    bool ok_ = false;
};

// A unix socket that listens, as a compositor's does, until the object goes away.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path) : path_(path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        std::memcpy(address.sun_path, p.constData(), std::min<std::size_t>(p.size(), sizeof(address.sun_path) - 1));
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
              ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::unlink(path_.toLocal8Bit().constData());
    }
    bool ok() const { return ok_; }

private:
    QString path_;
    int fd_ = -1;
    bool ok_ = false;
};

// What the program wrote so far: its pipes are read as the event loop sees data on them.
QString outputSoFar(ClockProcess& clock)
{
    QCoreApplication::processEvents();
    return clock.output();
}

QString ownHostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof(name) - 1);
    return QString::fromLocal8Bit(name);
}

// Whether a host name resolves to an address (a line in /etc/hosts, or an answer of DNS), as xcb looks it up.
bool resolves(const QString& host)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const bool resolved = ::getaddrinfo(host.toLocal8Bit().constData(), nullptr, &hints, &found) == 0;
    if (found)
        ::freeaddrinfo(found);
    return resolved;
}

} // namespace

class PlatformTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void reachability_data();
    void reachability();
    void unansweredConnectionGivesUp();
    void realProgram_data();
    void realProgram();
};

void PlatformTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, QSize(1024, 768), XSession::Listening::LocalSocketAndTcp), qPrintable(why));
}

void PlatformTest::cleanupTestCase()
{
    endSession();
}

void PlatformTest::cleanup()
{
    clock_.reset();
}

// The probes themselves, against this test's real X server and sockets.
void PlatformTest::reachability_data()
{
    QTest::addColumn<QString>("kind"); // "x" or "wayland"
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reachable");

    const QString live = session_->display();
    const QString dead = deadDisplay();
    QTest::newRow("live display") << "x" << live << true;
    QTest::newRow("live display, screen 0") << "x" << live + QStringLiteral(".0") << true;
    QTest::newRow("live display, unix: host") << "x" << QStringLiteral("unix") + live << true;
    QTest::newRow("dead display") << "x" << dead << false;
    QTest::newRow("dead display, screen 0") << "x" << dead + QStringLiteral(".0") << false;
    QTest::newRow("no number") << "x"
                               << ":" << false;
    QTest::newRow("not a display") << "x"
                                   << "wayland-0" << false;
    QTest::newRow("letters for a number") << "x"
                                          << ":x" << false;
    QTest::newRow("live display on TCP, localhost") << "x" << QStringLiteral("localhost") + live << true;
    QTest::newRow("live display on TCP, 127.0.0.1") << "x" << QStringLiteral("127.0.0.1") + live + ".0" << true;
    QTest::newRow("live display on TCP, this machine's name") << "x" << ownHostName() + live << true;
    QTest::newRow("dead display on TCP, as ssh -X leaves it") << "x" << deadTcpDisplay() << false;
    QTest::newRow("dead display on TCP, 127.0.0.1") << "x" << QStringLiteral("127.0.0.1") + dead << false;
    QTest::newRow("no compositor") << "wayland"
                                   << "sekaidokei-test-none" << false;
    QTest::newRow("listening compositor socket") << "wayland"
                                                 << "LISTENING" << true;
    QTest::newRow("listening socket by absolute path") << "wayland"
                                                       << "ABSOLUTE" << true;
}

void PlatformTest::reachability()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, reachable);

    if (kind == QLatin1String("x")) {
        // By this machine's own name a display is reached only where the name resolves, as it does not on a machine
        // without a line for it in /etc/hosts and no DNS that knows it.
        const QString own = ownHostName();
        if (!own.isEmpty() && name.startsWith(own + QLatin1Char(':')) && !resolves(own))
            QSKIP(qPrintable(QStringLiteral("this machine's name \"%1\" does not resolve (no line for it in "
                                            "/etc/hosts, and no DNS answer): no program reaches a display by it")
                                 .arg(own)));
        QCOMPARE(platform::xServerReachable(name.toStdString()), reachable);
        return;
    }
    // The compositor's socket lies in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a path.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    std::unique_ptr<ListeningSocket> socket;
    if (name == QLatin1String("LISTENING") || name == QLatin1String("ABSOLUTE")) {
        socket = std::make_unique<ListeningSocket>(runtime.filePath(QStringLiteral("wayland-7")));
        QVERIFY(socket->ok());
        name = name == QLatin1String("LISTENING") ? QStringLiteral("wayland-7")
                                                  : runtime.filePath(QStringLiteral("wayland-7"));
    }
    const bool got = platform::compositorReachable(name.toStdString());
    qputenv("XDG_RUNTIME_DIR", previous);
    QCOMPARE(got, reachable);
}

// A connection that is never answered is given up after the probe's bound instead of the kernel's two minutes of
// retries; the check allows ten times the bound for a slow machine.
void PlatformTest::unansweredConnectionGivesUp()
{
    UnansweredPort port;
    QVERIFY(port.ok());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!platform::tcpPortAccepts("127.0.0.1", port.port(), std::chrono::milliseconds(300)));
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

void PlatformTest::realProgram_data()
{
    // NAME=value; DISPLAY=LIVE and DISPLAY=DEAD stand for the two displays, LIVE_TCP and DEAD_TCP for them on TCP
    // (localhost:N), and DEAD_TCP in says for the dead one's name.
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("says"); // for NoDisplay: a part of the English line

    // XDG_SESSION_TYPE=wayland is what a Wayland session sets; on it Qt by itself reaches for its Wayland plug-in.
    const QStringList waylandSession{QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                                     QStringLiteral("XDG_SESSION_TYPE=wayland")};
    QTest::newRow("Wayland session with XWayland: runs on X")
        << (waylandSession + QStringList{QStringLiteral("DISPLAY=LIVE")}) << QStringList() << int(Outcome::XWindow)
        << QString();
    QTest::newRow("X11 session: runs on X")
        << QStringList{QStringLiteral("DISPLAY=LIVE")} << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << int(Outcome::XWindow) << QString();
    QTest::newRow("X11 session on TCP: runs on X")
        << QStringList{QStringLiteral("DISPLAY=LIVE_TCP")} << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << int(Outcome::XWindow) << QString();
    QTest::newRow("user chose offscreen on a Wayland session with XWayland")
        << (waylandSession + QStringList{QStringLiteral("DISPLAY=LIVE"), QStringLiteral("QT_QPA_PLATFORM=offscreen")})
        << QStringList() << int(Outcome::OffX) << QString();
    QTest::newRow("Wayland without compositor or X server")
        << waylandSession << QStringList{QStringLiteral("DISPLAY")} << int(Outcome::NoDisplay)
        << QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY=wayland-0 and DISPLAY is not set");
    QTest::newRow("Wayland with a dead DISPLAY")
        << (waylandSession + QStringList{QStringLiteral("DISPLAY=DEAD")}) << QStringList() << int(Outcome::NoDisplay)
        << QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY=wayland-0 and no X server answers");
    QTest::newRow("DISPLAY left by an ended ssh -X")
        << QStringList{QStringLiteral("DISPLAY=DEAD_TCP")}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")} << int(Outcome::NoDisplay)
        << QStringLiteral("no X server answers on DISPLAY=DEAD_TCP; start that X server, or set DISPLAY");
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY")
        << QStringList() << QStringList{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}
        << int(Outcome::NoDisplay) << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void PlatformTest::realProgram()
{
    QFETCH(QStringList, set);
    QFETCH(QStringList, unset);
    QFETCH(int, outcome);
    QFETCH(QString, says);
    says.replace(QLatin1String("DEAD_TCP"), deadTcpDisplay());

    ClockProcess::Options options = clockOptions();
    options.unsetEnvironment = unset;
    for (const QString& entry : set) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        QString value = entry.mid(eq + 1);
        if (value == QLatin1String("LIVE"))
            value = session_->display();
        else if (value == QLatin1String("DEAD"))
            value = deadDisplay();
        else if (value == QLatin1String("LIVE_TCP"))
            value = QStringLiteral("localhost") + session_->display();
        else if (value == QLatin1String("DEAD_TCP"))
            value = deadTcpDisplay();
        options.extraEnvironment.insert(entry.left(eq), value);
    }
    // The plug-in loader tells which platform plug-in it loads.
    options.extraEnvironment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));
    ClockProcess& clock = *clock_;

    switch (Outcome(outcome)) {
    case Outcome::XWindow: {
        const qulonglong window = clock.waitForClockWindow();
        QVERIFY2(window != 0, qPrintable(clock.report()));
        QVERIFY(session_->findWindowsOfPid(clock.pid()).contains(window));
        // Where the clock puts itself: only a client of X can.
        const WindowGeometry g = session_->geometry(window);
        QCOMPARE(g.client, QRect(0, -1, 186, 84));
        QString output;
        waitUntil(
            [&] {
                output = outputSoFar(clock);
                return output.contains(QLatin1String("libqxcb.so\" loaded library"));
            },
            kPatienceMs);
        QVERIFY2(output.contains(QLatin1String("libqxcb.so\" loaded library")), qPrintable(clock.report()));
        QVERIFY2(!output.contains(QLatin1String("platform plugin \"wayland\"")), qPrintable(clock.report()));
        break;
    }
    case Outcome::OffX: {
        QVERIFY2(
            waitUntil([&] { return outputSoFar(clock).contains(QLatin1String("libqoffscreen.so\" loaded library")); },
                      kPatienceMs),
            qPrintable(clock.report()));
        // A clock started after it on X shows its window; by then the first would have shown one too.
        ClockProcess second(*session_, clockOptions());
        QVERIFY2(second.start(), qPrintable(second.report()));
        QVERIFY2(second.waitForClockWindow() != 0, qPrintable(second.report()));
        QVERIFY(clock.running());
        QVERIFY2(session_->findWindowsOfPid(clock.pid()).isEmpty(), "a window of the offscreen program on X");
        QCOMPARE(session_->findWindows(ClockProcess::clockWindowPattern()).size(), 1);
        QVERIFY(!outputSoFar(clock).contains(QLatin1String("libqxcb.so\" loaded library")));
        break;
    }
    case Outcome::NoDisplay: {
        const std::optional<int> code = clock.waitForExit(kPatienceMs);
        QVERIFY2(code.has_value(), qPrintable(clock.report()));
        QCOMPARE(*code, 1);
        // The program's two lines and nothing else: no platform plug-in was looked for (QT_DEBUG_PLUGINS would tell).
        const QStringList lines = outputSoFar(clock).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 2, qPrintable(lines.join(QLatin1Char('\n')).right(3000)));
        QVERIFY2(lines[0].startsWith(QStringLiteral("世界時計: ")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("sekaidokei: ")) && lines[1].contains(says), qPrintable(lines[1]));
        break;
    }
    }
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_e2e_platform.moc"
