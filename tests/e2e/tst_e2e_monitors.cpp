// Two monitors side by side: a 2048 x 768 screen split by RandR into L (1024 x 768 at 0, 0, the primary) and R
// (1024 x 768 at 1024, 0). The clock, dragged onto R, is placed by R: the dialog its button opens and the message of
// a countdown that runs out are centred on R, and the corner buttons put the clock into R's corners. R taken away
// brings the clock to L: in the same corner when it was in one, else moved just enough to be whole, and a dialog
// shown on R comes whole onto L. What rings is centred on the monitor of the face it rings for: an alarm at the
// place of a face on R on R, a timer and an alarm of a place no face shows on the first face's monitor; the one
// ringing window, shown again for a later ring, is centred again on that ring's monitor.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 and moved by the test: zone 1 shows Sunday 2024-01-07 00:05.
// Five minutes set at 09:05:30 are due at 09:10:30.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QTest>

#include <algorithm>
#include <utility>

using namespace e2e;

namespace {

constexpr QSize kScreen(2048, 768);
constexpr QRect kLeftMonitor(0, 0, 1024, 768);
constexpr QRect kRightMonitor(1024, 0, 1024, 768);
constexpr QSize kClockOuter(ExpectedFace::kWidth, ExpectedFace::kHeight); // borderless: the client is the window
// Where the test drags the clock on R: no corner, and its button well inside R.
constexpr QPoint kOnRight(1400, 300);
QString rectText(QRect r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Where a window of outer size `outer` stands when centred on a monitor: each coordinate truncated, as the program
// centres.
QPoint centredOn(QRect monitor, QSize outer)
{
    return monitor.topLeft() + QPoint(std::max((monitor.width() - outer.width()) / 2, 0),
                                      std::max((monitor.height() - outer.height()) / 2, 0));
}

// Where a window whose outer bounds are `window` stands when moved as little as possible to lie whole on a monitor.
QPoint keptWhole(QRect window, QRect monitor)
{
    const int x = std::max(std::min(window.x(), monitor.x() + monitor.width() - window.width()), monitor.x());
    const int y = std::max(std::min(window.y(), monitor.y() + monitor.height() - window.height()), monitor.y());
    return QPoint(x, y);
}

ExpectedFace zone1Face()
{
    return ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
}

} // namespace

class MonitorsTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cornersOfTheRightMonitor_data();
    void cornersOfTheRightMonitor();
    void messageCentredOnTheRightMonitor();
    void rightMonitorRemoved_data();
    void rightMonitorRemoved();
    void ringCentredOnItsFacesMonitor_data();
    void ringCentredOnItsFacesMonitor();
    void ringWindowShownAgainOnTheNextRingsMonitor();

private:
    // Starts the clock with two faces, London on L (the first) and Tokyo on R, with these arguments and what
    // settings add to the faces.
    void startTwoFaces(const QStringList& arguments, const QByteArray& settings = {});
    // Waits until the ringing window titled title stands centred on monitor; empty, or what was wrong.
    QString waitForRingCentredOn(const QString& title, QRect monitor, qulonglong* window = nullptr);
    // Runs xrandr on the session's display; empty when it succeeded, else what it said.
    QString xrandr(const QStringList& arguments);
    // Waits until the clock's face at clientTopLeft shows zone 1's time in the ticked region.
    QString waitForFace(QPoint clientTopLeft);
};

QString MonitorsTest::xrandr(const QStringList& arguments)
{
    const CommandResult r = session_->run(QStringLiteral("xrandr"), arguments);
    return r.ok() ? QString()
                  : QStringLiteral("xrandr %1 failed: %2").arg(arguments.join(u' '), QString::fromLocal8Bit(r.err));
}

void MonitorsTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, kScreen), qPrintable(why));
}

void MonitorsTest::cleanupTestCase()
{
    endSession();
}

