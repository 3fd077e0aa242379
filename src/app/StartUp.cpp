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
    if (waylandDisplay.empty())
        return PlatformChoice::QtDefault; // not a Wayland session: Qt runs on X as always
    // Window placement is the heart of this program and Wayland forbids it to clients: prefer XWayland.
    if (!x11Display.empty() && probes.xServerReachable(x11Display))
        return PlatformChoice::Xcb;
    if (probes.waylandPluginInstalled() && probes.compositorReachable(waylandDisplay))
        return PlatformChoice::Wayland;
    return PlatformChoice::NoDisplay;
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
    switch (decidePlatform(environmentValue("QT_QPA_PLATFORM"), environmentValue("WAYLAND_DISPLAY"),
                           environmentValue("DISPLAY"), probes)) {
    case PlatformChoice::QtDefault:
        return;
    case PlatformChoice::Xcb:
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    case PlatformChoice::Wayland:
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
    case PlatformChoice::NoDisplay:
        break;
    }
    // Qt would abort with a core dump here; a plain message tells the user what is missing.
    std::fputs("世界時計: X サーバーに接続できず、Wayland 用の Qt プラグイン (qt6-wayland) も使えません。\n"
               "sekaidokei: no X server is reachable (XWayland) and Qt's Wayland platform plug-in "
               "(package qt6-wayland) is not installed or finds no compositor.\n",
               stderr);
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
