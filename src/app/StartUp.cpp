#include "app/StartUp.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Connects to a unix socket and hangs up at once; abstract names start with a zero byte. A listening server
// answers a local connect at once, so this never waits.
bool unixSocketAccepts(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const socklen_t length =
        abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size()) : socklen_t(sizeof(address));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

bool sameHostName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isThisMachine(const std::string& host, const std::string& ownHostName)
{
    if (sameHostName(host, "localhost") || (!ownHostName.empty() && sameHostName(host, ownHostName)))
        return true;
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string ownHostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0)
        return {};
    return name;
}

} // namespace

PlatformChoice decidePlatform(const std::string& chosen, const std::string& waylandDisplay,
                              const std::string& x11Display, const PlatformProbes& probes)
{
    if (!chosen.empty())
        return PlatformChoice::QtDefault; // the user's choice stands
    // Qt aborts when the X server it is sent to does not answer, so an X11 session's server is tried too.
    const bool xAnswers = !x11Display.empty() && probes.xServerReachable(x11Display);
    if (waylandDisplay.empty()) {
        if (xAnswers)
            return PlatformChoice::QtDefault; // not a Wayland session: Qt runs on X as always
        return x11Display.empty() ? PlatformChoice::NoDisplay : PlatformChoice::XServerUnreachable;
    }
    // Window placement is the heart of this program and Wayland forbids it to clients: prefer XWayland.
    if (xAnswers)
        return PlatformChoice::Xcb;
    // Without a compositor the plug-in would not help, so that is what the message names first.
    if (!probes.compositorReachable(waylandDisplay))
        return PlatformChoice::CompositorUnreachable;
    if (!probes.waylandPluginInstalled())
        return PlatformChoice::WaylandPluginMissing;
    return PlatformChoice::Wayland;
}

std::string noDisplayMessage(PlatformChoice choice, const std::string& waylandDisplay, const std::string& x11Display)
{
    // What is missing, then what to do: "世界時計: MISSING。TODO。" and "sekaidokei: MISSING; TODO."
    const std::string xMissingJa = x11Display.empty() ? "DISPLAY も設定されていません"
                                                      : "DISPLAY=" + x11Display + " の X サーバーにも接続できません";
    const std::string xMissingEn =
        x11Display.empty() ? "DISPLAY is not set" : "no X server answers on DISPLAY=" + x11Display;
    const std::string setDisplayJa = "DISPLAY に動いている X サーバーを設定してください";
    const std::string setDisplayEn = "set DISPLAY to a running X server";
    std::string missingJa, todoJa, missingEn, todoEn;
    switch (choice) {
    case PlatformChoice::QtDefault:
    case PlatformChoice::Xcb:
    case PlatformChoice::Wayland:
        return {};
    case PlatformChoice::NoDisplay:
        missingJa = "DISPLAY も WAYLAND_DISPLAY も設定されておらず、時計を開く画面がありません";
        todoJa = "デスクトップのセッションから起動するか、" + setDisplayJa;
        missingEn = "no display to open the clock on: neither DISPLAY nor WAYLAND_DISPLAY is set";
        todoEn = "start it from a desktop session, or " + setDisplayEn;
        break;
    case PlatformChoice::XServerUnreachable:
        missingJa = "DISPLAY=" + x11Display + " の X サーバーに接続できません";
        todoJa = "その X サーバーを起動するか、" + setDisplayJa;
        missingEn = "no X server answers on DISPLAY=" + x11Display;
        todoEn = "start that X server, or " + setDisplayEn;
        break;
    case PlatformChoice::CompositorUnreachable:
        missingJa = "WAYLAND_DISPLAY=" + waylandDisplay + " の Wayland コンポジターに接続できず、" + xMissingJa;
        todoJa = "動いているデスクトップのセッションから起動するか、" + setDisplayJa;
        missingEn = "no Wayland compositor answers on WAYLAND_DISPLAY=" + waylandDisplay + " and " + xMissingEn;
        todoEn = "start it from a running desktop session, or " + setDisplayEn;
        break;
    case PlatformChoice::WaylandPluginMissing:
        missingJa = "Wayland 用の Qt プラグイン (パッケージ qt6-wayland) がなく、" + xMissingJa;
        todoJa = "qt6-wayland を入れるか、DISPLAY に動いている X サーバー (XWayland) を設定してください";
        missingEn = "Qt's Wayland plug-in (package qt6-wayland) is not installed and " + xMissingEn;
        todoEn = "install qt6-wayland, or " + setDisplayEn + " (XWayland)";
        break;
    }
    return "世界時計: " + missingJa + "。" + todoJa + "。\n" + "sekaidokei: " + missingEn + "; " + todoEn + ".\n";
}

