/*
 * Drives the clock's windows as a user would, with mouse and keys through an XSession, and reads
 * their state back from window geometry and screen pixels. The window manager frames and moves
 * windows in its own time, so actions are followed by waits for a window to be viewable, framed or
 * still. Larger actions build on smaller ones: dragClock() on setClockTitled() and
 * waitForClockAt(), startCountdownFrom() on openDialogFrom(). waitForClock() wants a single clock
 * window; with several, the functions taking a face's corner are used. Where a function returns a
 * QString as its verdict, an empty one means success.
 */
#include "ClockWindows.h"

#include "ClockProcess.h"
#include "DialogLayout.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

constexpr QPoint kColonCentre(112, 38); // inside the colon's upper dot
constexpr QRgb kBlue = 0xFF0000FF;      // the colon of an odd tick; lime of an even one

// What windows of that name exist, shown or not: a window made and never mapped tells another story than none.
QString hiddenWindowsText(const XSession& session, const QString& namePattern)
{
    // The search goes without --onlyvisible, so xdotool lists unmapped windows too.
    const CommandResult r =
        session.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), namePattern});
    QStringList windows;
    for (const QByteArray& line : r.out.split('\n')) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        // Skips what is not a window number, such as the empty piece after the last newline.
        if (ok)
            windows << QStringLiteral("%1: %2").arg(id).arg(session.geometry(id).toString());
    }
    return windows.isEmpty() ? QStringLiteral("no window of that name at all")
                             : QStringLiteral("windows of that name: ") + windows.join(QStringLiteral("; "));
}

} // namespace

QPoint cornerOf(QRect area, int corner, QSize outer)
{
    // Corners count 0 top left, 1 top right, 2 bottom left, 3 bottom right, and the result is
    // where the window's outer top left corner goes. In an area of 1280 x 720 at (0, 0), a window
    // of 200 x 100 in corner 3 goes to (1080, 620). x() + width() is used because QRect::right()
    // is one less.
    const bool right = corner == 1 || corner == 3;
    const bool bottom = corner == 2 || corner == 3;
    return QPoint(right ? area.x() + area.width() - outer.width() : area.x(),
                  bottom ? area.y() + area.height() - outer.height() : area.y());
}

WindowGeometry waitForClock(const XSession& session, int timeoutMs)
{
    WindowGeometry g;
    waitUntil(
        [&] {
            const QList<qulonglong> windows = session.findWindows(ClockProcess::clockWindowPattern());
            // Several matches are no answer either, as nothing tells which one is meant. After a
            // timeout the caller finds viewable false in the result.
            if (windows.size() != 1)
                return false;
            g = session.geometry(windows.front());
            return g.viewable;
        },
        timeoutMs);
    return g;
}

QList<ClockFace> waitForClockFaces(const XSession& session, qsizetype count, int timeoutMs)
{
    QList<ClockFace> faces;
    QList<ClockFace> last;
    auto outers = [](const QList<ClockFace>& list) {
        QList<QRect> rects;
        for (const ClockFace& face : list)
            rects.append(face.geometry.outer());
        return rects;
    };
    waitUntil(
        [&] {
            faces.clear();
            for (const qulonglong window : session.findWindows(ClockProcess::clockWindowPattern()))
                faces.append({window, session.geometry(window)});
            // The search's own order may change between looks. Sorted from top to bottom, then
            // left to right, the lists can be compared place by place, and callers get the faces
            // in a fixed order.
            std::sort(faces.begin(), faces.end(), [](const ClockFace& a, const ClockFace& b) {
                const QPoint pa = a.geometry.outer().topLeft();
                const QPoint pb = b.geometry.outer().topLeft();
                return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
            });
            // Asks for the right number of faces, each viewable, at the same places in two looks
            // running. At the first look last is still empty, so a count above 0 cannot pass on a
            // single look.
            const bool settled =
                faces.size() == count &&
                std::all_of(faces.cbegin(), faces.cend(), [](const ClockFace& f) { return f.geometry.viewable; }) &&
                outers(faces) == outers(last);
            last = faces;
            return settled;
        },
        timeoutMs, 300);
    // After a timeout this is the last look, so its size need not be count.
    return faces;
}

