#pragma once
// Showing a window on every workspace (virtual desktop), and keeping it out of the task bar and the pager, which Qt
// has no flags for: on X11 the window manager is asked through the _NET_WM_DESKTOP and _NET_WM_STATE hints;
// elsewhere (offscreen, Wayland) nothing happens. And news of a window
// manager that starts managing a window shown while none ran, which then knows none of the states asked for.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QtGui/qwindowdefs.h>

#include <cstdint>

#include <functional>

class QWindow;

namespace platform {

// Puts window on all workspaces, or back on the current one only. Call it again whenever the native window is
// made anew (changing a widget's window flags does that). Before the window is first shown it sets the hint the
// window manager reads when it maps the window; once the window is shown it asks the window manager, so call it
// after show() to change a shown window.
void setOnAllWorkspaces(QWindow* window, bool on);

// Whether the window manager shows window on all workspaces; false where that cannot be known.
bool isOnAllWorkspaces(QWindow* window);

// Gives window an entry in the task bar and the pager, or keeps it out of both (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER). As setOnAllWorkspaces: before the window is shown it sets the hint the window manager
// reads when it maps the window (Qt keeps states of others when it writes its own); once shown it asks the window
// manager. Call it again whenever the native window is made anew.
void setShownInTaskBar(QWindow* window, bool shown);

// Tells when a window manager that started (or took over) while window was shown has framed it: the states asked
// for before (always on top, all workspaces) reached no window manager and are to be asked for again. On X11 it
// hears, among the events Qt receives, the root's _NET_SUPPORTING_WM_CHECK set anew, then the window reparented
// into a frame; elsewhere it tells nothing.
class WindowManagerWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // windowId: the native window as it is now (a window may be made anew). The watcher is owned by owner.
    WindowManagerWatcher(QObject* owner, std::function<WId()> windowId);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void windowManagerAppeared();

private:
    std::function<WId()> windowId_;
    std::uint32_t supportingCheck_ = 0; // the atom _NET_SUPPORTING_WM_CHECK
    std::uint32_t root_ = 0;
    bool started_ = false; // a window manager started and has not framed the window yet
};

} // namespace platform