std::optional<XServerAddress> xServerAddress(const std::string& display, const std::string& ownHostName)
{
    std::string protocol;
    std::string rest = display;
    if (const std::size_t slash = rest.rfind('/'); slash != std::string::npos) {
        protocol = rest.substr(0, slash);
        rest.erase(0, slash + 1);
    }
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    std::string host = rest.substr(0, colon);
    // The display number, then an optional screen number; nothing else.
    const std::string numbers = rest.substr(colon + 1);
    const std::size_t dot = numbers.find('.');
    const std::string number = numbers.substr(0, dot);
    const std::string screen = dot == std::string::npos ? "0" : numbers.substr(dot + 1);
    const auto isNumber = [](const std::string& s) {
        return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isNumber(number) || !isNumber(screen) || std::stoi(number) > 65535 - 6000)
        return std::nullopt;

    XServerAddress address;
    if (protocol != "unix" && !host.empty() && host != "unix") {
        if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6")
            return std::nullopt;
        if (host.size() > 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2); // an IPv6 address in brackets
        address.tcpHost = host;
        address.remote = !isThisMachine(host, ownHostName);
    } else {
        if (!protocol.empty() && protocol != "unix")
            return std::nullopt;
        address.socketPath = "/tmp/.X11-unix/X" + number;
        if (protocol.empty() && host.empty())
            address.tcpHost = "localhost";
    }
    if (!address.tcpHost.empty())
        address.tcpPort = 6000 + std::stoi(number);
    return address;
}

bool tcpPortAccepts(const std::string& host, int port, std::chrono::milliseconds limit)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    // Without a bound, a connection that no one answers (a machine switched off, a firewall that drops) would hold
    // the start for the kernel's two minutes of retries.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool accepted = false;
    for (const addrinfo* a = found; a && !accepted; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            accepted = true;
        } else if (errno == EINPROGRESS) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof(error);
            accepted = left.count() > 0 && ::poll(&waiting, 1, int(left.count())) == 1 &&
                       ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return accepted;
}

bool xServerReachable(const std::string& display)
{
    const std::optional<XServerAddress> address = xServerAddress(display, ownHostName());
    if (!address)
        return false;
    if (!address->socketPath.empty() &&
        (unixSocketAccepts(address->socketPath, false) || unixSocketAccepts(address->socketPath, true)))
        return true;
    // This machine answers or refuses at once; the bound there only guards against a firewall that drops.
    using namespace std::chrono_literals;
    return !address->tcpHost.empty() && tcpPortAccepts(address->tcpHost, address->tcpPort, address->remote ? 2s : 500ms);
}

bool compositorReachable(const std::string& waylandDisplay)
{
    if (waylandDisplay.empty())
        return false;
    if (waylandDisplay.front() == '/')
        return unixSocketAccepts(waylandDisplay, false);
    const std::string runtimeDir = environmentValue("XDG_RUNTIME_DIR");
    if (runtimeDir.empty())
        return false;
    return unixSocketAccepts(runtimeDir + "/" + waylandDisplay, false);
}

bool waylandPluginInstalled()
{
    // Where Qt looks for platform plug-ins: QT_QPA_PLATFORM_PLUGIN_PATH itself, "platforms" under each entry of
    // QT_PLUGIN_PATH, and under Qt's own plug-in folder.
    QStringList folders;
    const QString pluginPath = QString::fromLocal8Bit(environmentValue("QT_QPA_PLATFORM_PLUGIN_PATH").c_str());
    if (!pluginPath.isEmpty())
        folders << pluginPath;
    const QString pluginPaths = QString::fromLocal8Bit(environmentValue("QT_PLUGIN_PATH").c_str());
    for (const QString& path : pluginPaths.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

void choosePlatform()
{
    const PlatformProbes probes{xServerReachable, compositorReachable, waylandPluginInstalled};
    const std::string waylandDisplay = environmentValue("WAYLAND_DISPLAY");
    const std::string x11Display = environmentValue("DISPLAY");
    const PlatformChoice choice =
        decidePlatform(environmentValue("QT_QPA_PLATFORM"), waylandDisplay, x11Display, probes);
    switch (choice) {
    case PlatformChoice::QtDefault:
        return;
    case PlatformChoice::Xcb:
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    case PlatformChoice::Wayland:
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
    case PlatformChoice::NoDisplay:
    case PlatformChoice::XServerUnreachable:
    case PlatformChoice::CompositorUnreachable:
    case PlatformChoice::WaylandPluginMissing:
        break;
    }
    // Qt would print its plug-in message and abort with a core dump here; a plain message tells the user what is
    // missing and what to do.
    std::fputs(noDisplayMessage(choice, waylandDisplay, x11Display).c_str(), stderr);
    std::exit(1);
}

std::string sessionBusAddressToSet(const std::string& current, const std::string& runtimeDir,
                                   bool busSocketExists, bool dbusLaunchFound)
{
    // A bus the user named, or one that libdbus finds or may start by itself, is left to it.
    if (!current.empty() || runtimeDir.empty() || busSocketExists || dbusLaunchFound)
        return {};
    return "unix:path=" + runtimeDir + "/bus";
}

namespace {

// Whether dbus-launch can be run from where libdbus looks for it: its own folder (/usr/bin on Debian) and PATH.
bool dbusLaunchFound()
{
    const QString name = QStringLiteral("dbus-launch");
    return !QStandardPaths::findExecutable(name, {QStringLiteral("/usr/bin")}).isEmpty() ||
           !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace

void avoidSessionBusAutolaunch()
{
    const std::string runtimeDir = environmentValue("XDG_RUNTIME_DIR");
    const std::string address = sessionBusAddressToSet(
        environmentValue("DBUS_SESSION_BUS_ADDRESS"), runtimeDir,
        !runtimeDir.empty() && ::access((runtimeDir + "/bus").c_str(), F_OK) == 0, dbusLaunchFound());
    if (!address.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
}

void configureApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("sekaidokei"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sekaidokei.Sekaidokei"));
    QApplication::setQuitOnLastWindowClosed(false); // only closing the clock window ends the program
    platform::installFontSubstitutes();
}

} // namespace app