void MonitorsTest::init()
{
    // Both monitors (R again, where a test took it away), then a fresh program, which sees two screens from its
    // start. A monitor is set only where it is missing: the server refuses a second one on the same output.
    const QList<std::pair<QString, QStringList>> monitors = {
        {QStringLiteral("L"), {QStringLiteral("1024/270x768/203+0+0"), QStringLiteral("screen")}},
        {QStringLiteral("R"), {QStringLiteral("1024/270x768/203+1024+0"), QStringLiteral("none")}},
    };
    for (const auto& [name, geometryAndOutput] : monitors) {
        const CommandResult listed = session_->run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
        QVERIFY2(listed.ok(), listed.err.constData());
        if (QString::fromUtf8(listed.out).contains(QStringLiteral(": %1 ").arg(name)))
            continue;
        const QString error = xrandr(QStringList{QStringLiteral("--setmonitor"), name} + geometryAndOutput);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    const CommandResult listed = session_->run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    QVERIFY2(listed.out.contains("Monitors: 2"), listed.out.constData());

    QString why;
    QVERIFY2(startClock(movableClockOptions(), &why), qPrintable(why));
}

void MonitorsTest::cleanup()
{
    // The program's windows go with it: the next test starts on an empty screen, and with no settings file of the
    // test before.
    QVERIFY(endClock());
    dropSettingsFolder();
}

QString MonitorsTest::waitForFace(QPoint clientTopLeft)
{
    const ExpectedFace face = zone1Face();
    return session_->waitForScreen(
        [&](const QImage& screen) { return face.compare(screen, clientTopLeft, ExpectedFace::kTickedRegion); });
}

void MonitorsTest::cornersOfTheRightMonitor_data()
{
    QTest::addColumn<int>("corner"); // 0 "左上", 1 "右上", 2 "左下", 3 "右下"
    QTest::addColumn<bool>("titled");

    // R's edges: left 1024, right 2048, top 0, bottom 768. A borderless clock in 右下 stands at (1862, 684), in 左上
    // at (1024, 0).
    QTest::newRow("borderless 左上") << 0 << false;
    QTest::newRow("borderless 右上") << 1 << false;
    QTest::newRow("borderless 左下") << 2 << false;
    QTest::newRow("borderless 右下") << 3 << false;
    // With its title bar the outer size is the frame's as the window manager draws it.
    QTest::newRow("titled 左上") << 0 << true;
    QTest::newRow("titled 右下") << 3 << true;
}

void MonitorsTest::cornersOfTheRightMonitor()
{
    QFETCH(int, corner);
    QFETCH(bool, titled);

    QString why;
    const WindowGeometry onRight = dragClock(*session_, kOnRight, titled, kPatienceMs, &why);
    QVERIFY2(onRight.viewable, qPrintable(why));
    const QSize outer = onRight.outer().size();
    if (!titled)
        QCOMPARE(outer, kClockOuter);

    // The dialog, shown for the first time, centred on R by its outer size.
    WindowGeometry dialog;
    const qulonglong window = openDialog(*session_, kPatienceMs, &dialog, &why);
    QVERIFY2(window, qPrintable(why));
    const QPoint centred = centredOn(kRightMonitor, dialog.outer().size());
    waitUntil(
        [&] {
            dialog = session_->geometry(window);
            return dialog.outer().topLeft() == centred;
        },
        kPatienceMs);
    QVERIFY2(dialog.outer().topLeft() == centred,
             qPrintable(QStringLiteral("expected the dialog's outer top-left at %1 (centred on R), got %2")
                            .arg(pointText(centred), dialog.toString())));

    QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));
    QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
             "the corner button did not hide the dialog");
    const QPoint expected = cornerOf(kRightMonitor, corner, outer);
    const WindowGeometry placed = waitForClockAt(*session_, expected, kPatienceMs);
    QVERIFY2(placed.outer().topLeft() == expected && placed.outer().size() == outer,
             qPrintable(QStringLiteral("expected the clock's outer top-left at %1 (R's corner), got %2")
                            .arg(pointText(expected), placed.toString())));
    why = waitForFace(placed.client.topLeft());
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void MonitorsTest::messageCentredOnTheRightMonitor()
{
    QString why;
    QVERIFY2(dragClock(*session_, kOnRight, false, kPatienceMs, &why).viewable, qPrintable(why));
    QVERIFY2(startCountdown(*session_, CountdownChoice(), kPatienceMs, &why), qPrintable(why));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:10:31"))));
    const qulonglong message = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(message, qPrintable(QStringLiteral("no message window after the due moment; ") + clock_->report()));

    // Framed, then centred on R by its outer size.
    WindowGeometry g;
    QPoint centred;
    waitUntil(
        [&] {
            g = session_->geometry(message);
            centred = centredOn(kRightMonitor, g.outer().size());
            return g.viewable && g.frameTop > 0 && g.outer().topLeft() == centred;
        },
        kPatienceMs);
    QVERIFY2(g.frameTop > 0 && g.outer().topLeft() == centred,
             qPrintable(QStringLiteral("expected the message window's outer top-left at %1 (centred on R), got %2")
                            .arg(pointText(centred), g.toString())));
    QCOMPARE(g.client.size(), layout::kMessageClient);
    why = session_->waitForScreen([&](const QImage& screen) { return messageWindowShowsMessage(screen, g); },
                                  kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void MonitorsTest::rightMonitorRemoved_data()
{
    QTest::addColumn<bool>("inCorner");    // put in R's bottom-right corner by 右下, else left where it was dragged
    QTest::addColumn<bool>("dialogShown"); // the dialog shown on R when R goes
    QTest::addColumn<QPoint>("after");     // the clock's outer top-left then, on L

    // 右下 of L: 1024 - 186, 768 - 84.
    QTest::newRow("in R's 右下 corner") << true << false << QPoint(838, 684);
    // Dragged to (1400, 300): its left edge past L's right edge; moved left to 838, its top already on L.
    QTest::newRow("dragged onto R") << false << false << QPoint(838, 300);
    QTest::newRow("dragged onto R, dialog shown on R") << false << true << QPoint(838, 300);
}

void MonitorsTest::rightMonitorRemoved()
{
    QFETCH(bool, inCorner);
    QFETCH(bool, dialogShown);
    QFETCH(QPoint, after);

    QString why;
    QVERIFY2(dragClock(*session_, kOnRight, false, kPatienceMs, &why).viewable, qPrintable(why));
    QPoint before = kOnRight;
    if (inCorner) {
        WindowGeometry dialog;
        QVERIFY2(openDialog(*session_, kPatienceMs, &dialog, &why), qPrintable(why));
        QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[3])));
        QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
                 "the corner button did not hide the dialog");
        before = cornerOf(kRightMonitor, 3, kClockOuter);
    }
    const WindowGeometry placed = waitForClockAt(*session_, before, kPatienceMs);
    QVERIFY2(placed.outer() == QRect(before, kClockOuter),
             qPrintable(QStringLiteral("on R: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(before), placed.toString())));
    qulonglong dialog = 0;
    QRect dialogBefore;
    if (dialogShown) {
        WindowGeometry g;
        dialog = openDialog(*session_, kPatienceMs, &g, &why);
        QVERIFY2(dialog, qPrintable(why));
        dialogBefore = g.outer();
        QVERIFY2(kRightMonitor.contains(dialogBefore), qPrintable(QStringLiteral("not on R: ") + g.toString()));
    }

    why = xrandr({QStringLiteral("--delmonitor"), QStringLiteral("R")});
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // The clock whole on L.
    const WindowGeometry moved = waitForClockAt(*session_, after, kPatienceMs);
    QVERIFY2(moved.outer() == QRect(after, kClockOuter),
             qPrintable(QStringLiteral("without R: expected the clock's outer top-left at %1, got %2")
                            .arg(pointText(after), moved.toString())));

    // The dialog whole on L, moved as little as possible, and its ＯＫ answers there (it then no longer covers the
    // clock).
    if (dialogShown) {
        const QPoint whole = keptWhole(dialogBefore, kLeftMonitor);
        WindowGeometry g;
        waitUntil(
            [&] {
                g = session_->geometry(dialog);
                return g.viewable && g.outer().topLeft() == whole;
            },
            kPatienceMs);
        QVERIFY2(g.outer().topLeft() == whole && kLeftMonitor.contains(g.outer()),
                 qPrintable(QStringLiteral("the dialog was %1; expected at %2, got %3")
                                .arg(rectText(dialogBefore), pointText(whole), g.toString())));
        QVERIFY(session_->click(g.client.topLeft() + layout::centre(layout::kOkButton)));
        QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs), "ＯＫ did not hide the dialog");
    }

    // The face drawn at the clock's new place.
    why = waitForFace(moved.client.topLeft());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void MonitorsTest::ringCentredOnItsFacesMonitor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("monitor");

    // 09:05:30 UTC is 18:05:30 in Tokyo, the second face's place.
    QTest::newRow("an alarm at the second face's place")
        << QStringList{QStringLiteral("--alarm"), QStringLiteral("18:06"), QStringLiteral("--place"),
                       QStringLiteral("Asia/Tokyo")}
        << QStringLiteral("18:06") << kRightMonitor;
    QTest::newRow("an alarm at a place no face shows")
        << QStringList{QStringLiteral("--alarm"), QStringLiteral("03:06"), QStringLiteral("--place"),
                       QStringLiteral("America/Chicago")}
        << QStringLiteral("03:06") << kLeftMonitor;
    QTest::newRow("a timer") << QStringList{QStringLiteral("--timer"), QStringLiteral("1s")}
                             << QStringLiteral("0:00:01") << kLeftMonitor;
}

