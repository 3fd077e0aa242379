#pragma once
// Whether a display can be reached before the QApplication exists: an X server named by a DISPLAY value, a Wayland
// compositor named by a WAYLAND_DISPLAY value, and Qt's Wayland plug-in. Each probe connects and hangs up at once;
// a display on another machine is given a bounded time to answer.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

// Where the X server of a DISPLAY value listens, as xcb reads the value ([PROTOCOL/]HOST:NUMBER[.SCREEN], parsed
// by xcb_parse_display) and as it then connects.
struct XServerAddress {
    // The local socket /tmp/.X11-unix/XNUMBER (also tried as an abstract socket), for no host or the host "unix";
    // empty for a display on TCP.
    std::string socketPath;
    // TCP port 6000 + NUMBER on this host: the display's host, or "localhost" where xcb falls back to it from a
    // local socket that does not answer. Empty for none.
    std::string tcpHost;
    int tcpPort = 0;
    // Whether tcpHost is another machine, which may not answer a connection at all. This machine (localhost,
    // 127.0.0.0/8, ::1, its own name) answers or refuses at once.
    bool remote = false;
};

// Empty when the value names no display xcb could connect to. ownHostName: this machine's name (gethostname).
std::optional<XServerAddress> xServerAddress(const std::string& display, const std::string& ownHostName);

// Whether the X server named by a DISPLAY value accepts a connection: on its local socket, or on its TCP port. A
// display on another machine is given about two seconds to answer.
bool xServerReachable(const std::string& display);

// Whether something accepts a TCP connection on host:port within limit (host is looked up first, as xcb looks it
// up).
bool tcpPortAccepts(const std::string& host, int port, std::chrono::milliseconds limit);

// Whether a Wayland compositor listens on the socket named by a WAYLAND_DISPLAY value (a name in
// XDG_RUNTIME_DIR, or an absolute path).
bool compositorReachable(const std::string& waylandDisplay);

// Whether Qt can find a Wayland platform plug-in (Debian's qt6-wayland).
bool waylandPluginInstalled();

} // namespace platform
