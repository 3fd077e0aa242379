#include "app/StartUp.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

bool xServerReachable(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return true; // on another host (an ssh tunnel, say): not worth a wait on the network here
    std::string number;
    for (std::size_t i = colon + 1; i < display.size() && display[i] != '.'; ++i) {
        if (display[i] < '0' || display[i] > '9')
            return false;
        number += display[i];
    }
    if (number.empty())
        return false;
    const std::string socketPath = "/tmp/.X11-unix/X" + number;
    return unixSocketAccepts(socketPath, false) || unixSocketAccepts(socketPath, true);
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
    if (::access("/usr/bin/dbus-launch", X_OK) == 0)
        return true;
    const std::string path = environmentValue("PATH");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(':', start);
        std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (folder.empty())
            folder = ".";
        if (::access((folder + "/dbus-launch").c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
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