void MonitorsTest::startTwoFaces(const QStringList& arguments, const QByteArray& settings)
{
    QVERIFY(endClock());
    QVERIFY(newSettingsFolder());
    QVERIFY(writeSettings("[Face0]\nZone=1\nCorner=none\nPosition=\"100,100\"\n"
                          "[Face1]\nZone=5\nCorner=none\nPosition=\"1400,300\"\n" +
                          settings));
    ClockProcess::Options options = movableClockOptions();
    options.arguments = arguments;
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));
    QVERIFY2(waitForClockFaces(*session_, 2, kPatienceMs).size() == 2, qPrintable(clock_->report()));
}

QString MonitorsTest::waitForRingCentredOn(const QString& title, QRect monitor, qulonglong* window)
{
    const qulonglong ring = session_->waitForWindow(QLatin1Char('^') + title + QLatin1Char('$'), kPatienceMs);
    if (!ring)
        return QStringLiteral("no ringing window titled %1; ").arg(title) + clock_->report();
    if (window)
        *window = ring;
    // Framed, then centred on its monitor by its outer size.
    WindowGeometry g;
    QPoint centred;
    const bool done = waitUntil(
        [&] {
            g = session_->geometry(ring);
            centred = centredOn(monitor, g.outer().size());
            return g.viewable && g.frameTop > 0 && g.outer().topLeft() == centred;
        },
        kPatienceMs);
    return done ? QString()
                : QStringLiteral("expected the ringing window's outer top-left at %1, got %2")
                      .arg(pointText(centred), g.toString());
}

