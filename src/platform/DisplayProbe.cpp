#include "platform/DisplayProbe.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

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
    const socklen_t length = abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size())
                                      : socklen_t(sizeof(address));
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

std::optional<XServerAddress> xServerAddress(const std::string& display, const std::string& ownHostName)
{
    // Given no name, xcb_parse_display reads DISPLAY itself; an empty value names no display.
    if (display.empty())
        return std::nullopt;
    char* parsedHost = nullptr;
    int number = 0;
    int screen = 0;
    if (!xcb_parse_display(display.c_str(), &parsedHost, &number, &screen))
        return std::nullopt;
    std::string host = parsedHost;
    std::free(parsedHost);
    // The parser keeps the protocol to itself: it is what stands before the last slash, and xcb's connection reads
    // it as below.
    const std::size_t slash = display.rfind('/');
    const std::string protocol = slash == std::string::npos ? std::string() : display.substr(0, slash);
    // The parser takes the number with strtoul, which lets a sign through; xcb's port, a 16-bit 6000 + NUMBER,
    // would wrap round to another display's for a number past the last port.
    if (number < 0 || number > 65535 - 6000)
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
        address.socketPath = "/tmp/.X11-unix/X" + std::to_string(number);
        if (protocol.empty() && host.empty())
            address.tcpHost = "localhost";
    }
    if (!address.tcpHost.empty())
        address.tcpPort = 6000 + number;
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
    return !address->tcpHost.empty() &&
           tcpPortAccepts(address->tcpHost, address->tcpPort, address->remote ? 2s : 500ms);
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

} // namespace platform
