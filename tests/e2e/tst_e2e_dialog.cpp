// The usage and placement dialog on the real program under openbox: opened by the clock's tiny button, centred by
// its outer size the first time, kept where it was afterwards (also where the user dragged it), the four corner
// placements with and without the clock's title bar, its keys, its close box and the quit button.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30: zone 1 shows Sunday 2024-01-07 00:05.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QTest>

#include <algorithm>

using namespace e2e;

namespace {

const QString kDialogTitle = QStringLiteral("使用法及び時計配置");
// The middle of zone 2's mark: a press there draws zone 2's flag, which the next tick shows.
constexpr QPoint kZone2Mark(29, 70);

ExpectedFace zone1Face()
{
    return ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
}

// Where a window of outer size `outer` stands when centred on the screen: each coordinate truncated, never below 0.
QPoint centredOn(QSize screen, QSize outer)
{
    return QPoint(std::max((screen.width() - outer.width()) / 2, 0),
                  std::max((screen.height() - outer.height()) / 2, 0));
}

} // namespace

class DialogTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensCentredByOuterSize();
    void secondClickChangesNothing();
    void minimisedDialogComesBack();
    void cornerPlacement_data();
    void cornerPlacement();
    void reopensWhereItWasLeft_data();
    void reopensWhereItWasLeft();
    void keysAtFirstShowing();
    void quitEndsProgram();

private:
    // A fresh program, its dialog not shown yet.
    void restartClock();
    // The clock window, looked up by its caption (a frame change recreates it), with its geometry.
    WindowGeometry clockGeometry();
    // Double-clicks the face until the clock has the frame state; its geometry then.
    WindowGeometry setTitled(bool titled);
    // Clicks the clock's tiny button and waits for the dialog; its geometry (client empty when it did not come).
    WindowGeometry openDialog();
    // The dialog's geometry once it has stood still between two looks (the first showing may place it twice).
    WindowGeometry settledDialog();
    bool waitForDialogHidden();
    QPoint closeBoxOf(const WindowGeometry& g) const;

    qulonglong dialog_ = 0;
    QString openFailure_; // why the last openDialog() found no dialog
};

void DialogTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void DialogTest::cleanupTestCase()
{
    endSession();
}

void DialogTest::init()
{
    // The corner placements share one program from row to row (each row sets the frame state it needs); every
    // other test, and the row after a failed one, gets a fresh start.
    if (clock_ && clock_->running() && QTest::currentTestFunction() == QLatin1String("cornerPlacement"))
        return;
    restartClock();
}

void DialogTest::cleanup()
{
    if (QTest::currentTestFunction() == QLatin1String("cornerPlacement") && !QTest::currentTestFailed())
        return;
    clock_.reset();
    dialog_ = 0;
}

void DialogTest::restartClock()
{
    dialog_ = 0;
    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
}

WindowGeometry DialogTest::clockGeometry()
{
    return waitForClock(*session_, kPatienceMs);
}

WindowGeometry DialogTest::setTitled(bool titled)
{
    return setClockTitled(*session_, titled, kPatienceMs);
}

WindowGeometry DialogTest::openDialog()
{
    const WindowGeometry clock = clockGeometry();
    const QPoint button = clock.client.topLeft() + layout::centre(layout::kClockButton);
    openFailure_ = QStringLiteral("no dialog after a click at %1 on the clock's button; clock %2")
                       .arg(pointText(button), clock.toString());
    if (!session_->click(button))
        return {};
    dialog_ = session_->waitForWindow(layout::dialogPattern(), kPatienceMs);
    if (!dialog_)
        return {};
    // Once framed: its frame extents are set and its client area has the dialog's size.
    WindowGeometry g;
    waitUntil(
        [&] {
            g = session_->geometry(dialog_);
            return g.viewable && g.frameTop > 0 && g.client.size() == layout::kDialogClient;
        },
        kPatienceMs);
    return g;
}

WindowGeometry DialogTest::settledDialog()
{
    return waitUntilSettled(*session_, dialog_, kPatienceMs);
}

bool DialogTest::waitForDialogHidden()
{
    return waitUntil([&] { return session_->findWindows(layout::dialogPattern()).isEmpty(); }, kPatienceMs);
}

QPoint DialogTest::closeBoxOf(const WindowGeometry& g) const
{
    // openbox's default layout ends the title bar with the close box, about 13 pixels wide.
    const QRect outer = g.outer();
    return QPoint(outer.right() - g.frameRight - 8, outer.top() + g.frameTop / 2);
}

void DialogTest::opensCentredByOuterSize()
{
    const WindowGeometry first = openDialog();
    QVERIFY2(first.viewable, qPrintable(openFailure_));
    QCOMPARE(session_->windowName(dialog_), kDialogTitle);

    // Centred by its outer size, frame and title bar included, as the window manager framed it.
    const QPoint centred = centredOn(session_->screenSize(), first.outer().size());
    WindowGeometry g = first;
    waitUntil(
        [&] {
            g = session_->geometry(dialog_);
            return g.outer().topLeft() == centred;
        },
        kPatienceMs);
    QVERIFY2(g.outer().topLeft() == centred,
             qPrintable(QStringLiteral("expected outer top-left %1, got %2").arg(pointText(centred), g.toString())));
}