void MonitorsTest::ringCentredOnItsFacesMonitor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QRect, monitor);
    startTwoFaces(arguments);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:06:00"))));
    const QString why = waitForRingCentredOn(title, monitor);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void MonitorsTest::ringWindowShownAgainOnTheNextRingsMonitor()
{
    // Tokyo's alarm rings first, on R; once it is stopped, an alarm of Chicago's, on L.
    startTwoFaces(
        {QStringLiteral("--alarm"), QStringLiteral("18:06"), QStringLiteral("--place"), QStringLiteral("Asia/Tokyo")},
        "[Alarm0]\nTime=03:07\nPlace=America/Chicago\nRepeat=once\nOn=true\n"
        "Due=2024-01-07T09:07:00.000+00:00\nLabel=シカゴ\n");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:06:00"))));
    qulonglong first = 0;
    QString why = waitForRingCentredOn(QStringLiteral("18:06"), kRightMonitor, &first);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Given the keyboard by a click on its label, and stopped with Escape.
    QVERIFY(session_->click(session_->geometry(first).client.topLeft() + QPoint(12, 12)));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == first; }, kPatienceMs), "not given the keyboard");
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY2(waitUntil([&] { return session_->findWindows(QStringLiteral("^18:06$")).isEmpty(); }, kPatienceMs),
             "Escape did not stop it");
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:07:00"))));
    qulonglong second = 0;
    why = waitForRingCentredOn(QStringLiteral("シカゴ"), kLeftMonitor, &second);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(second, first); // the same window, not one made again
}

QTEST_GUILESS_MAIN(MonitorsTest)
#include "tst_e2e_monitors.moc"
