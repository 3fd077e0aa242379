// What the program remembers between starts, on the real program under openbox: each run is ended as a user ends it
// (the dialog's 時計終了 or the menu's 時計終了) and started again on the same settings folder (XDG_CONFIG_HOME of the
// test's own). The zone picked on a mark and the place chosen (a corner, or where the titled window was dragged) come
// back with the frame state; always on top and all workspaces come back as the window's properties and as the
// menu's ticks, and go when untoggled; the menu's ログイン時に起動 writes a valid autostart entry that starts the
// program from its working folder, and takes it away again; 実際の時刻で表示 is remembered, --real-zones is not.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 in every run: zone z shows faceOfZoneAtSundayMorning(z).
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace e2e;

namespace {

constexpr QSize kScreen(1024, 768);
constexpr QRect kWholeScreen(QPoint(0, 0), kScreen);
constexpr quint32 kAllDesktops = 0xFFFFFFFF;
// The settings file's names of the corners 0 "左上", 1 "右上", 2 "左下", 3 "右下".
const char* const kCorners[] = {"top-left", "top-right", "bottom-left", "bottom-right"};

} // namespace

class RememberedTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void zoneAndPlace_data();
    void zoneAndPlace();
    void placeOnASmallerScreen_data();
    void placeOnASmallerScreen();
    void onTopAndAllWorkspaces();
    void startAtLogin_data();
    void startAtLogin();
    void realPlaces();

private:
    // A start on the test's settings folder (clockOptions()) with that command line, in that working folder (the
    // skin's when empty).
    ClockProcess::Options optionsWith(const QStringList& arguments, const QString& workingDirectory = {}) const;
    // Waits until the face shows zone 1's time as hhnn (no flag drawn: nothing is pressed on the face).
    QString waitForZone1Time(const QString& time4);
    // The clock's face, its window and geometry once it stands still.
    ClockFace settledClock();
    // The window's _NET_WM_STATE holds _NET_WM_STATE_ABOVE and its _NET_WM_DESKTOP is all of them, or neither.
    QString waitForWindowChoices(bool onTop, bool allWorkspaces);
    QString autostartPath() const { return settingsPath(QStringLiteral("autostart/sekaidokei.desktop")); }
};

void RememberedTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, kScreen), qPrintable(why));
}

void RememberedTest::cleanupTestCase()
{
    endSession();
}

void RememberedTest::init()
{
    // The settings folder of every run of one test.
    QVERIFY(newSettingsFolder());
    // A test ends on the first workspace whatever it showed.
    QVERIFY(session_->showDesktop(0));
}

void RememberedTest::cleanup()
{
    // Every test starts on the whole screen, also after one that made it smaller.
    if (session_->screenSize() != kScreen) {
        QString why;
        QVERIFY2(session_->resizeScreen(kScreen, &why), qPrintable(why));
    }
    // The program's windows go with it: the next test starts on an empty screen.
    QVERIFY(endClock());
    dropSettingsFolder();
}

ClockProcess::Options RememberedTest::optionsWith(const QStringList& arguments, const QString& workingDirectory) const
{
    ClockProcess::Options options = clockOptions();
    options.arguments = arguments;
    if (!workingDirectory.isEmpty())
        options.workingDirectory = workingDirectory;
    return options;
}

QString RememberedTest::waitForZone1Time(const QString& time4)
{
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), time4, 1, Colon::Either);
    return session_->waitForScreen(
        [&](const QImage& s) { return face.compare(s, kStartSpot, ExpectedFace::kTickedRegion); });
}

ClockFace RememberedTest::settledClock()
{
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern(), kPatienceMs);
    if (!window)
        return {};
    return {window, waitUntilSettled(*session_, window, kPatienceMs)};
}

