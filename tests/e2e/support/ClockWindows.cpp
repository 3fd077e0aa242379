#include "ClockWindows.h"

#include "ClockProcess.h"
#include "DialogLayout.h"

#include <cstdlib>

namespace e2e {

namespace {

// On the face, off the marks and the tiny button.
constexpr QPoint kPlainFacePoint(30, 40);

QString pointText(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// What windows of that name exist, shown or not: a window made and never mapped tells another story than none.
QString hiddenWindowsText(const XSession& session, const QString& namePattern)
{
    const CommandResult r = session.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                                    namePattern});
    QStringList windows;
    for (const QByteArray& line : r.out.split('\n')) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        if (ok)
            windows << QStringLiteral("%1: %2").arg(id).arg(session.geometry(id).toString());
    }
    return windows.isEmpty() ? QStringLiteral("no window of that name at all")
                             : QStringLiteral("windows of that name: ") + windows.join(QStringLiteral("; "));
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

WindowGeometry waitForClockAt(const XSession& session, QPoint at, int timeoutMs)
{
    WindowGeometry g;
    waitUntil(
        [&] {
            g = waitForClock(session, timeoutMs);
            return g.outer().topLeft() == at;
        },
        timeoutMs);
    return g;
}

WindowGeometry dragClock(const XSession& session, QPoint to, bool staysTitled, int timeoutMs, QString* why)
{
    auto fail = [&](const QString& text) -> WindowGeometry {
        if (why)
            *why = text;
        return {};
    };
    const WindowGeometry titled = setClockTitled(session, true, timeoutMs);
    if (!titled.viewable || titled.frameTop == 0)
        return fail(QStringLiteral("the title bar did not come: ") + titled.toString());
    // A third along the title bar: clear of its buttons.
    const QPoint grip = titled.outer().topLeft() + QPoint(titled.outer().width() / 3, titled.frameTop / 2);
    if (!session.drag(grip, grip + to - titled.outer().topLeft()))
        return fail(QStringLiteral("xdotool could not drag from ") + pointText(grip));
    const WindowGeometry dragged = waitForClockAt(session, to, timeoutMs);
    if (dragged.outer().topLeft() != to)
        return fail(QStringLiteral("dragged to %1, clock at %2").arg(pointText(to), dragged.toString()));
    if (staysTitled)
        return dragged;
    const WindowGeometry borderless = setClockTitled(session, false, timeoutMs);
    if (!borderless.viewable || borderless.frameTop != 0 || borderless.outer().topLeft() != to)
        return fail(QStringLiteral("dragged to %1, without its title bar at %2").arg(pointText(to), borderless.toString()));
    return borderless;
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
        return fail(QStringLiteral("no dialog after a click at %1 on the clock's button; clock %2; %3")
                        .arg(pointText(button), clock.toString(), hiddenWindowsText(session, layout::dialogPattern())));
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

bool waitForNoWindow(const XSession& session, const QString& namePattern, int timeoutMs)
{
    return waitUntil([&] { return session.findWindows(namePattern).isEmpty(); }, timeoutMs);
}

bool startCountdown(const XSession& session, const CountdownChoice& choice, int timeoutMs, QString* why)
{
    WindowGeometry dialog;
    if (!openDialog(session, timeoutMs, &dialog, why))
        return false;
    const QPoint at = dialog.client.topLeft();
    auto click = [&](QRect control) { return session.click(at + layout::centre(control)); };
    if ((choice.stepMinutes && !click(layout::kMinutesUp)) || (choice.alarm && !click(layout::kAlarmBox)) ||
        (choice.message && !click(layout::kMessageBox)) || !click(layout::kSetButton) || !click(layout::kOkButton)) {
        if (why)
            *why = QStringLiteral("xdotool could not click the dialog's controls");
        return false;
    }
    if (!waitForNoWindow(session, layout::dialogPattern(), timeoutMs)) {
        if (why)
            *why = QStringLiteral("ＯＫ did not hide the dialog");
        return false;
    }
    return true;
}

QString waitForIndicator(const XSession& session, QPoint clockClientTopLeft, bool shown, int timeoutMs)
{
    const QRect area = layout::indicatorArea(clockClientTopLeft);
    return session.waitForScreen(
        [&](const QImage& screen) {
            const int ink = layout::countPixels(screen, area, layout::isInk);
            // "■" fills most of the middle of the button; without it the middle is the plain button face.
            if (shown ? ink >= area.width() * area.height() / 3 : ink == 0)
                return QString();
            return QStringLiteral("the clock's button shows %1 dark pixels in its middle, waiting for %2")
                .arg(ink)
                .arg(shown ? QStringLiteral("\"■\"") : QStringLiteral("no caption"));
        },
        timeoutMs);
}

QString messageWindowShowsMessage(const QImage& screen, const WindowGeometry& g)
{
    const QRect client = g.client;
    const QRect field = layout::kMessageEdit.translated(client.topLeft());
    const int lime = layout::countPixels(screen, client, [](QRgb c) { return c == layout::kLime; });
    const int limeInField = layout::countPixels(screen, field, [](QRgb c) { return c == layout::kLime; });
    const int around = client.width() * client.height() - field.width() * field.height();
    if (lime - limeInField != around)
        return QStringLiteral("%1 of the %2 pixels around the message field are lime (window %3)")
            .arg(lime - limeInField)
            .arg(around)
            .arg(g.toString());
    const QRect inside = field.adjusted(3, 3, -3, -3);
    const QRgb background = screen.pixel(inside.topLeft());
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QRgb c = screen.pixel(x, y);
            const int difference = std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                                   std::abs(qBlue(c) - qBlue(background));
            if (difference > 96 && c != layout::kLime) {
                if (first < 0)
                    first = x - field.left();
                last = x - field.left();
                break;
            }
        }
    const int wide = layout::kMessageCharacters * layout::kMessageFontPixels;
    if (first < 0 || first > layout::kMessageFontPixels || last < wide * 3 / 4 || last > wide + layout::kMessageFontPixels)
        return QStringLiteral("text in the message field from x %1 to %2 (want it to start within %3 pixels and end "
                              "near %4)")
            .arg(first)
            .arg(last)
            .arg(layout::kMessageFontPixels)
            .arg(wide);
    return {};
}

} // namespace e2e
