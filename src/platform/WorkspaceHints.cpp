/*
 * Sets and reads the hints by which an X11 window manager keeps a window on every desktop or out
 * of the task bar, over the XCB connection Qt already holds. Both setters branch on visibility: a
 * hidden window has its property written directly, a visible one has a client message sent to the
 * root. Without an X11 connection, or when an atom cannot be had, they return and change nothing.
 * The watcher is a native event filter that turns two X events, seen in order, into one queued
 * signal.
 */
#include "platform/WorkspaceHints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The desktop number that stands for all of them.
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

// XCB hands each reply over as a malloc'd block that the caller releases with free(); unique_ptr's
// default delete would not match.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Null before the application object exists and when Qt runs on a platform other than X11; callers
// take that as nothing to do. The connection belongs to Qt and must not be closed here.
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer on each call. The 0 (only_if_exists) makes the server create a
// name it does not have, so XCB_ATOM_NONE means the request failed, not that the window manager
// lacks the hint.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::uint32_t> cardinal(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // An unset property comes back with format 0, and one of another type with its real format but
    // no bytes. Both tests are needed before four bytes are read from the reply.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// Asked of the window itself, so that the root is that of the window's own screen. XCB_WINDOW_NONE
// when the query fails, as for a window that no longer exists.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Sends a request to the window manager about window (EWMH: a client message to the root, from an application).
void askWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                      const std::array<std::uint32_t, 4>& data)
{
    const xcb_window_t root = rootOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t event;
    // xcb_send_event copies 32 bytes as they stand, so what is not set below must be zero rather
    // than leftover stack contents.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // The message is delivered to clients that selected either of these masks on the root, and the
    // window manager holds the redirect one.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // XCB buffers requests; unflushed, the message would wait until something else on the
    // connection flushes.
    xcb_flush(connection);
}

// Reads up to 1024 atoms, the length being counted in 32-bit units. The value length is in bytes,
// hence the division: two atoms are 8 bytes. An unset property or a failed request gives an empty
// list.
std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

void setOnAllWorkspaces(QWindow* window, bool on)
{
    xcb_connection_t* connection = window ? x11Connection() : nullptr;
    if (!connection)
        return;
    // winId() creates the native window if there is none yet, so a window never shown already has
    // an id to put the property on.
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t wmDesktop = atom(connection, "_NET_WM_DESKTOP");
    if (wmDesktop == XCB_ATOM_NONE)
        return;
    if (!window->isVisible()) {
        // A window manager reads the hint when it maps the window; without it the window goes on the current one.
        if (on)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, wmDesktop, XCB_ATOM_CARDINAL, 32, 1,
                                &kAllDesktops);
        else
            xcb_delete_property(connection, id, wmDesktop);
        xcb_flush(connection);
        return;
    }
    // A shown window belongs to the window manager, which is asked to move it.
    std::uint32_t desktop = kAllDesktops;
    // Leaving all desktops needs a definite one to go to, so the current desktop is read from the
    // root; where the root does not tell it, desktop 0 is asked for.
    if (!on) {
        const xcb_window_t root = rootOf(connection, id);
        if (root == XCB_WINDOW_NONE)
            return;
        desktop = cardinal(connection, root, atom(connection, "_NET_CURRENT_DESKTOP")).value_or(0);
    }
    askWindowManager(connection, id, wmDesktop, {desktop, 1, 0, 0});
}

// Reads the property afresh from the server. Just after setOnAllWorkspaces() on a shown window the
// old answer may still come back, since the window manager acts on the message in its own time. An
// unset property is an empty optional, which compares unequal and gives false.
bool isOnAllWorkspaces(QWindow* window)
{
    xcb_connection_t* connection = window ? x11Connection() : nullptr;
    if (!connection)
        return false;
    const xcb_atom_t wmDesktop = atom(connection, "_NET_WM_DESKTOP");
    return wmDesktop != XCB_ATOM_NONE && cardinal(connection, xcb_window_t(window->winId()), wmDesktop) == kAllDesktops;
}

void setShownInTaskBar(QWindow* window, bool shown)
{
    xcb_connection_t* connection = window ? x11Connection() : nullptr;
    if (!connection)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t wmState = atom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skips{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                          atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (wmState == XCB_ATOM_NONE || skips[0] == XCB_ATOM_NONE || skips[1] == XCB_ATOM_NONE)
        return;
    if (!window->isVisible()) {
        // The states already there (Qt's own, for one) stay; only the two skips are added or taken out.
        std::vector<xcb_atom_t> states = atomList(connection, id, wmState);
        // Taken out in both cases, so that repeated calls never list a skip twice: a list of one
        // other state and SKIP_TASKBAR shrinks to the other state, then gets both skips again if
        // the window is to stay hidden from the bar.
        std::erase_if(states, [&](xcb_atom_t state) { return state == skips[0] || state == skips[1]; });
        if (!shown)
            states.insert(states.end(), skips.begin(), skips.end());
        if (states.empty())
            xcb_delete_property(connection, id, wmState);
        else
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, wmState, XCB_ATOM_ATOM, 32,
                                std::uint32_t(states.size()), states.data());
        xcb_flush(connection);
        return;
    }
    // _NET_WM_STATE_REMOVE 0, _NET_WM_STATE_ADD 1; the request comes from an application.
    askWindowManager(connection, id, wmState, {shown ? 0u : 1u, skips[0], skips[1], 1});
}

// Where any step here fails the filter is not installed and the signal never comes. The root
// watched is that of the first screen.
WindowManagerWatcher::WindowManagerWatcher(QObject* owner, std::function<WId()> windowId)
    : QObject(owner), windowId_(std::move(windowId))
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    supportingCheck_ = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (supportingCheck_ == XCB_ATOM_NONE || !screens.rem)
        return;
    root_ = screens.data->root;
    // Qt listens to the root's property changes and to its own windows' structure: nothing more is asked of X.
    qGuiApp->installNativeEventFilter(this);
}

// Returns false in every case, so Qt still handles each event seen here.
bool WindowManagerWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client with SendEvent; it is cleared so that such
    // events match the same cases.
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == root_ && property->atom == supportingCheck_ &&
            property->state == XCB_PROPERTY_NEW_VALUE)
            started_ = true;
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        // Handled by Qt after this filter: the signal goes out once Qt has taken the frame in.
        if (started_ && reparent->window == xcb_window_t(windowId_()) && reparent->parent != root_) {
            started_ = false;
            QMetaObject::invokeMethod(this, &WindowManagerWatcher::windowManagerAppeared, Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace platform