QString RememberedTest::waitForWindowChoices(bool onTop, bool allWorkspaces)
{
    QString seen;
    const bool matched = waitUntil(
        [&] {
            const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern(), kPatienceMs);
            const QStringList state = session_->netWmState(window);
            const qint64 desktop = session_->desktopOf(window);
            seen = QStringLiteral("_NET_WM_STATE %1, _NET_WM_DESKTOP %2").arg(state.join(u' ')).arg(desktop);
            // Back on one workspace, the window is on the one shown: the first.
            return state.contains(QStringLiteral("_NET_WM_STATE_ABOVE")) == onTop &&
                   desktop == (allWorkspaces ? qint64(kAllDesktops) : 0);
        },
        kPatienceMs);
    return matched
               ? QString()
               : QStringLiteral("want %1 and %2; the window has %3")
                     .arg(onTop ? QStringLiteral("on top") : QStringLiteral("not on top"),
                          allWorkspaces ? QStringLiteral("on all workspaces") : QStringLiteral("on the first"), seen);
}

void RememberedTest::zoneAndPlace_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("corner"); // 0 "左上", 1 "右上", 2 "左下", 3 "右下"; -1: dragged to dragTo
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QPoint>("dragTo"); // the outer top-left the title bar is dragged to

    // A borderless clock in 右下 stands at (838, 684), in 左下 at (0, 684); with its title bar the outer size is the
    // frame's as the window manager draws it.
    QTest::newRow("zone 7, 右下") << 7 << 3 << false << QPoint();
    QTest::newRow("zone 3, 左下") << 3 << 2 << false << QPoint();
    QTest::newRow("zone 9, 右上, titled") << 9 << 1 << true << QPoint();
    QTest::newRow("zone 6, 右下, titled") << 6 << 3 << true << QPoint();
    QTest::newRow("zone 5, dragged") << 5 << -1 << false << QPoint(300, 200);
    QTest::newRow("zone 8, dragged, titled") << 8 << -1 << true << QPoint(500, 400);
}

void RememberedTest::zoneAndPlace()
{
    QFETCH(int, zone);
    QFETCH(int, corner);
    QFETCH(bool, titled);
    QFETCH(QPoint, dragTo);

    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    // The zone, picked on its mark.
    QVERIFY(session_->click(kStartSpot + ExpectedFace::markCentre(zone)));
    const ExpectedFace face = faceOfZoneAtSundayMorning(zone);
    why = session_->waitForScreen([&](const QImage& s) { return face.compare(s, kStartSpot); }, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picking zone %1: %2").arg(zone).arg(why)));

    // The place: a corner through the dialog, or a drag by the title bar.
    if (corner >= 0) {
        const WindowGeometry before = setClockTitled(*session_, titled, kPatienceMs);
        QVERIFY2(before.viewable && (before.frameTop > 0) == titled, qPrintable(before.toString()));
        WindowGeometry dialog;
        QVERIFY2(openDialog(*session_, kPatienceMs, &dialog, &why), qPrintable(why));
        QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));
        QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
                 "the corner button did not hide the dialog");
        const QPoint expected = cornerOf(kWholeScreen, corner, before.outer().size());
        const WindowGeometry placed = waitForClockAt(*session_, expected, kPatienceMs);
        QVERIFY2(placed.outer().topLeft() == expected,
                 qPrintable(QStringLiteral("expected the clock's outer top-left at %1, got %2")
                                .arg(pointText(expected), placed.toString())));
    } else {
        QVERIFY2(dragClock(*session_, dragTo, titled, kPatienceMs, &why).viewable, qPrintable(why));
    }
    const ClockFace placed = settledClock();
    QVERIFY2(placed.geometry.viewable && (placed.geometry.frameTop > 0) == titled,
             qPrintable(placed.geometry.toString()));

    // Remembered as soon as chosen, not only when the program ends.
    why = waitForRemembered(QStringLiteral("Face0/Zone"), QString::number(zone));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face0/Corner"),
                            corner >= 0 ? QLatin1String(kCorners[corner]) : QStringLiteral("none"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (corner < 0) {
        why = waitForRemembered(QStringLiteral("Face0/Position"),
                                QStringLiteral("%1,%2").arg(dragTo.x()).arg(dragTo.y()));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Ended with the dialog's 時計終了.
    WindowGeometry dialog;
    QVERIFY2(openDialog(*session_, kPatienceMs, &dialog, &why), qPrintable(why));
    QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kQuitButton)));
    const std::optional<int> status = clock_->waitForExit(kPatienceMs);
    QVERIFY2(status == 0, qPrintable(QStringLiteral("after 時計終了, ") + clock_->report()));

    // Started again: the same place, frame state and zone.
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    const WindowGeometry back = waitForClockAt(*session_, placed.geometry.outer().topLeft(), kPatienceMs);
    const ClockFace again = settledClock();
    QVERIFY2(again.geometry.outer() == placed.geometry.outer() && (again.geometry.frameTop > 0) == titled,
             qPrintable(QStringLiteral("left at %1; started again at %2")
                            .arg(placed.geometry.toString(),
                                 again.geometry.viewable ? again.geometry.toString() : back.toString())));
    why = session_->waitForScreen([&](const QImage& s) { return face.compare(s, again.geometry.client.topLeft()); },
                                  kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("zone %1 after the start: %2").arg(zone).arg(why)));
}

