#include "ClockWindows.h"

#include "ClockProcess.h"
#include "DialogLayout.h"

namespace e2e {

namespace {

// On the face, off the marks and the tiny button.
constexpr QPoint kPlainFacePoint(30, 40);

QString pointText(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

WindowGeometry waitForClock(const XSession& session, int timeoutMs)
{
    WindowGeometry g;
    waitUntil(
        [&] {
            const QList<qulonglong> windows = session.findWindows(ClockProcess::clockWindowPattern());
            if (windows.size() != 1)
                return false;
            g = session.geometry(windows.front());
            return g.viewable;
        },
        timeoutMs);
    return g;
}

WindowGeometry waitUntilSettled(const XSession& session, qulonglong window, int timeoutMs)
{
    WindowGeometry last;
    WindowGeometry now;
    waitUntil(
        [&] {
            now = session.geometry(window);
            const bool same = now.viewable && now.outer() == last.outer();
            last = now;
            return same;
        },
        timeoutMs, 300);
    return now;
}

WindowGeometry setClockTitled(const XSession& session, bool titled, int timeoutMs)
{
    WindowGeometry g = waitForClock(session, timeoutMs);
    if (!g.viewable || (g.frameTop > 0) == titled)
        return g;
    if (!session.doubleClick(g.client.topLeft() + kPlainFacePoint))
        return {};
    // The window is recreated, mapped, framed and may then be moved by the window manager: wait until it is in the
    // new state and has stood still between two looks.
    WindowGeometry last;
    waitUntil(
        [&] {
            g = waitForClock(session, timeoutMs);
            const bool settled = g.viewable && (g.frameTop > 0) == titled && g.outer() == last.outer();
            last = g;
            return settled;
        },
        timeoutMs, 250);
    return g;
}

qulonglong openDialog(const XSession& session, int timeoutMs, WindowGeometry* geometry, QString* why)
{
    const WindowGeometry clock = waitForClock(session, timeoutMs);
    const QPoint button = clock.client.topLeft() + layout::centre(layout::kClockButton);
    auto fail = [&](const QString& text) -> qulonglong {
        if (why)
            *why = text;
        return 0;
    };
    if (!clock.viewable)
        return fail(QStringLiteral("no clock window to open the dialog from"));
    if (!session.click(button))
        return fail(QStringLiteral("xdotool could not click at ") + pointText(button));
    const qulonglong dialog = session.waitForWindow(layout::dialogPattern(), timeoutMs);
    if (!dialog)
        return fail(QStringLiteral("no dialog after a click at %1 on the clock's button; clock %2")
                        .arg(pointText(button), clock.toString()));
    // Framed (frame extents set, the client of the dialog's size), then standing still.
    WindowGeometry g;
    const bool framed = waitUntil(
        [&] {
            g = session.geometry(dialog);
            return g.viewable && g.frameTop > 0 && g.client.size() == layout::kDialogClient;
        },
        timeoutMs);
    if (framed)
        g = waitUntilSettled(session, dialog, timeoutMs);
    if (!framed || !g.viewable)
        return fail(QStringLiteral("the dialog did not settle: ") + g.toString());
    if (geometry)
        *geometry = g;
    return dialog;
}

} // namespace e2e