void DialogTest::secondClickChangesNothing()
{
    const WindowGeometry first = openDialog();
    QVERIFY2(first.viewable, qPrintable(openFailure_));
    // Wherever the first showing put it, once it stands still.
    const QRect placed = settledDialog().outer();
    QVERIFY(!placed.isEmpty());

    // Another window over the dialog.
    OwnedProcess cover;
    QVERIFY(cover.start(
        QStringLiteral("xlogo"),
        {QStringLiteral("-geometry"), QStringLiteral("240x160+%1+%2").arg(placed.left() + 100).arg(placed.top() + 60)},
        session_->environment()));
    const qulonglong coverWindow = session_->waitForWindow(QStringLiteral("^xlogo$"), kPatienceMs);
    QVERIFY(coverWindow);
    auto dialogBelowCover = [&] {
        const QList<qulonglong> order = session_->stackingOrder();
        const qsizetype d = order.indexOf(dialog_);
        const qsizetype c = order.indexOf(coverWindow);
        return d >= 0 && c >= 0 && d < c;
    };
    QVERIFY(waitUntil(dialogBelowCover, kPatienceMs));

    // A second click on the clock's button, then a press on zone 2's mark: once the new flag is on the screen, the
    // program has handled the click before it too.
    const QPoint clockAt = clockGeometry().client.topLeft();
    QVERIFY(session_->click(clockAt + layout::centre(layout::kClockButton)));
    QVERIFY(session_->click(clockAt + kZone2Mark));
    const ExpectedFace flag2 = ExpectedFace().flag(2);
    const QString mismatch =
        session_->waitForScreen([&](const QImage& s) { return flag2.compare(s, clockAt, ExpectedFace::kFlagRegion); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Nothing happened to the dialog: still one, still where it was, still below the other window.
    QCOMPARE(session_->findWindows(layout::dialogPattern()), QList<qulonglong>{dialog_});
    const WindowGeometry after = session_->geometry(dialog_);
    QVERIFY2(after.viewable && after.outer() == placed, qPrintable(after.toString()));
    QVERIFY2(dialogBelowCover(), "the second click raised the dialog above the window that covered it");
}

void DialogTest::minimisedDialogComesBack()
{
    const WindowGeometry shown = openDialog();
    QVERIFY2(shown.viewable, qPrintable(openFailure_));
    const WindowGeometry settled = settledDialog();
    QVERIFY(settled.viewable);

    // openbox offers to minimise the dialog although it asks for no minimise box; the clock's button brings it
    // back where it was.
    QVERIFY(
        session_->run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(dialog_)}).ok());
    QVERIFY2(waitForDialogHidden(), "the dialog was not minimised");
    WindowGeometry again = openDialog();
    QVERIFY2(again.viewable, qPrintable(openFailure_));
    // openbox animates the restore: the frame glides from where the minimised window went back to its place, and a
    // look during the glide sees it on the way.
    waitUntil(
        [&] {
            again = session_->geometry(dialog_);
            return again.outer().topLeft() == settled.outer().topLeft();
        },
        kPatienceMs);
    QVERIFY2(
        again.outer().topLeft() == settled.outer().topLeft(),
        qPrintable(
            QStringLiteral("was at %1, came back at %2").arg(pointText(settled.outer().topLeft()), again.toString())));
}

void DialogTest::cornerPlacement_data()
{
    QTest::addColumn<int>("corner"); // 0 "左上", 1 "右上", 2 "左下", 3 "右下"
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");

    // The clock's outer edges go onto the screen's edges: left and top at 0, right and bottom at the screen size
    // minus the clock's outer size (186 x 84 borderless; the frame as the window manager draws it when titled).
    // In this order the clock ends the borderless rows in the top-left corner, where showing its title bar leaves
    // its button on the screen (in the bottom-right one the frame would push the face off it).
    QTest::newRow("borderless 右上") << 1 << false << true << false;
    QTest::newRow("borderless 右下") << 3 << false << true << true;
    QTest::newRow("borderless 左下") << 2 << false << false << true;
    QTest::newRow("borderless 左上") << 0 << false << false << false;
    QTest::newRow("titled 右上") << 1 << true << true << false;
    QTest::newRow("titled 右下") << 3 << true << true << true;
    QTest::newRow("titled 左下") << 2 << true << false << true;
    QTest::newRow("titled 左上") << 0 << true << false << false;
}

