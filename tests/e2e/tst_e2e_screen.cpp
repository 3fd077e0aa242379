// The primary screen's geometry changing under the real program (a 1280 x 1024 screen switched to 800 x 600, as a
// monitor set to another resolution is): a clock put in a corner, or still at its start, keeps that corner of the
// new screen at the same offset; a clock dragged elsewhere is moved just enough to be whole; the dialog, shown
// during the change or shown again after it, is moved just enough to be whole. The clock is then seen whole with
// its face drawn, and its button and the dialog's ＯＫ answer clicks at their new places. The countdown's message
// window, shown during the change or shown again after it, is moved just enough to be whole too. A clock with its
// title bar, put in a corner of the screen made small, is in the same corner of the screen grown back.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 and moved by the test: zone 1 shows Sunday 2024-01-07 00:05.
// Five minutes set at 09:05:30 are due at 09:10:30; five more set at 09:10:31, at 09:15:31.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QTest>

#include <algorithm>

using namespace e2e;

namespace {

constexpr QSize kLargeScreen(1280, 1024);
constexpr QSize kSmallScreen(800, 600);
constexpr QSize kClockOuter(ExpectedFace::kWidth, ExpectedFace::kHeight); // borderless: the client is the window

enum class Placement {
    BottomRightButton, // the dialog's "右下"
    Start,             // left where the program opened it
    Dragged,           // dragged by its title bar, then borderless again
};

// Where a window whose outer bounds are `window` stands when moved as little as possible to lie whole on a screen
// at (0, 0) of the given size (its left or top edge on the screen's where it does not fit).
QPoint keptWhole(QRect window, QSize screen)
{
    const int x = std::max(std::min(window.x(), screen.width() - window.width()), 0);
    const int y = std::max(std::min(window.y(), screen.height() - window.height()), 0);
    return QPoint(x, y);
}

} // namespace

class ScreenTest : public E2eTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenShrinks_data();
    void screenShrinks();
    void messageWindowKeptWhole_data();
    void messageWindowKeptWhole();
    void titledCornerKeptWhenScreenGrows_data();
    void titledCornerKeptWhenScreenGrows();

private:
    // Waits until the clock's outer top-left is `at` with its borderless size; its geometry then.
    WindowGeometry waitForClockAt(QPoint at);
    // Waits until the dialog's outer top-left is `at`; its geometry then.
    WindowGeometry waitForDialogAt(qulonglong dialog, QPoint at);
    bool waitForDialogHidden();
    // Opens the dialog, sets a countdown of the minutes it shows with the message box ticked (after an expiry the
    // box is unticked again, the minutes stay), hides the dialog with ＯＫ (the countdown runs on), moves the clock
    // past the due moment and waits for the message window; 0 and *why when it did not come.
    qulonglong expireCountdown(const QString& pastDue, bool stepMinutes, QString* why);
};

void ScreenTest::init()
{
    // Each row gets a screen of the large size again: a fresh display.
    QString why;
    QVERIFY2(startSession(&why, kLargeScreen), qPrintable(why));
    QVERIFY2(startClock(movableClockOptions(), &why), qPrintable(why));
}

void ScreenTest::cleanup()
{
    endSession();
}

WindowGeometry ScreenTest::waitForClockAt(QPoint at)
{
    WindowGeometry g;
    waitUntil(
        [&] {
            g = waitForClock(*session_, kPatienceMs);
            return g.outer().topLeft() == at && g.outer().size() == kClockOuter;
        },
        kPatienceMs);
    return g;
}

WindowGeometry ScreenTest::waitForDialogAt(qulonglong dialog, QPoint at)
{
    WindowGeometry g;
    waitUntil(
        [&] {
            g = session_->geometry(dialog);
            return g.viewable && g.outer().topLeft() == at;
        },
        kPatienceMs);
    return g;
}

bool ScreenTest::waitForDialogHidden()
{
    return waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs);
}

