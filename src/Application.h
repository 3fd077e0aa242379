#pragma once
// Program start-up shared by main() and the tests: application settings, fonts, the platform choice.

namespace app {

// Before the QApplication exists: on a Wayland session with an X server reachable (XWayland) and no platform
// chosen by the user, run on xcb, where windows may place themselves.
void choosePlatform();

// After the QApplication exists: names, fonts.
void configureApplication();

} // namespace app
