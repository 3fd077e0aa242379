#pragma once
// The program's windows as a test finds and drives them from outside: the clock window (looked up by its caption
// each time, since a change of its frame recreates it), its title bar, and the dialog its tiny button opens. Every
// wait ends on a condition or at the deadline it is given.
#include "XSession.h"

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

// Clicks the clock's tiny button and waits until the dialog is shown, framed and settled. Its window, and its
// geometry in *geometry; 0 and *why when it did not come.
qulonglong openDialog(const XSession& session, int timeoutMs, WindowGeometry* geometry, QString* why);

} // namespace e2e
