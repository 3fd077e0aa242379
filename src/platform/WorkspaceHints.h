#pragma once
// Showing a window on every workspace (virtual desktop), which Qt has no flag for: on X11 the window manager is
// asked through the _NET_WM_DESKTOP hint; elsewhere (offscreen, Wayland) nothing happens.
class QWindow;

namespace platform {

// Puts window on all workspaces, or back on the current one only. Call it again whenever the native window is
// made anew (changing a widget's window flags does that). Before the window is first shown it sets the hint the
// window manager reads when it maps the window; once the window is shown it asks the window manager, so call it
// after show() to change a shown window.
void setOnAllWorkspaces(QWindow* window, bool on);

// Whether the window manager shows window on all workspaces; false where that cannot be known.
bool isOnAllWorkspaces(QWindow* window);

} // namespace platform
