#pragma once
// Program start-up shared by main() and the tests: the platform choice (on the probes of platform/DisplayProbe.h),
// the session bus, application settings.
#include <QApplication>

#include <functional>
#include <string>

namespace app {

// Before the QApplication exists: on a Wayland session with an X server reachable (XWayland) and no platform
// chosen by the user, run on xcb, where windows may place themselves. Where only Wayland is there, run on Qt's
// Wayland plug-in if it is installed; where no display can be reached at all (no DISPLAY or WAYLAND_DISPLAY set,
// or none that answers), say so in one line on stderr and end the program with exit code 1 instead of letting Qt
// abort.
void choosePlatform();

// Before the QApplication exists: where no session bus can be found or started (no DBUS_SESSION_BUS_ADDRESS, no
// socket at $XDG_RUNTIME_DIR/bus, no dbus-launch), names that missing socket as the bus, so that looking for one
// fails at once instead of forking the program to search for dbus-launch before the first frame.
void avoidSessionBusAutolaunch();

// The address avoidSessionBusAutolaunch sets, or an empty string to leave the environment alone. current:
// DBUS_SESSION_BUS_ADDRESS (empty when unset); runtimeDir: XDG_RUNTIME_DIR.
std::string sessionBusAddressToSet(const std::string& current, const std::string& runtimeDir, bool busSocketExists,
                                   bool dbusLaunchFound);

// After the QApplication exists: names, fonts, and error boxes for what escapes a handler.
void configureApplication();

// What choosePlatform decides, kept apart from the process environment so that it can be tested. The last four
// are the ways of having no display at all, each told apart so that the message can name what is missing.
enum class PlatformChoice {
    QtDefault, // leave it to QT_QPA_PLATFORM (the user's choice) or to Qt's own default on a live X server
    Xcb,
    Wayland,
    NoDisplay,             // neither DISPLAY nor WAYLAND_DISPLAY is set
    XServerUnreachable,    // DISPLAY names an X server that does not answer, and WAYLAND_DISPLAY is not set
    CompositorUnreachable, // no Wayland compositor answers on WAYLAND_DISPLAY, and no X server answers either
    WaylandPluginMissing,  // a compositor answers but Qt's Wayland plug-in is not installed, and no X server answers
};

struct PlatformProbes {
    std::function<bool(const std::string& display)> xServerReachable;
    std::function<bool(const std::string& waylandDisplay)> compositorReachable;
    std::function<bool()> waylandPluginInstalled;
};

// chosen: QT_QPA_PLATFORM; waylandDisplay: WAYLAND_DISPLAY; x11Display: DISPLAY (empty when unset). The probes
// are asked only when the answer depends on them.
PlatformChoice decidePlatform(const std::string& chosen, const std::string& waylandDisplay,
                              const std::string& x11Display, const PlatformProbes& probes);

// For a choice that leaves no display: what choosePlatform prints on stderr, one line in Japanese and the same in
// English, each naming what is missing and what to do. Empty for a choice that has a display.
std::string noDisplayMessage(PlatformChoice choice, const std::string& waylandDisplay, const std::string& x11Display);

} // namespace app
