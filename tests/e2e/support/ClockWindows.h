#pragma once
// The program's windows as a test finds and drives them from outside: the clock window (looked up by its caption
// each time, since a change of its frame recreates it), its title bar, and the dialog its tiny button opens. Every
// wait ends on a condition or at the deadline it is given.
#include "XSession.h"

#include <QImage>
#include <QString>

namespace e2e {

// The clock window's geometry once it is viewable; client empty when there was none before the deadline.
WindowGeometry waitForClock(const XSession& session, int timeoutMs);

// A window's geometry once it is viewable and has stood still between two looks 300 ms apart (a first showing may
// be placed twice, a window manager may move a window after it is mapped).
WindowGeometry waitUntilSettled(const XSession& session, qulonglong window, int timeoutMs);

// Shows (titled) or hides the clock's title bar with a left double-click on the face, off the marks and the button
// (the presses draw the flag of the zone in force and change nothing else); the settled geometry then, in the
// state asked for unless the deadline passed.
WindowGeometry setClockTitled(const XSession& session, bool titled, int timeoutMs);

// Waits until the clock's outer top-left is `at`; its geometry then (wherever it was when the deadline passed).
WindowGeometry waitForClockAt(const XSession& session, QPoint at, int timeoutMs);

// Moves the clock as a user does: shows its title bar, drags the window by it until the outer top-left is at `to`,
// and hides the title bar again unless staysTitled (the outer top-left stays). The geometry then; client empty and
// *why when a step did not come.
WindowGeometry dragClock(const XSession& session, QPoint to, bool staysTitled, int timeoutMs, QString* why);

// Clicks the clock's tiny button and waits until the dialog is shown, framed and settled. Its window, and its
// geometry in *geometry; 0 and *why when it did not come.
qulonglong openDialog(const XSession& session, int timeoutMs, WindowGeometry* geometry, QString* why);

// Waits until no visible window matches the (anchored) name pattern, e.g. layout::dialogPattern().
bool waitForNoWindow(const XSession& session, const QString& namePattern, int timeoutMs);

// What a countdown set through the dialog asks for: minutes stepped from 00 to 05 (a countdown that ran out keeps
// its minutes), and which boxes get ticked (a countdown that ran out unticks the boxes it used).
struct CountdownChoice {
    bool stepMinutes = true;
    bool alarm = false;
    bool message = true;
};

// Opens the dialog from the clock's button, sets up the countdown as chosen, starts it with 設定 and hides the
// dialog with ＯＫ (the countdown runs on). false and *why when a step did not come.
bool startCountdown(const XSession& session, const CountdownChoice& choice, int timeoutMs, QString* why);

// Waits until the clock's button, its client top-left at clockClientTopLeft, shows "■" (a countdown runs) or shows
// no caption. Empty when it did, else what the button showed.
QString waitForIndicator(const XSession& session, QPoint clockClientTopLeft, bool shown, int timeoutMs);

// Whether a screenshot shows the message window whose geometry is g with its message: lime all round the message
// field, and text in the field from its left edge across about as many full-width cells as the message at start
// has characters. Empty when it does.
QString messageWindowShowsMessage(const QImage& screen, const WindowGeometry& g);

} // namespace e2e
