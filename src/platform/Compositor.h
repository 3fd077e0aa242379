#pragma once
// Whether the desktop has a compositing manager, which alone shows a window's opacity: on X11, the owner of the
// screen's _NET_WM_CM_S<n> selection (the EWMH's sign of one); elsewhere it cannot be known.
#include <optional>

class QWindow;

namespace platform {

// Whether a compositing manager runs for window's X screen now; none where that cannot be known (no X11, no native
// window yet). A few round trips to the X server: ask when it matters, as a menu opens.
std::optional<bool> compositorRunning(QWindow* window);

} // namespace platform