void RememberedTest::placeOnASmallerScreen_data()
{
    QTest::addColumn<int>("corner"); // 0 "左上", 1 "右上", 2 "左下", 3 "右下"; -1: dragged to dragTo
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QPoint>("dragTo");
    QTest::addColumn<QPoint>("after"); // the outer top-left on the smaller screen; null: the corner's, by outer size

    // Left on 1024 x 768, started again on 800 x 600: a face in a corner is in the same corner of the smaller screen;
    // a dragged face is moved just enough to be whole on it (800 - 186 = 614), or stays where it is whole already.
    QTest::newRow("右下") << 3 << false << QPoint() << QPoint();
    QTest::newRow("左下") << 2 << false << QPoint() << QPoint();
    QTest::newRow("右上") << 1 << false << QPoint() << QPoint();
    QTest::newRow("右下, titled") << 3 << true << QPoint() << QPoint();
    QTest::newRow("dragged past the right edge") << -1 << false << QPoint(700, 500) << QPoint(614, 500);
    QTest::newRow("dragged past both edges") << -1 << false << QPoint(900, 650) << QPoint(614, 516);
    QTest::newRow("dragged, whole on both") << -1 << false << QPoint(300, 200) << QPoint(300, 200);
}

void RememberedTest::placeOnASmallerScreen()
{
    QFETCH(int, corner);
    QFETCH(bool, titled);
    QFETCH(QPoint, dragTo);
    QFETCH(QPoint, after);

    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    if (corner >= 0) {
        const WindowGeometry before = setClockTitled(*session_, titled, kPatienceMs);
        QVERIFY2(before.viewable && (before.frameTop > 0) == titled, qPrintable(before.toString()));
        WindowGeometry dialog;
        QVERIFY2(openDialog(*session_, kPatienceMs, &dialog, &why), qPrintable(why));
        QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));
        QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
                 "the corner button did not hide the dialog");
        const QPoint expected = cornerOf(kWholeScreen, corner, before.outer().size());
        QVERIFY2(waitForClockAt(*session_, expected, kPatienceMs).outer().topLeft() == expected,
                 qPrintable(QStringLiteral("not in the corner at %1").arg(pointText(expected))));
    } else {
        QVERIFY2(dragClock(*session_, dragTo, titled, kPatienceMs, &why).viewable, qPrintable(why));
    }
    const ClockFace placed = settledClock();
    QVERIFY(placed.geometry.viewable);
    why = waitForRemembered(QStringLiteral("Face0/Corner"),
                            corner >= 0 ? QLatin1String(kCorners[corner]) : QStringLiteral("none"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    constexpr QSize kSmaller(800, 600);
    QVERIFY2(session_->resizeScreen(kSmaller, &why), qPrintable(why));
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    const QPoint expected =
        corner >= 0 ? cornerOf(QRect(QPoint(0, 0), kSmaller), corner, placed.geometry.outer().size()) : after;
    const WindowGeometry back = waitForClockAt(*session_, expected, kPatienceMs);
    const ClockFace again = settledClock();
    QVERIFY2(again.geometry.outer() == QRect(expected, placed.geometry.outer().size()) &&
                 (again.geometry.frameTop > 0) == titled,
             qPrintable(QStringLiteral("left at %1 on %2 x %3; want %4 on %5 x %6, got %7")
                            .arg(placed.geometry.toString())
                            .arg(kScreen.width())
                            .arg(kScreen.height())
                            .arg(pointText(expected))
                            .arg(kSmaller.width())
                            .arg(kSmaller.height())
                            .arg(again.geometry.viewable ? again.geometry.toString() : back.toString())));
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    why = session_->waitForScreen(
        [&](const QImage& s) { return face.compare(s, again.geometry.client.topLeft(), ExpectedFace::kTickedRegion); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void RememberedTest::onTopAndAllWorkspaces()
{
    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForWindowChoices(false, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("at the first start: ") + why));
    const QPoint menuAt = kStartSpot + kPlainFacePoint;

    // Each item changes its own property only.
    MenuTicks ticks;
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks(), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("t"), kPatienceMs, &why), qPrintable(why));
    why = waitForWindowChoices(true, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after 常に手前に表示: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, true, false, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("w"), kPatienceMs, &why), qPrintable(why));
    why = waitForWindowChoices(true, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after すべてのワークスペースに表示: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, true, true, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    // Started again: both properties, both ticks, and the clock on the screen whichever workspace is shown.
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForWindowChoices(true, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("started again: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, true, true, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern(), kPatienceMs);
    QVERIFY(session_->showDesktop(2));
    QVERIFY2(waitUntil([&] { return session_->geometry(window).viewable; }, kPatienceMs),
             "the clock is not on the third workspace");
    QVERIFY(session_->showDesktop(0));
    QVERIFY(waitUntil([&] { return session_->geometry(window).viewable; }, kPatienceMs));

    // Untoggled both: gone from the window, and so they stay at the next start.
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why).isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("t"), kPatienceMs, &why), qPrintable(why));
    why = waitForWindowChoices(false, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after 常に手前に表示 again: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why).isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("w"), kPatienceMs, &why), qPrintable(why));
    why = waitForWindowChoices(false, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after すべてのワークスペースに表示 again: ") + why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForWindowChoices(false, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("started a third time: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks(), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    const qulonglong third = session_->waitForWindow(ClockProcess::clockWindowPattern(), kPatienceMs);
    QVERIFY(session_->showDesktop(2));
    QVERIFY2(waitUntil([&] { return !session_->geometry(third).viewable; }, kPatienceMs),
             "the clock on one workspace is still shown on another");
}