void DialogTest::cornerPlacement()
{
    QFETCH(int, corner);
    QFETCH(bool, titled);
    QFETCH(bool, right);
    QFETCH(bool, bottom);

    const WindowGeometry before = setTitled(titled);
    QVERIFY2(before.viewable && (before.frameTop > 0) == titled, qPrintable(before.toString()));
    const QSize outerSize = before.outer().size();
    if (!titled)
        QCOMPARE(outerSize, QSize(ExpectedFace::kWidth, ExpectedFace::kHeight));
    else
        QCOMPARE(before.client.size(), QSize(ExpectedFace::kWidth, ExpectedFace::kHeight));
    const QSize screen = session_->screenSize();
    const QPoint expected(right ? screen.width() - outerSize.width() : 0,
                          bottom ? screen.height() - outerSize.height() : 0);

    const WindowGeometry dialog = openDialog();
    QVERIFY2(dialog.viewable, qPrintable(openFailure_));
    QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));

    QVERIFY2(waitForDialogHidden(), "the corner button did not hide the dialog");
    WindowGeometry placed;
    waitUntil(
        [&] {
            placed = clockGeometry();
            return placed.outer().topLeft() == expected;
        },
        kPatienceMs);
    QVERIFY2(placed.outer().topLeft() == expected,
             qPrintable(QStringLiteral("expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(expected), placed.toString())));
    QCOMPARE(placed.outer().size(), outerSize);

    // The face is shown whole at its new place.
    const ExpectedFace face = zone1Face();
    const QString mismatch = session_->waitForScreen(
        [&](const QImage& s) { return face.compare(s, placed.client.topLeft(), ExpectedFace::kTickedRegion); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void DialogTest::reopensWhereItWasLeft_data()
{
    QTest::addColumn<QString>("hideBy");
    QTest::newRow("OK") << QStringLiteral("ok");
    QTest::newRow("corner button 左上") << QStringLiteral("corner");
    QTest::newRow("close box") << QStringLiteral("close box");
}

void DialogTest::reopensWhereItWasLeft()
{
    QFETCH(QString, hideBy);

    const WindowGeometry shown = openDialog();
    QVERIFY2(shown.viewable, qPrintable(openFailure_));
    // Let the first placement settle before the user takes the window.
    const WindowGeometry settled = settledDialog();
    QVERIFY(settled.viewable);

    // Dragged by its title bar, up and to the left.
    const QPoint delta(-200, -120);
    const QPoint grip = settled.outer().topLeft() + QPoint(settled.outer().width() / 3, settled.frameTop / 2);
    QVERIFY(session_->drag(grip, grip + delta));
    const QPoint dragged = settled.outer().topLeft() + delta;
    WindowGeometry moved;
    waitUntil(
        [&] {
            moved = session_->geometry(dialog_);
            return moved.outer().topLeft() == dragged;
        },
        kPatienceMs);
    QVERIFY2(moved.outer().topLeft() == dragged,
             qPrintable(QStringLiteral("dragged to %1, window at %2").arg(pointText(dragged), moved.toString())));

    if (hideBy == QLatin1String("ok"))
        QVERIFY(session_->click(moved.client.topLeft() + layout::centre(layout::kOkButton)));
    else if (hideBy == QLatin1String("corner"))
        QVERIFY(session_->click(moved.client.topLeft() + layout::centre(layout::kCornerButtons[0])));
    else
        QVERIFY(session_->click(closeBoxOf(moved)));
    QVERIFY2(waitForDialogHidden(), qPrintable(hideBy + QStringLiteral(" did not hide the dialog")));
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));

    const WindowGeometry again = openDialog();
    QVERIFY2(again.viewable, qPrintable(openFailure_));
    QVERIFY2(again.outer().topLeft() == dragged,
             qPrintable(QStringLiteral("left at %1, shown again at %2").arg(pointText(dragged), again.toString())));
}

void DialogTest::keysAtFirstShowing()
{
    const WindowGeometry shown = openDialog();
    QVERIFY2(shown.viewable, qPrintable(openFailure_));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == dialog_; }, kPatienceMs),
             "the dialog did not become the active window");

    // Enter clicks OK, which has had the focus since the first showing: the dialog hides.
    QVERIFY(session_->key(QStringLiteral("Return")));
    QVERIFY2(waitForDialogHidden(), "Enter did not hide the dialog");
    QVERIFY(clock_->running());

    // Escape closes it as its close box does.
    const WindowGeometry again = openDialog();
    QVERIFY2(again.viewable, qPrintable(openFailure_));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == dialog_; }, kPatienceMs),
             "the dialog did not become the active window again");
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY2(waitForDialogHidden(), "Escape did not hide the dialog");
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void DialogTest::quitEndsProgram()
{
    const WindowGeometry shown = openDialog();
    QVERIFY2(shown.viewable, qPrintable(openFailure_));
    QVERIFY(session_->click(shown.client.topLeft() + layout::centre(layout::kQuitButton)));
    const std::optional<int> status = clock_->waitForExit(kPatienceMs);
    QVERIFY2(status.has_value(), qPrintable(QStringLiteral("after 時計終了, ") + clock_->report()));
    QCOMPARE(*status, 0);
    QVERIFY(session_->findWindows(layout::dialogPattern()).isEmpty());
    QVERIFY(session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty());
}

QTEST_GUILESS_MAIN(DialogTest)
#include "tst_e2e_dialog.moc"