WindowGeometry waitUntilSettled(const XSession& session, qulonglong window, int timeoutMs)
{
    WindowGeometry last;
    WindowGeometry now;
    waitUntil(
        [&] {
            now = session.geometry(window);
            // The first look is compared with a default geometry, so a window normally has to be
            // seen twice at one place. After a timeout the result can be a viewable window that is
            // still moving.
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
    // A frame height above 0 stands for the title bar. A clock already in the wanted state is
    // returned untouched, since the double click below toggles and would take it out of that
    // state.
    if (!g.viewable || (g.frameTop > 0) == titled)
        return g;
    if (!session.doubleClick(g.client.topLeft() + kPlainFacePoint))
        return {};
    // The window is recreated, mapped, framed and may then be moved by the window manager: wait until it is in the
    // new state and has stood still between two looks.
    WindowGeometry last;
    waitUntil(
        [&] {
            // Looked up by its title each time, because the recreated window has another id.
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
            // outer() includes the frame, so for a titled clock this is the corner of its title
            // bar, not of its face.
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
    // A borderless clock has nothing to grip, so it is given its title bar first.
    const WindowGeometry titled = setClockTitled(session, true, timeoutMs);
    // setClockTitled() hands back its last look even when the change did not come, so the state is
    // tested again here.
    if (!titled.viewable || titled.frameTop == 0)
        return fail(QStringLiteral("the title bar did not come: ") + titled.toString());
    // A third along the title bar: clear of its buttons.
    const QPoint grip = titled.outer().topLeft() + QPoint(titled.outer().width() / 3, titled.frameTop / 2);
    // The pointer travels as far as the window's corner has to. With the corner at (100, 80), the
    // grip at (170, 90) and to at (300, 200), it is released at (370, 210).
    if (!session.drag(grip, grip + to - titled.outer().topLeft()))
        return fail(QStringLiteral("xdotool could not drag from ") + pointText(grip));
    const WindowGeometry dragged = waitForClockAt(session, to, timeoutMs);
    if (dragged.outer().topLeft() != to)
        return fail(QStringLiteral("dragged to %1, clock at %2").arg(pointText(to), dragged.toString()));
    if (staysTitled)
        return dragged;
    const WindowGeometry borderless = setClockTitled(session, false, timeoutMs);
    // Taking the title bar off has to leave the outer corner where it was: the face then begins
    // where the title bar did.
    if (!borderless.viewable || borderless.frameTop != 0 || borderless.outer().topLeft() != to)
        return fail(
            QStringLiteral("dragged to %1, without its title bar at %2").arg(pointText(to), borderless.toString()));
    return borderless;
}

qulonglong openDialog(const XSession& session, int timeoutMs, WindowGeometry* geometry, QString* why)
{
    const WindowGeometry clock = waitForClock(session, timeoutMs);
    if (!clock.viewable) {
        if (why)
            *why = QStringLiteral("no clock window to open the dialog from");
        return 0;
    }
    // The button is found from the client's corner, so it is the same distance away with and
    // without a title bar.
    return openDialogFrom(session, clock.client.topLeft(), timeoutMs, geometry, why);
}

qulonglong openDialogFrom(const XSession& session, QPoint clockClientTopLeft, int timeoutMs, WindowGeometry* geometry,
                          QString* why)
{
    const QPoint button = clockClientTopLeft + layout::centre(layout::kClockButton);
    auto fail = [&](const QString& text) -> qulonglong {
        if (why)
            *why = text;
        return 0;
    };
    if (!session.click(button))
        return fail(QStringLiteral("xdotool could not click at ") + pointText(button));
    const qulonglong dialog = session.waitForWindow(layout::dialogPattern(), timeoutMs);
    // Window 0 stands for none. The list of hidden windows tells a click that did nothing from a
    // dialog that was made but not shown.
    if (!dialog)
        return fail(QStringLiteral("no dialog after a click at %1 on the clock's button (face at %2); %3")
                        .arg(pointText(button), pointText(clockClientTopLeft),
                             hiddenWindowsText(session, layout::dialogPattern())));
    // Framed (frame extents set, the client of the dialog's size), then standing still.
    WindowGeometry g;
    // The size must match exactly, since callers click the controls at fixed offsets from the
    // client's corner; a geometry read before the frame was in place would send those clicks
    // elsewhere.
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
    // Written only on success, so after a failure the caller's geometry is as it was.
    if (geometry)
        *geometry = g;
    return dialog;
}

bool waitForNoWindow(const XSession& session, const QString& namePattern, int timeoutMs)
{
    // Also true at once when no such window was shown before, so by itself it does not prove that
    // one was closed.
    return waitUntil([&] { return session.findWindows(namePattern).isEmpty(); }, timeoutMs);
}

bool startCountdown(const XSession& session, const CountdownChoice& choice, int timeoutMs, QString* why)
{
    const WindowGeometry clock = waitForClock(session, timeoutMs);
    if (!clock.viewable) {
        if (why)
            *why = QStringLiteral("no clock window to open the dialog from");
        return false;
    }
    return startCountdownFrom(session, clock.client.topLeft(), choice, timeoutMs, why);
}

bool startCountdownFrom(const XSession& session, QPoint clockClientTopLeft, const CountdownChoice& choice,
                        int timeoutMs, QString* why)
{
    WindowGeometry dialog;
    if (!openDialogFrom(session, clockClientTopLeft, timeoutMs, &dialog, why))
        return false;
    const QPoint at = dialog.client.topLeft();
    auto click = [&](QRect control) { return session.click(at + layout::centre(control)); };
    // The || chain fixes the order and stops at the first click that fails: the choices come
    // first, then the set button, and ＯＫ last because it hides the dialog. One click steps the
    // minutes once or toggles a box, so the choice describes changes to the dialog as it opened,
    // not final values.
    if ((choice.stepMinutes && !click(layout::kMinutesUp)) || (choice.alarm && !click(layout::kAlarmBox)) ||
        (choice.message && !click(layout::kMessageBox)) || !click(layout::kSetButton) || !click(layout::kOkButton)) {
        if (why)
            *why = QStringLiteral("xdotool could not click the dialog's controls");
        return false;
    }
    // Waiting here keeps the next step from meeting a dialog that still covers part of the screen.
    if (!waitForNoWindow(session, layout::dialogPattern(), timeoutMs)) {
        if (why)
            *why = QStringLiteral("ＯＫ did not hide the dialog");
        return false;
    }
    return true;
}

QString waitForNextTick(const XSession& session, QPoint clockClientTopLeft, int timeoutMs)
{
    const QPoint colon = clockClientTopLeft + kColonCentre;
    // The colour to compare with is read at the call, so what is waited for is a change after it,
    // not the tick already showing.
    const QImage now = session.grabScreen();
    if (now.isNull())
        return QStringLiteral("the screen could not be read");
    const QRgb before = now.pixel(colon);
    return session.waitForScreen(
        [&](const QImage& screen) {
            const QRgb c = screen.pixel(colon);
            // The colon alternates between the two colours. Any other colour, such as that of
            // something drawn over the face, is not taken for a tick. Looks have to come closer
            // together than two ticks, after which the colour is the same again.
            return c != before && (c == kBlue || c == layout::kLime) ? QString()
                                                                     : QStringLiteral("the colon has not changed");
        },
        timeoutMs);
}

QString waitForTicks(const XSession& session, QPoint clockClientTopLeft, int count, int timeoutMs)
{
    // timeoutMs holds for each tick, so the whole wait can last count times as long.
    for (int i = 0; i < count; ++i) {
        const QString why = waitForNextTick(session, clockClientTopLeft, timeoutMs);
        if (!why.isEmpty())
            return QStringLiteral("tick %1 of %2: %3").arg(i + 1).arg(count).arg(why);
    }
    return {};
}

QString waitForIndicator(const XSession& session, QPoint clockClientTopLeft, bool shown, int timeoutMs)
{
    const QRect area = layout::indicatorArea(clockClientTopLeft);
    return session.waitForScreen(
        [&](const QImage& screen) {
            // In an area of 12 x 12, 48 dark pixels are enough for "shown", while "not shown"
            // allows none. Anything from 1 to 47 satisfies neither, so a half drawn button keeps
            // the wait going.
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
    // Lime is counted in the whole client and in the field; the difference is the lime around the
    // field. With a client of 300 x 100 and a field of 200 x 20, all 26000 pixels around it must
    // be lime, so even a small overlapping window shows.
    const int lime = layout::countPixels(screen, client, [](QRgb c) { return c == layout::kLime; });
    const int limeInField = layout::countPixels(screen, field, [](QRgb c) { return c == layout::kLime; });
    const int around = client.width() * client.height() - field.width() * field.height();
    if (lime - limeInField != around)
        return QStringLiteral("%1 of the %2 pixels around the message field are lime (window %3)")
            .arg(lime - limeInField)
            .arg(around)
            .arg(g.toString());
    // Three pixels in from each side leave out the field's border, and the first pixel there
    // serves as the background, so no text may reach that corner.
    const QRect inside = field.adjusted(3, 3, -3, -3);
    const QRgb background = screen.pixel(inside.topLeft());
    int first = -1;
    int last = -1;
    // Goes column by column, and one clearly different pixel is enough to count a column as text.
    // first and last end up as the leftmost and rightmost such columns, measured from the field's
    // left edge.
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QRgb c = screen.pixel(x, y);
            const int difference = std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                                   std::abs(qBlue(c) - qBlue(background));
            // The limit passes over faint smoothing at the edges of characters: on white, a grey
            // of 223 differs by 3 x 32 = 96 and does not count, one of 222 differs by 99 and does.
            if (difference > 96 && c != layout::kLime) {
                if (first < 0)
                    first = x - field.left();
                last = x - field.left();
                break;
            }
        }
    // Takes each character to be as wide as the font's pixel size. For 10 characters of 16 pixels
    // wide is 160: the text must start at 0 to 16 and end at 120 to 176, so both a cut text and
    // one in a much wider font are refused. first is still -1 when no text was found.
    const int wide = layout::kMessageCharacters * layout::kMessageFontPixels;
    if (first < 0 || first > layout::kMessageFontPixels || last < wide * 3 / 4 ||
        last > wide + layout::kMessageFontPixels)
        return QStringLiteral("text in the message field from x %1 to %2 (want it to start within %3 pixels and end "
                              "near %4)")
            .arg(first)
            .arg(last)
            .arg(layout::kMessageFontPixels)
            .arg(wide);
    return {};
}

QString MenuTicks::toString() const
{
    auto tick = [](bool on) { return on ? QStringLiteral("ticked") : QStringLiteral("unticked"); };
    // The captions stand in the text itself, so that a failure can be compared with the menu on
    // the screen.
    return QStringLiteral(
               "実際の時刻で表示 %1, 常に手前に表示 %2, すべてのワークスペースに表示 %3, タスクバーに表示 %4, "
               "ログイン時に起動 %5")
        .arg(tick(realPlaces), tick(onTop), tick(allWorkspaces), tick(inTaskBar), tick(startAtLogin));
}

QString readMenuTicks(const QImage& screen, QRect menu, MenuTicks* ticks)
{
    // Left of the texts, inside the menu's border: the boxes and their ticks. The separators reach into it too, but
    // only below the checkable items.
    constexpr int kGutterLeft = 2;
    // Exclusive: the columns scanned are 2 to 23, counted from the menu's left edge.
    constexpr int kGutterRight = 24;
    // The pixel reads below rely on this, as they do not check their positions again.
    if (!screen.rect().contains(menu) || menu.width() <= kGutterRight || menu.height() < 8)
        return QStringLiteral("the menu at %1 is not whole on the screen").arg(pointText(menu.topLeft()));
    // Just inside the border no item draws, so this pixel gives the plain background that tells
    // drawn from empty.
    const QRgb background = screen.pixel(menu.left() + kGutterLeft, menu.top() + kGutterLeft);
    // An unbroken run of pixel lines in which the left column has something drawn. Both ends are
    // inclusive screen positions, and ink adds up the dark pixels of the run.
    struct Row {
        int top = 0;
        int bottom = 0;
        int ink = 0;
    };
    QList<Row> rows;
    bool inRow = false;
    for (int y = menu.top() + kGutterLeft; y <= menu.bottom() - kGutterLeft; ++y) {
        int drawn = 0;
        int ink = 0;
        for (int x = menu.left() + kGutterLeft; x < menu.left() + kGutterRight; ++x) {
            const QRgb c = screen.pixel(x, y);
            drawn += c != background ? 1 : 0;
            ink += layout::isInk(c) ? 1 : 0;
        }
        // A drawn line after an empty one opens a new run, and further drawn lines extend it.
        // Lines drawn at 5 to 17 and 27 to 39 give two rows, each 13 high.
        if (drawn > 0 && !inRow)
            rows.append({y, y, 0});
        if (drawn > 0) {
            rows.back().bottom = y;
            rows.back().ink += ink;
        }
        inRow = drawn > 0;
    }
    // Put together before the checks, because their failure texts list what was found.
    QStringList seen;
    for (const Row& row : rows)
        seen << QStringLiteral("rows %1 to %2 (%3 dark)")
                    .arg(row.top - menu.top())
                    .arg(row.bottom - menu.top())
                    .arg(row.ink);
    // A box is about as high as a row of text; an undrawn (black) menu is one tall row of ink.
    const bool fiveBoxes = rows.size() >= 5 && std::all_of(rows.cbegin(), rows.cbegin() + 5, [](const Row& row) {
                               const int height = row.bottom - row.top + 1;
                               return height >= 8 && height <= 30;
                           });
    if (!fiveBoxes)
        return QStringLiteral("no five check boxes in the menu's left column: ") +
               (seen.isEmpty() ? QStringLiteral("nothing drawn") : seen.join(QStringLiteral(", ")));
    // A tick is a few strokes of ink; a box without one holds none.
    for (int i = 0; i < 5; ++i) {
        // No dark pixel means unticked, four or more mean ticked. One to three could be a tick
        // still being drawn, so this counts as a failure and openClockMenu() looks again.
        if (rows[i].ink > 0 && rows[i].ink < 4)
            return QStringLiteral("an unclear tick in the menu's left column: ") + seen.join(QStringLiteral(", "));
    }
    // The values follow the order of MenuTicks' members, not that of the menu: the fourth member
    // comes from the fifth row and the fifth from the fourth. A change to either order has to be
    // made here too.
    if (ticks)
        *ticks = MenuTicks{rows[0].ink > 0, rows[1].ink > 0, rows[2].ink > 0, rows[4].ink > 0, rows[3].ink > 0};
    return {};
}

QRect openClockMenu(const XSession& session, QPoint at, int timeoutMs, QString* why, MenuTicks* ticks)
{
    // openbox takes every press on a client first (to focus it) and then hands it on. A right press that comes
    // within about 150 ms of a menu closed by a key is now and then followed by a focus change that closes the new
    // menu as soon as it opened (seen on Qt 6.4 with openbox 3.6; a user is slower than that). A menu that does not
    // come is asked for again, as a user would; one that is shown but not drawn yet is waited for, since another
    // right press on it would close it.
    constexpr int kAttemptMs = 1500;
    QDeadlineTimer deadline(timeoutMs);
    QRect menu;
    QString last = QStringLiteral("no popup window");
    int attempts = 0;
    // One look at the menu: sets menu when a single popup is shown and leaves in last why the look
    // failed. The ticks are read in the same look, since a menu counts as drawn only when its
    // check boxes can be read.
    auto drawnMenu = [&] {
        const QList<std::pair<qulonglong, QRect>> popups = session.popupWindows();
        if (popups.size() != 1) {
            QStringList listed;
            for (const auto& [window, area] : popups)
                listed << QStringLiteral("%1 at %2 (%3 x %4)")
                              .arg(window)
                              .arg(pointText(area.topLeft()))
                              .arg(area.width())
                              .arg(area.height());
            last = QStringLiteral("%1 popup windows shown, not one: %2")
                       .arg(popups.size())
                       .arg(listed.join(QStringLiteral(", ")));
            return false;
        }
        menu = popups.front().second;
        const QImage screen = session.grabScreen();
        if (screen.isNull()) {
            last = QStringLiteral("the screen could not be read");
            return false;
        }
        last = readMenuTicks(screen, menu, ticks);
        return last.isEmpty();
    };
    // Cuts a wait to what is left of timeoutMs and keeps it from going below 0: with 400 ms left,
    // an attempt of 1500 ms becomes one of 400.
    auto remainingMs = [&](qint64 atMost) {
        return int(std::min<qint64>(atMost, std::max<qint64>(deadline.remainingTime(), 0)));
    };
    while (!deadline.hasExpired()) {
        // Button 3 is the right mouse button.
        if (!session.click(at, 3)) {
            last = QStringLiteral("xdotool could not right-click");
            break;
        }
        ++attempts;
        if (waitUntil(drawnMenu, remainingMs(kAttemptMs)))
            return menu;
        // A popup is there but could not be read yet, so the rest of the time goes to waiting for
        // it, without another press. With no popup at all, the loop presses again.
        if (!session.popupWindows().isEmpty()) {
            if (waitUntil(drawnMenu, remainingMs(timeoutMs)))
                return menu;
            break;
        }
    }
    if (why)
        *why = QStringLiteral("no menu after %1 right presses at %2: %3").arg(attempts).arg(pointText(at), last);
    // An empty rectangle tells the caller that no menu came.
    return QRect();
}

bool chooseMenuItem(const XSession& session, const QString& key, int timeoutMs, QString* why)
{
    if (!session.key(key)) {
        if (why)
            *why = QStringLiteral("xdotool could not press ") + key;
        return false;
    }
    // A closed menu tells that the key was taken, not which item it chose; a key such as Escape
    // would close it too. What the item did has to be checked by the caller.
    if (!waitUntil([&] { return session.popupWindows().isEmpty(); }, timeoutMs)) {
        if (why)
            *why = QStringLiteral("the menu stayed open after the key ") + key;
        return false;
    }
    return true;
}

} // namespace e2e