void RememberedTest::startAtLogin_data()
{
    QTest::addColumn<QString>("folder");  // the working folder's name, in a folder of the test's own; empty: the skin's
    QTest::addColumn<QString>("written"); // how the entry's Path ends: the name as a desktop entry's string escapes it

    QTest::newRow("the skin's folder") << QString() << QString();
    // Nothing to escape in a string value but backslashes, control characters and spaces at either end, which
    // readers would trim.
    QTest::newRow("spaces, symbols and Japanese")
        << QStringLiteral("時計 の skin (1) & 100% $HOME;x") << QStringLiteral("時計 の skin (1) & 100% $HOME;x");
    QTest::newRow("a backslash") << QStringLiteral("back\\slash") << QStringLiteral("back\\\\slash");
    QTest::newRow("ends in a space") << QStringLiteral("skin ") << QStringLiteral("skin\\s");
}

void RememberedTest::startAtLogin()
{
    QFETCH(QString, folder);
    QFETCH(QString, written);

    // The pictures in a working folder of that name.
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    QString workingFolder = skin_->path();
    if (!folder.isEmpty()) {
        workingFolder = parent.filePath(folder);
        QVERIFY(QDir().mkpath(workingFolder));
        for (const QString& sheet : QDir(skin_->path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(skin_->filePath(sheet), QDir(workingFolder).filePath(sheet)));
    }
    const QString expectedPath =
        QStringLiteral("Path=") + (folder.isEmpty() ? QFileInfo(skin_->path()).canonicalFilePath()
                                                    : QFileInfo(parent.path()).canonicalFilePath() + u'/' + written);

    QString why;
    QVERIFY2(startClock(optionsWith({}, workingFolder), &why), qPrintable(why));
    const QPoint menuAt = kStartSpot + kPlainFacePoint;
    MenuTicks ticks;
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(!ticks.startAtLogin, qPrintable(ticks.toString()));
    QVERIFY(!QFileInfo::exists(autostartPath()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("l"), kPatienceMs, &why), qPrintable(why));

    // The entry in the run's own autostart folder: it starts this program from the folder with its pictures.
    QVERIFY2(waitUntil([&] { return QFileInfo::exists(autostartPath()); }, kPatienceMs),
             qPrintable(QStringLiteral("no %1; %2").arg(autostartPath(), clock_->report())));
    QFile entry(autostartPath());
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QVERIFY2(lines.contains(expectedPath),
             qPrintable(QStringLiteral("want %1 in:\n%2").arg(expectedPath, lines.join(u'\n'))));
    QVERIFY2(lines.contains(QStringLiteral("Exec=") + QFileInfo(ClockProcess::programPath()).canonicalFilePath()),
             qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(QStringLiteral("Type=Application")), qPrintable(lines.join(u'\n')));
    const CommandResult validated = session_->run(QStringLiteral("desktop-file-validate"), {autostartPath()});
    QVERIFY2(validated.ok() && !validated.out.contains("error") && !validated.err.contains("error"),
             qPrintable(QString::fromUtf8(validated.out + validated.err)));

    // The tick follows the file, also in the next run.
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, false, false, true}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));
    QVERIFY2(startClock(optionsWith({}, workingFolder), &why), qPrintable(why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, false, false, true}), qPrintable(ticks.toString()));

    // Chosen again: the entry is gone and the tick with it.
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("l"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(waitUntil([&] { return !QFileInfo::exists(autostartPath()); }, kPatienceMs),
             qPrintable(QStringLiteral("%1 is still there").arg(autostartPath())));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks(), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY(clock_->running());
}

