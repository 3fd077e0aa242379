/*
 * Asks the X server three things in turn, each answer needed for the next: the root above the
 * window, the atom of that screen's compositor selection, and the selection's owner. Each step
 * waits for its reply, and a failed one ends in nullopt, so false means only that the server named
 * no owner.
 */
#include "platform/Compositor.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The number of the X screen whose root is root, counted as the server lists them; 0 where none is.
int screenNumber(xcb_connection_t* connection, xcb_window_t root)
{
    int number = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++number) {
        if (it.data->root == root)
            return number;
    }
    return 0;
}

} // namespace

std::optional<bool> compositorRunning(QWindow* window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // winId() would create a native window where there is none, so handle() is tested first.
    if (!connection || !window || !window->handle())
        return std::nullopt;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(window->winId())), nullptr));
    if (!tree)
        return std::nullopt;
    // A root found second in the server's list gives 1, and so _NET_WM_CM_S1.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber(connection, tree->root));
    // The 0 has the server make the atom if it does not exist yet, so a desktop that never had a
    // compositor gives false and not a failed query.
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()), nullptr));
    if (!atom)
        return std::nullopt;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    if (!owner)
        return std::nullopt;
    return owner->owner != XCB_WINDOW_NONE;
}

} // namespace platform