void ScreenTest::screenShrinks_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QPoint>("before");            // the clock's outer top-left on 1280 x 1024
    QTest::addColumn<QPoint>("after");             // and on 800 x 600
    QTest::addColumn<bool>("dialogShownAtChange"); // else hidden before the change and shown again after it

    // 右下 puts the outer edges on the screen's right and bottom edges: 1280 - 186, 1024 - 84; then 800 - 186,
    // 600 - 84.
    QTest::newRow("右下, dialog hidden by the corner button")
        << Placement::BottomRightButton << QPoint(1094, 940) << QPoint(614, 516) << false;
    // The start counts as the top-left corner, one pixel above the screen's top edge: so it stays.
    QTest::newRow("at its start, dialog shown") << Placement::Start << QPoint(0, -1) << QPoint(0, -1) << true;
    // Dragged to the middle of the right side: its right edge (1186) is off the small screen; moved left to 614,
    // its top (500, bottom 584) already on it.
    QTest::newRow("dragged, dialog hidden by ＯＫ")
        << Placement::Dragged << QPoint(1000, 500) << QPoint(614, 500) << false;
}

void ScreenTest::screenShrinks()
{
    QFETCH(Placement, placement);
    QFETCH(QPoint, before);
    QFETCH(QPoint, after);
    QFETCH(bool, dialogShownAtChange);

    QString why;
    if (placement == Placement::Dragged)
        QVERIFY2(dragClock(*session_, before, false, kPatienceMs, &why).viewable, qPrintable(why));

    // The dialog, first shown centred on the large screen; where it stood before the change.
    WindowGeometry dialogGeometry;
    qulonglong dialog = openDialog(*session_, kPatienceMs, &dialogGeometry, &why);
    QVERIFY2(dialog, qPrintable(why));
    const QRect dialogBefore = dialogGeometry.outer();
    QVERIFY2(!QRect(QPoint(0, 0), kSmallScreen).contains(dialogBefore),
             qPrintable(QStringLiteral("the dialog would need no move: ") + dialogGeometry.toString()));
    if (placement == Placement::BottomRightButton) {
        QVERIFY(session_->click(dialogGeometry.client.topLeft() + layout::centre(layout::kCornerButtons[3])));
        QVERIFY2(waitForDialogHidden(), "the corner button did not hide the dialog");
    } else if (!dialogShownAtChange) {
        QVERIFY(session_->click(dialogGeometry.client.topLeft() + layout::centre(layout::kOkButton)));
        QVERIFY2(waitForDialogHidden(), "ＯＫ did not hide the dialog");
    }

    const WindowGeometry placed = waitForClockAt(before);
    QVERIFY2(placed.outer().topLeft() == before && placed.outer().size() == kClockOuter,
             qPrintable(QStringLiteral("before the change: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(before), placed.toString())));

    QVERIFY2(session_->resizeScreen(kSmallScreen, &why), qPrintable(why));

    // The clock at its new place, its face drawn there.
    const WindowGeometry moved = waitForClockAt(after);
    QVERIFY2(moved.outer().topLeft() == after && moved.outer().size() == kClockOuter,
             qPrintable(QStringLiteral("after the change: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(after), moved.toString())));
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    QString mismatch = session_->waitForScreen(
        [&](const QImage& screen) {
            if (screen.size() != kSmallScreen)
                return QStringLiteral("the screen read back is %1 x %2").arg(screen.width()).arg(screen.height());
            return face.compare(screen, moved.client.topLeft(), ExpectedFace::kTickedRegion);
        },
        kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The dialog, moved just enough to be whole: at once while shown, else when the clock's button shows it again.
    const QPoint dialogWhole = keptWhole(dialogBefore, kSmallScreen);
    if (dialogShownAtChange) {
        const WindowGeometry kept = waitForDialogAt(dialog, dialogWhole);
        QVERIFY2(kept.outer().topLeft() == dialogWhole,
                 qPrintable(QStringLiteral("while shown: the dialog was %1 x %2 at %3; expected at %4, got %5")
                                .arg(dialogBefore.width())
                                .arg(dialogBefore.height())
                                .arg(pointText(dialogBefore.topLeft()), pointText(dialogWhole), kept.toString())));
        QVERIFY(session_->click(kept.client.topLeft() + layout::centre(layout::kOkButton)));
        QVERIFY2(waitForDialogHidden(), "ＯＫ did not hide the dialog after the change");
    }
    dialog = openDialog(*session_, kPatienceMs, &dialogGeometry, &why);
    QVERIFY2(dialog, qPrintable(QStringLiteral("after the change: ") + why));
    const WindowGeometry shown = waitForDialogAt(dialog, dialogWhole);
    QVERIFY2(shown.outer().topLeft() == dialogWhole,
             qPrintable(QStringLiteral("shown again: the dialog was %1 x %2 at %3; expected at %4, got %5")
                            .arg(dialogBefore.width())
                            .arg(dialogBefore.height())
                            .arg(pointText(dialogBefore.topLeft()), pointText(dialogWhole), shown.toString())));
    const QRect screen(QPoint(0, 0), kSmallScreen);
    QVERIFY2(screen.contains(shown.outer()), qPrintable(shown.toString()));
    for (const QRect& button : {layout::kOkButton, layout::kSetButton})
        QVERIFY2(screen.contains(button.translated(shown.client.topLeft())), qPrintable(shown.toString()));
    QVERIFY(session_->click(shown.client.topLeft() + layout::centre(layout::kOkButton)));
    QVERIFY2(waitForDialogHidden(), "ＯＫ did not hide the dialog shown again");
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

qulonglong ScreenTest::expireCountdown(const QString& pastDue, bool stepMinutes, QString* why)
{
    CountdownChoice choice;
    choice.stepMinutes = stepMinutes;
    if (!startCountdown(*session_, choice, kPatienceMs, why))
        return 0;
    if (!clock_->moveTo(FakeClock::frozenAt(pastDue))) {
        *why = QStringLiteral("cannot move the clock");
        return 0;
    }
    const qulonglong message = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    if (!message)
        *why = QStringLiteral("no message window at ") + pastDue;
    return message;
}

void ScreenTest::messageWindowKeptWhole_data()
{
    QTest::addColumn<bool>("shownAtChange"); // else closed before the change and shown again by a second expiry
    QTest::newRow("shown during the change") << true;
    QTest::newRow("shown again after the change") << false;
}

void ScreenTest::messageWindowKeptWhole()
{
    QFETCH(bool, shownAtChange);

    QString why;
    qulonglong message = expireCountdown(QStringLiteral("2024-01-07 09:10:31"), true, &why);
    QVERIFY2(message, qPrintable(why));
    const WindowGeometry first = waitUntilSettled(*session_, message, kPatienceMs);
    QVERIFY2(first.viewable && first.frameTop > 0 && first.client.size() == layout::kMessageClient,
             qPrintable(first.toString()));
    const QRect before = first.outer();
    QVERIFY2(!QRect(QPoint(0, 0), kSmallScreen).contains(before),
             qPrintable(QStringLiteral("the message window would need no move: ") + first.toString()));

    if (!shownAtChange) {
        // openbox's default layout ends the title bar with the close box, about 13 pixels wide.
        QVERIFY(session_->click(QPoint(before.right() - first.frameRight - 8, before.top() + first.frameTop / 2)));
        QVERIFY2(waitUntil([&] { return session_->findWindows(layout::messagePattern()).isEmpty(); }, kPatienceMs),
                 "the close box did not hide the message window");
    }

    QVERIFY2(session_->resizeScreen(kSmallScreen, &why), qPrintable(why));

    if (!shownAtChange) {
        message = expireCountdown(QStringLiteral("2024-01-07 09:15:32"), false, &why);
        QVERIFY2(message, qPrintable(QStringLiteral("after the change: ") + why));
    }
    const QPoint whole = keptWhole(before, kSmallScreen);
    WindowGeometry kept;
    waitUntil(
        [&] {
            kept = session_->geometry(message);
            return kept.viewable && kept.outer().topLeft() == whole;
        },
        kPatienceMs);
    QVERIFY2(kept.outer().topLeft() == whole,
             qPrintable(QStringLiteral("the message window was %1 x %2 at %3; expected at %4, got %5")
                            .arg(before.width())
                            .arg(before.height())
                            .arg(pointText(before.topLeft()), pointText(whole), kept.toString())));
    QVERIFY2(QRect(QPoint(0, 0), kSmallScreen).contains(kept.outer()), qPrintable(kept.toString()));
}

void ScreenTest::titledCornerKeptWhenScreenGrows_data()
{
    QTest::addColumn<int>("corner"); // 1 "右上", 2 "左下", 3 "右下" (the top-left corner stays where it is anyway)
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");

    // 右下 moves the clock in two steps, sideways and then down; the others in one.
    QTest::newRow("右上") << 1 << true << false;
    QTest::newRow("左下") << 2 << false << true;
    QTest::newRow("右下") << 3 << true << true;
}

void ScreenTest::titledCornerKeptWhenScreenGrows()
{
    QFETCH(int, corner);
    QFETCH(bool, right);
    QFETCH(bool, bottom);

    // The screen can grow back only to the size Xvfb started with: made small first.
    QString why;
    QVERIFY2(session_->resizeScreen(kSmallScreen, &why), qPrintable(why));
    const WindowGeometry titled = setClockTitled(*session_, true, kPatienceMs);
    QVERIFY2(titled.viewable && titled.frameTop > 0, qPrintable(titled.toString()));
    const QSize outer = titled.outer().size();
    auto cornerOf = [&](QSize screen) {
        return QPoint(right ? screen.width() - outer.width() : 0, bottom ? screen.height() - outer.height() : 0);
    };

    // Once the dialog stands whole on the small screen, the program has seen the screen's new size (centred on the
    // large one, it would reach past the small one's right edge).
    WindowGeometry dialogGeometry;
    const qulonglong dialog = openDialog(*session_, kPatienceMs, &dialogGeometry, &why);
    QVERIFY2(dialog, qPrintable(why));
    const QRect small(QPoint(0, 0), kSmallScreen);
    QVERIFY2(waitUntil(
                 [&] {
                     dialogGeometry = session_->geometry(dialog);
                     return dialogGeometry.viewable && small.contains(dialogGeometry.outer());
                 },
                 kPatienceMs),
             qPrintable(QStringLiteral("the dialog is not whole on the small screen: ") + dialogGeometry.toString()));
    QVERIFY(session_->click(dialogGeometry.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));
    QVERIFY2(waitForDialogHidden(), "the corner button did not hide the dialog");

    const QPoint smallCorner = cornerOf(kSmallScreen);
    const WindowGeometry placed = e2e::waitForClockAt(*session_, smallCorner, kPatienceMs);
    QVERIFY2(placed.outer().topLeft() == smallCorner && placed.outer().size() == outer,
             qPrintable(QStringLiteral("on the small screen: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(smallCorner), placed.toString())));

    // Grown back: the same corner, the clock's outer edges on the large screen's edges, its face drawn there.
    QVERIFY2(session_->resizeScreen(kLargeScreen, &why), qPrintable(why));
    const QPoint largeCorner = cornerOf(kLargeScreen);
    const WindowGeometry moved = e2e::waitForClockAt(*session_, largeCorner, kPatienceMs);
    QVERIFY2(moved.outer().topLeft() == largeCorner && moved.outer().size() == outer && moved.frameTop > 0,
             qPrintable(QStringLiteral("on the large screen: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(largeCorner), moved.toString())));
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    const QString mismatch = session_->waitForScreen(
        [&](const QImage& screen) {
            if (screen.size() != kLargeScreen)
                return QStringLiteral("the screen read back is %1 x %2").arg(screen.width()).arg(screen.height());
            return face.compare(screen, moved.client.topLeft(), ExpectedFace::kTickedRegion);
        },
        kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(ScreenTest)
#include "tst_e2e_screen.moc"
