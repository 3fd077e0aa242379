#pragma once
// The program's windows as a test finds and drives them from outside: the clock window (looked up by its caption
// each time, since a change of its frame recreates it), its title bar, and the dialog its tiny button opens. Every
// wait ends on a condition or at the deadline it is given.
#include "XSession.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace e2e {

// Where a clock that remembers nothing opens: the borderless face's top-left, one pixel above the screen's top edge.
constexpr QPoint kStartSpot(0, -1);
// On the face, off the marks and the tiny button: a left press there draws the flag of the zone in force and
// changes nothing else; a right press there opens the clock's menu.
constexpr QPoint kPlainFacePoint(30, 40);

// The outer top-left of a window of outer size `outer` in a corner of an area (a screen, or a monitor of one): 0
// "左上", 1 "右上", 2 "左下", 3 "右下", its outer edges on the area's edges.
QPoint cornerOf(QRect area, int corner, QSize outer);

// The clock window's geometry once it is viewable; client empty when there was none before the deadline.
WindowGeometry waitForClock(const XSession& session, int timeoutMs);

// One of the program's faces: a window titled with the clock's caption.
struct ClockFace {
    qulonglong window = 0;
    WindowGeometry geometry;
};

// Waits until exactly count faces are shown and each has stood still between two looks 300 ms apart; them then,
// ordered by their outer top-left (top to bottom, then left to right). Fewer or more when the deadline passed.
QList<ClockFace> waitForClockFaces(const XSession& session, qsizetype count, int timeoutMs);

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

// The same from one face of several: clicks the tiny button of the face whose client top-left is
// clockClientTopLeft. The dialog's corner buttons then place that face.
qulonglong openDialogFrom(const XSession& session, QPoint clockClientTopLeft, int timeoutMs, WindowGeometry* geometry,
                          QString* why);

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
// The same through the button of the face whose client top-left is clockClientTopLeft, one of several.
bool startCountdownFrom(const XSession& session, QPoint clockClientTopLeft, const CountdownChoice& choice,
                        int timeoutMs, QString* why);

// Waits until the colon of the face whose client top-left is clockClientTopLeft has changed colour once more: a
// tick that began before has run to its end. Empty when it did, else why not.
QString waitForNextTick(const XSession& session, QPoint clockClientTopLeft, int timeoutMs);
// Waits for the colon to change colour count times. The ticks run one at a time, 450 ms apart, so from the second
// change on they began after this was called: with count 2, a tick has read the clock after whatever the test did
// before (a clock moved, a file changed) and run to its end; each more change gives what it did (a window shown) a
// tick's time to reach the screen. The way to see that something does not happen. Empty when they came.
QString waitForTicks(const XSession& session, QPoint clockClientTopLeft, int count, int timeoutMs);

// Waits until the clock's button, its client top-left at clockClientTopLeft, shows "■" (a countdown runs) or shows
// no caption. Empty when it did, else what the button showed.
QString waitForIndicator(const XSession& session, QPoint clockClientTopLeft, bool shown, int timeoutMs);

// Whether a screenshot shows the message window whose geometry is g with its message: lime all round the message
// field, and text in the field from its left edge across about as many full-width cells as the message at start
// has characters. Empty when it does.
QString messageWindowShowsMessage(const QImage& screen, const WindowGeometry& g);

// What the five checkable items of the clock's menu show, in the menu's order: 実際の時刻で表示(&R),
// 常に手前に表示(&T), すべてのワークスペースに表示(&W), タスクバーに表示(&B), ログイン時に起動(&L). The task bar's
// stands last here: the first face has it ticked unless the user unticked it.
struct MenuTicks {
    bool realPlaces = false;
    bool onTop = false;
    bool allWorkspaces = false;
    bool startAtLogin = false;
    bool inTaskBar = true;
    friend bool operator==(const MenuTicks&, const MenuTicks&) = default;
    QString toString() const;
};

// Reads the ticks of the menu shown at `menu` (its area on the screen). The checkable items are the first five rows
// that draw something (a box, or a tick) in the column left of the texts; a tick is ink there. Empty when the five
// were found, else what was seen (a menu not drawn yet shows no five rows).
QString readMenuTicks(const QImage& screen, QRect menu, MenuTicks* ticks);

// Opens the clock's context menu as a user does, with a right press at `at` (a point on a face off its marks and
// button, in screen coordinates), and waits until it is shown and drawn: a popup of the program (override-redirect,
// found by that state, since it has no name to find it by) whose five checkable items can be read. Its area on the
// screen, and what the items show in *ticks; an empty rectangle and *why when it did not come.
QRect openClockMenu(const XSession& session, QPoint at, int timeoutMs, QString* why, MenuTicks* ticks = nullptr);

// Presses a key in the open menu, which has the keyboard (an item's mnemonic such as "t" for 常に手前に表示(&T), or
// "Escape"), and waits until the menu is gone. false and *why when it stayed.
bool chooseMenuItem(const XSession& session, const QString& key, int timeoutMs, QString* why);

} // namespace e2e