void RememberedTest::realPlaces()
{
    // Zone 1 at 09:05:30 UTC: 00:05 nine hours behind, 09:05 in London (GMT in January) with real places.
    const QString fixedTime = QStringLiteral("0005");
    const QString londonTime = QStringLiteral("0905");
    const QPoint menuAt = kStartSpot + kPlainFacePoint;
    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForZone1Time(fixedTime);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    MenuTicks ticks;
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("r"), kPatienceMs, &why), qPrintable(why));
    why = waitForZone1Time(londonTime);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after 実際の時刻で表示: ") + why));
    why = waitForRemembered(QStringLiteral("Mode"), QStringLiteral("real-places"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    // Started again: real places from the first tick, and the tick in the menu; chosen again, back to fixed offsets.
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForZone1Time(londonTime);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("started again: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks == MenuTicks({true, false, false, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("r"), kPatienceMs, &why), qPrintable(why));
    why = waitForZone1Time(fixedTime);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Mode"), QStringLiteral("fixed-offsets"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    // --real-zones holds for its run only: a change of something else in that run leaves the mode remembered as it
    // was, and the next plain start shows fixed offsets.
    QVERIFY2(startClock(optionsWith({QStringLiteral("--real-zones")}), &why), qPrintable(why));
    why = waitForZone1Time(londonTime);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("with --real-zones: ") + why));
    QVERIFY2(!openClockMenu(*session_, menuAt, kPatienceMs, &why, &ticks).isEmpty(), qPrintable(why));
    QVERIFY2(ticks.realPlaces, qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("t"), kPatienceMs, &why), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face0/OnTop"), QStringLiteral("true"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(remembered(QStringLiteral("Mode")), QStringLiteral("fixed-offsets"));
    QVERIFY2(quitFromMenu(&why), qPrintable(why));
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForZone1Time(fixedTime);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after a run with --real-zones: ") + why));
}

QTEST_GUILESS_MAIN(RememberedTest)
#include "tst_e2e_remembered.moc"
