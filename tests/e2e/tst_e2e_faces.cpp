// Several faces of one program, on the real program under openbox, driven through each face's own menu and button:
// a face added from the menu stands at the end of the column that grows from the first face's corner (down from a
// top corner, up from a bottom one) and shows the next zone no face shows; a face made bigger moves the faces after
// it in the column, and they come back when it shrinks; nine at most; each face keeps its own zone and place across a
// restart; a running countdown shows "■" on every face, also when it resumes at the next start; この時計を閉じる closes
// the one face and leaves the others, and is offered only where there are several. The menu also opens from the
// keyboard.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 in every run: zone z shows faceOfZoneAtSundayMorning(z).
#include "DialogLayout.h"
#include "E2eTest.h"
#include "model/Settings.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace e2e;

namespace {

constexpr QSize kScreen(1024, 768);
constexpr QRect kWholeScreen(QPoint(0, 0), kScreen);
constexpr QSize kFace(ExpectedFace::kWidth, ExpectedFace::kHeight); // a borderless face: its window is its face
// A second after five minutes set at kSundayMorning have run out.
const QString kAfterDue = QStringLiteral("2024-01-07 09:10:31");

QString facesText(const QList<ClockFace>& faces)
{
    QStringList text;
    for (const ClockFace& face : faces)
        text << QStringLiteral("%1: %2").arg(face.window).arg(face.geometry.toString());
    return text.isEmpty() ? QStringLiteral("no face") : text.join(QStringLiteral("; "));
}

// What a face of the zone shows when it was made without a press on it: the face picture carries the first zone's
// flag area as it is, another zone's flag is drawn over it.
ExpectedFace unpressedFace(int zone)
{
    return zone == 1 ? ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either)
                     : faceOfZoneAtSundayMorning(zone);
}

} // namespace

class FacesTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFaceBeside_data();
    void newFaceBeside();
    void threeFacesKeptAndClosed();
    void nineAtMost();
    void sizePushesTheColumn();
    void opacityOnceACompositorRuns();
    void closeOfferedAmongSeveral();
    void messageAfterItsFaceClosed_data();
    void messageAfterItsFaceClosed();
    void choicesPerFace();
    void realPlacesOnEveryFace();
    void newFaceShowsRunningCountdown();
    void closeBox_data();
    void closeBox();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();

private:
    // Starts the program on the test's settings folder and waits until it shows a face (the first, or the first of
    // those it remembers); *why when none came.
    bool startFaces(QString* why);
    // Waits for count faces standing still; they are compared by the caller (an empty list when the count never came).
    QList<ClockFace> faces(qsizetype count);
    // Opens the menu of the face whose client top-left is at and chooses an item by its key; *why when it failed.
    bool chooseFromMenuOf(QPoint at, const QString& key, QString* why);
    // Adds a face from the face at `from` and returns the new one (window 0 when none came); the faces then in *all.
    ClockFace addFaceFrom(const ClockFace& from, qsizetype countAfter, QList<ClockFace>* all, QString* why);
    // Picks a zone with a press on its mark of the face at clientTopLeft and waits until the face shows it.
    QString pickZone(QPoint clientTopLeft, int zone);
    // Waits until the face at clientTopLeft shows expected in region.
    QString waitForFace(QPoint clientTopLeft, const ExpectedFace& expected,
                        QRect region = QRect(0, 0, ExpectedFace::kWidth, ExpectedFace::kHeight));
    // Ends the program with the menu's 時計終了 of the face at `at`, all faces with it.
    bool quitFrom(QPoint at, QString* why);
};

void FacesTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, kScreen), qPrintable(why));
}

void FacesTest::cleanupTestCase()
{
    endSession();
}

void FacesTest::init()
{
    QVERIFY(newSettingsFolder());
    QString why;
    QVERIFY2(startFaces(&why), qPrintable(why));
}

void FacesTest::cleanup()
{
    // The program's windows go with it: the next test starts on an empty screen.
    QVERIFY(endClock());
    dropSettingsFolder();
}

bool FacesTest::startFaces(QString* why)
{
    if (!launchClock(movableClockOptions(), why))
        return false;
    // The first face, or all the remembered ones: at least one shown.
    if (!waitUntil([&] { return !session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty(); }, kPatienceMs)) {
        *why = QStringLiteral("no clock window; ") + clock_->report();
        return false;
    }
    return true;
}

QList<ClockFace> FacesTest::faces(qsizetype count)
{
    return waitForClockFaces(*session_, count, kPatienceMs);
}

bool FacesTest::chooseFromMenuOf(QPoint at, const QString& key, QString* why)
{
    return !openClockMenu(*session_, at + kPlainFacePoint, kPatienceMs, why).isEmpty() &&
           chooseMenuItem(*session_, key, kPatienceMs, why);
}

ClockFace FacesTest::addFaceFrom(const ClockFace& from, qsizetype countAfter, QList<ClockFace>* all, QString* why)
{
    const QList<qulonglong> before = session_->findWindows(ClockProcess::clockWindowPattern());
    if (!chooseFromMenuOf(from.geometry.client.topLeft(), QStringLiteral("a"), why))
        return {};
    *all = faces(countAfter);
    for (const ClockFace& face : *all) {
        if (!before.contains(face.window) && all->size() == countAfter)
            return face;
    }
    *why = QStringLiteral("after 時計を追加, want %1 faces: %2").arg(countAfter).arg(facesText(*all));
    return {};
}

QString FacesTest::pickZone(QPoint clientTopLeft, int zone)
{
    if (!session_->click(clientTopLeft + ExpectedFace::markCentre(zone)))
        return QStringLiteral("xdotool could not click");
    const QString why = waitForFace(clientTopLeft, faceOfZoneAtSundayMorning(zone));
    return why.isEmpty()
               ? QString()
               : QStringLiteral("picking zone %1 on the face at %2: %3").arg(zone).arg(pointText(clientTopLeft), why);
}

QString FacesTest::waitForFace(QPoint clientTopLeft, const ExpectedFace& expected, QRect region)
{
    return session_->waitForScreen(
        [&](const QImage& screen) { return expected.compare(screen, clientTopLeft, region); }, kPatienceMs);
}

bool FacesTest::quitFrom(QPoint at, QString* why)
{
    if (!chooseFromMenuOf(at, QStringLiteral("q"), why))
        return false;
    const std::optional<int> status = clock_->waitForExit(kPatienceMs);
    if (status != 0) {
        *why = QStringLiteral("after 時計終了, ") + clock_->report();
        return false;
    }
    if (!waitUntil([&] { return session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty(); }, kPatienceMs)) {
        *why = QStringLiteral("faces left on the screen after 時計終了");
        return false;
    }
    return true;
}

void FacesTest::newFaceBeside_data()
{
    QTest::addColumn<int>("zone");    // of the face the new one is added from
    QTest::addColumn<int>("corner");  // where that face stands: -1 the start spot, else 0 "左上" .. 3 "右下"
    QTest::addColumn<bool>("titled"); // that face shows its title bar
    QTest::addColumn<bool>("above");  // the new face stands above it (no room below), else below
    QTest::addColumn<int>("newZone");

    // The column grows from the first face's corner: down from the start spot or a top corner, the new face's outer
    // top edge on the old one's outer bottom edge; up from a bottom corner, its bottom edge on the old one's top edge.
    // The edges on the corner's side in line. The zone is the next in
    // mark order that no face shows; after 9 comes 1.
    QTest::newRow("zone 1 at the start spot") << 1 << -1 << false << false << 2;
    QTest::newRow("zone 4 at the start spot") << 4 << -1 << false << false << 5;
    QTest::newRow("zone 9 in 右下") << 9 << 3 << false << true << 1;
    QTest::newRow("zone 2 in 左下") << 2 << 2 << false << true << 3;
    QTest::newRow("zone 6 in 右上, titled") << 6 << 1 << true << false << 7;
    QTest::newRow("zone 7 in 右下, titled") << 7 << 3 << true << true << 8;
}

void FacesTest::newFaceBeside()
{
    QFETCH(int, zone);
    QFETCH(int, corner);
    QFETCH(bool, titled);
    QFETCH(bool, above);
    QFETCH(int, newZone);

    QString why = pickZone(kStartSpot, zone);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (titled) {
        const WindowGeometry g = setClockTitled(*session_, true, kPatienceMs);
        QVERIFY2(g.viewable && g.frameTop > 0, qPrintable(g.toString()));
    }
    if (corner >= 0) {
        const WindowGeometry before = waitForClock(*session_, kPatienceMs);
        WindowGeometry dialog;
        QVERIFY2(openDialog(*session_, kPatienceMs, &dialog, &why), qPrintable(why));
        QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[corner])));
        QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
                 "the corner button did not hide the dialog");
        const QPoint expected = cornerOf(kWholeScreen, corner, before.outer().size());
        const WindowGeometry placed = waitForClockAt(*session_, expected, kPatienceMs);
        QVERIFY2(placed.outer().topLeft() == expected, qPrintable(placed.toString()));
    }
    const QList<ClockFace> one = faces(1);
    QCOMPARE(one.size(), 1);
    const ClockFace from = one.front();

    QList<ClockFace> two;
    const ClockFace added = addFaceFrom(from, 2, &two, &why);
    QVERIFY2(added.window, qPrintable(why));
    const QRect fromOuter = from.geometry.outer();
    // From a right corner, right edges in line (a titled face is wider than the new borderless one).
    const int left = corner == 1 || corner == 3 ? fromOuter.right() + 1 - kFace.width() : fromOuter.left();
    const QPoint expected = above ? QPoint(left, fromOuter.top() - kFace.height())
                                  : QPoint(left, fromOuter.bottom() + 1);
    QVERIFY2(added.geometry.outer() == QRect(expected, kFace) && added.geometry.frameTop == 0,
             qPrintable(QStringLiteral("added from %1: want a borderless face at %2, got %3")
                            .arg(from.geometry.toString(), pointText(expected), added.geometry.toString())));
    // The face it was added from stays as it was.
    const auto old =
        std::find_if(two.cbegin(), two.cend(), [&](const ClockFace& f) { return f.window == from.window; });
    QVERIFY2(old != two.cend() && old->geometry.outer() == fromOuter, qPrintable(facesText(two)));

    why = waitForFace(added.geometry.client.topLeft(), unpressedFace(newZone),
                      newZone == 1 ? ExpectedFace::kTickedRegion
                                   : QRect(0, 0, ExpectedFace::kWidth, ExpectedFace::kHeight));
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the new face, zone %1: %2").arg(newZone).arg(why)));
    why = waitForFace(from.geometry.client.topLeft(), faceOfZoneAtSundayMorning(zone));
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the old face, zone %1: %2").arg(zone).arg(why)));

    // Remembered at once: the new face where it stands, dragged-like (no corner).
    why = waitForRemembered(QStringLiteral("Face1/Zone"), QString::number(newZone));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face1/Position"),
                            QStringLiteral("%1,%2").arg(expected.x()).arg(expected.y()));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void FacesTest::threeFacesKeptAndClosed()
{
    // Two faces added, each below the one it was added from, showing zones 2 and 3.
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    QCOMPARE(b.geometry.outer(), QRect(QPoint(0, 83), kFace));
    const ClockFace c = addFaceFrom(b, 3, &all, &why);
    QVERIFY2(c.window, qPrintable(why));
    QCOMPARE(c.geometry.outer(), QRect(QPoint(0, 167), kFace));
    why = waitForFace(b.geometry.client.topLeft(), unpressedFace(2));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForFace(c.geometry.client.topLeft(), unpressedFace(3));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // Each face its own zone, picked on its own marks.
    const QPoint aAt = a.geometry.client.topLeft();
    const QPoint bAt = b.geometry.client.topLeft();
    const QPoint cAt = c.geometry.client.topLeft();
    for (const auto& [at, zone] : {std::pair{aAt, 4}, std::pair{bAt, 8}, std::pair{cAt, 6}}) {
        why = pickZone(at, zone);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // The faces keep their zones apart.
    why = waitForFace(aAt, faceOfZoneAtSundayMorning(4));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForFace(bAt, faceOfZoneAtSundayMorning(8));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // The middle face to 左下 through its own button: the dialog places the face that opened it.
    WindowGeometry dialog;
    QVERIFY2(openDialogFrom(*session_, bAt, kPatienceMs, &dialog, &why), qPrintable(why));
    QVERIFY(session_->click(dialog.client.topLeft() + layout::centre(layout::kCornerButtons[2])));
    QVERIFY2(waitForNoWindow(*session_, layout::dialogPattern(), kPatienceMs),
             "the corner button did not hide the dialog");
    const QPoint bCorner(0, kScreen.height() - kFace.height());
    QVERIFY2(waitUntil([&] { return session_->geometry(b.window).outer().topLeft() == bCorner; }, kPatienceMs),
             qPrintable(session_->geometry(b.window).toString()));
    all = faces(3);
    const QList<QRect> placed = {QRect(kStartSpot, kFace), QRect(QPoint(0, 167), kFace), QRect(bCorner, kFace)};
    auto outers = [](const QList<ClockFace>& list) {
        QList<QRect> rects;
        for (const ClockFace& face : list)
            rects.append(face.geometry.outer());
        return rects;
    };
    QVERIFY2(outers(all) == placed, qPrintable(facesText(all)));
    for (const auto& [key, text] :
         {std::pair{"Face0/Zone", "4"}, std::pair{"Face1/Zone", "8"}, std::pair{"Face1/Corner", "bottom-left"},
          std::pair{"Face2/Zone", "6"}, std::pair{"Face2/Position", "0,167"}}) {
        why = waitForRemembered(QLatin1String(key), QLatin1String(text));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Ended from the first face's menu: all three go; started again, all three come back in their places.
    QVERIFY2(quitFrom(aAt, &why), qPrintable(why));
    QVERIFY2(startFaces(&why), qPrintable(why));
    all = faces(3);
    QVERIFY2(outers(all) == placed, qPrintable(QStringLiteral("started again: ") + facesText(all)));
    const int zones[] = {4, 6, 8}; // top to bottom
    for (int i = 0; i < 3; ++i) {
        why = waitForFace(all[i].geometry.client.topLeft(), faceOfZoneAtSundayMorning(zones[i]));
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("face %1 started again: %2").arg(i).arg(why)));
    }

    // A countdown set from the lowest face: "■" on every face.
    CountdownChoice choice;
    choice.message = true;
    QVERIFY2(startCountdownFrom(*session_, all[2].geometry.client.topLeft(), choice, kPatienceMs, &why),
             qPrintable(why));
    for (const ClockFace& face : all) {
        why = waitForIndicator(*session_, face.geometry.client.topLeft(), true, kPatienceMs);
        QVERIFY2(why.isEmpty(),
                 qPrintable(QStringLiteral("the face at %1: %2").arg(pointText(face.geometry.client.topLeft()), why)));
    }

    // The middle face closed from its own menu: the other two stay, drawn, with "■".
    const ClockFace closed = all[1];
    QVERIFY2(chooseFromMenuOf(closed.geometry.client.topLeft(), QStringLiteral("c"), &why), qPrintable(why));
    const QList<ClockFace> left = faces(2);
    QVERIFY2(outers(left) == QList<QRect>({placed[0], placed[2]}), qPrintable(facesText(left)));
    QVERIFY2(!session_->geometry(closed.window).viewable, qPrintable(session_->geometry(closed.window).toString()));
    for (int i = 0; i < 2; ++i) {
        const QPoint at = left[i].geometry.client.topLeft();
        why = waitForFace(at, faceOfZoneAtSundayMorning(i == 0 ? 4 : 8));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = waitForIndicator(*session_, at, true, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    why = waitForRemembered(QStringLiteral("Face1/Zone"), QStringLiteral("8"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face2/Zone"), QString());
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // Started again: the two faces, and the countdown, still running, resumed with "■" on both.
    QVERIFY2(quitFrom(aAt, &why), qPrintable(why));
    QVERIFY2(startFaces(&why), qPrintable(why));
    const QList<ClockFace> again = faces(2);
    QVERIFY2(outers(again) == QList<QRect>({placed[0], placed[2]}), qPrintable(facesText(again)));
    for (int i = 0; i < 2; ++i) {
        const QPoint at = again[i].geometry.client.topLeft();
        why = waitForFace(at, faceOfZoneAtSundayMorning(i == 0 ? 4 : 8));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = waitForIndicator(*session_, at, true, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("resumed: ") + why));
    }
}

void FacesTest::nineAtMost()
{
    // Each face added from the newest: one below the other down the screen, zones 1 to 9.
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    ClockFace newest = all.front();
    QString why;
    for (int count = 2; count <= model::kMaxFaces; ++count) {
        newest = addFaceFrom(newest, count, &all, &why);
        QVERIFY2(newest.window, qPrintable(why));
        const QPoint expected = kStartSpot + QPoint(0, kFace.height() * (count - 1));
        QVERIFY2(newest.geometry.outer() == QRect(expected, kFace),
                 qPrintable(QStringLiteral("face %1: want it at %2, got %3")
                                .arg(count)
                                .arg(pointText(expected), newest.geometry.toString())));
    }
    for (int zone = 1; zone <= model::kMaxFaces; ++zone) {
        why = waitForFace(all[zone - 1].geometry.client.topLeft(), unpressedFace(zone),
                          zone == 1 ? ExpectedFace::kTickedRegion
                                    : QRect(0, 0, ExpectedFace::kWidth, ExpectedFace::kHeight));
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("face %1: %2").arg(zone).arg(why)));
    }

    // A tenth is not offered: 時計を追加's key does nothing, the menu stays until Escape. The dialog opened from the
    // menu after it shows that the program has handled the key.
    const QPoint lastAt = newest.geometry.client.topLeft();
    QVERIFY2(!openClockMenu(*session_, lastAt + kPlainFacePoint, kPatienceMs, &why).isEmpty(), qPrintable(why));
    QVERIFY(session_->key(QStringLiteral("a")));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(chooseFromMenuOf(lastAt, QStringLiteral("s"), &why), qPrintable(why));
    QVERIFY2(session_->waitForWindow(layout::dialogPattern(), kPatienceMs),
             "the menu's 使用法及び時計配置 opened no dialog");
    const QList<qulonglong> shown = session_->findWindows(ClockProcess::clockWindowPattern());
    QCOMPARE(shown.size(), qsizetype(model::kMaxFaces));
    QVERIFY2(remembered(QStringLiteral("Face9/Zone")).isEmpty(), qPrintable(remembered(QStringLiteral("Face9/Zone"))));
}

void FacesTest::sizePushesTheColumn()
{
    // Two faces added below the first; the first made 200 % from its menu (大きさ, then 200 % by their keys).
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    const ClockFace c = addFaceFrom(a, 3, &all, &why);
    QVERIFY2(c.window, qPrintable(why));
    QCOMPARE(b.geometry.outer(), QRect(QPoint(0, 83), kFace));
    QCOMPARE(c.geometry.outer(), QRect(QPoint(0, 167), kFace));

    const auto chooseSize = [&](const char* key) {
        if (openClockMenu(*session_, kStartSpot + kPlainFacePoint, kPatienceMs, &why).isEmpty() ||
            !session_->key(QStringLiteral("z")))
            return false;
        return chooseMenuItem(*session_, QLatin1String(key), kPatienceMs, &why);
    };
    const auto standAt = [&](const ClockFace& face, QPoint at) {
        return waitUntil([&] { return session_->geometry(face.window).outer() == QRect(at, kFace); }, kPatienceMs);
    };
    QVERIFY2(chooseSize("2"), qPrintable(why));
    QVERIFY2(waitUntil([&] { return session_->geometry(a.window).client.size() == kFace * 2; }, kPatienceMs),
             qPrintable(session_->geometry(a.window).toString()));
    // The faces after it stand right below it now, drawn where they stand, and are remembered there.
    QVERIFY2(standAt(b, QPoint(0, 167)), qPrintable(session_->geometry(b.window).toString()));
    QVERIFY2(standAt(c, QPoint(0, 251)), qPrintable(session_->geometry(c.window).toString()));
    why = waitForFace(QPoint(0, 167), unpressedFace(2));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face1/Position"), QStringLiteral("0,167"));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // Back at 100 %: back where they stood.
    QVERIFY2(chooseSize("1"), qPrintable(why));
    QVERIFY2(standAt(b, QPoint(0, 83)), qPrintable(session_->geometry(b.window).toString()));
    QVERIFY2(standAt(c, QPoint(0, 167)), qPrintable(session_->geometry(c.window).toString()));
    why = waitForFace(QPoint(0, 83), unpressedFace(2));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face2/Position"), QStringLiteral("0,167"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void FacesTest::opacityOnceACompositorRuns()
{
    const QList<ClockFace> one = faces(1);
    QCOMPARE(one.size(), 1);
    const qulonglong window = one.front().window;
    const auto opacity = [&] {
        return QString::fromUtf8(session_
                                     ->run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                                     QStringLiteral("_NET_WM_WINDOW_OPACITY")})
                                     .out.trimmed());
    };
    // 不透明度 by its key, then 50 % by its key; Escape closes what is still open.
    const auto choose50 = [&](QString* why) {
        return !openClockMenu(*session_, kStartSpot + kPlainFacePoint, kPatienceMs, why).isEmpty() &&
               session_->key(QStringLiteral("o")) && session_->key(QStringLiteral("5")) &&
               chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, why);
    };

    // No compositor: 不透明度 is greyed, its key opens nothing. 常に手前に表示 chosen after it shows that the
    // program has handled the keys before.
    QString why;
    QVERIFY2(choose50(&why), qPrintable(why));
    QVERIFY2(chooseFromMenuOf(kStartSpot, QStringLiteral("t"), &why), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face0/OnTop"), QStringLiteral("true"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(remembered(QStringLiteral("Face0/Opacity")), QString());
    QVERIFY2(opacity().contains(QLatin1String("not found")), qPrintable(opacity()));

    // A compositor started: the next time the menu opens, 50 % can be chosen.
    OwnedProcess compositor;
    QVERIFY2(session_->startCompositor(compositor, &why), qPrintable(why));
    QVERIFY2(choose50(&why), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face0/Opacity"), QStringLiteral("50"));
    QVERIFY2(why.isEmpty(), qPrintable(why + QStringLiteral("; xcompmgr ") + compositor.report()));
    QVERIFY2(opacity().startsWith(QLatin1String("_NET_WM_WINDOW_OPACITY(CARDINAL) = ")), qPrintable(opacity()));
    compositor.stop();
}

void FacesTest::closeOfferedAmongSeveral()
{
    // The menu of a single face has no この時計を閉じる: one row fewer than with two faces.
    QString why;
    const QRect single = openClockMenu(*session_, kStartSpot + kPlainFacePoint, kPatienceMs, &why);
    QVERIFY2(!single.isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));

    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    for (const ClockFace& face : all) {
        const QRect menu =
            openClockMenu(*session_, face.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why);
        QVERIFY2(!menu.isEmpty(), qPrintable(why));
        QVERIFY2(menu.width() == single.width() && menu.height() > single.height() &&
                     menu.height() < single.height() + single.height() / 4,
                 qPrintable(QStringLiteral("one face: menu %1 x %2; two faces: %3 x %4")
                                .arg(single.width())
                                .arg(single.height())
                                .arg(menu.width())
                                .arg(menu.height())));
        QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    }

    // The first face closed: the added one stays, drawn, and its menu is again that of a single face.
    QVERIFY2(chooseFromMenuOf(a.geometry.client.topLeft(), QStringLiteral("c"), &why), qPrintable(why));
    all = faces(1);
    QVERIFY2(all.size() == 1 && all.front().window == b.window && all.front().geometry.outer() == b.geometry.outer(),
             qPrintable(facesText(all)));
    why = waitForFace(b.geometry.client.topLeft(), unpressedFace(2));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QRect after = openClockMenu(*session_, b.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why);
    QVERIFY2(!after.isEmpty(), qPrintable(why));
    QCOMPARE(after.size(), single.size());
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void FacesTest::messageAfterItsFaceClosed_data()
{
    QTest::addColumn<bool>("fromFirst"); // the dialog opened from the first face, else from the added one
    QTest::addColumn<bool>("closeFirst");

    // The dialog and the message window are placed by the face whose button opened the dialog; when that face is
    // closed, the faces left take its place.
    QTest::newRow("set from the added face, which is closed") << false << false;
    QTest::newRow("set from the first face, which is closed") << true << true;
    QTest::newRow("set from the first face, the added one closed") << true << false;
}

void FacesTest::messageAfterItsFaceClosed()
{
    QFETCH(bool, fromFirst);
    QFETCH(bool, closeFirst);

    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    const ClockFace& setFrom = fromFirst ? a : b;
    const ClockFace& closed = closeFirst ? a : b;
    const ClockFace& kept = closeFirst ? b : a;

    CountdownChoice choice;
    choice.message = true;
    QVERIFY2(startCountdownFrom(*session_, setFrom.geometry.client.topLeft(), choice, kPatienceMs, &why),
             qPrintable(why));
    why = waitForIndicator(*session_, kept.geometry.client.topLeft(), true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(chooseFromMenuOf(closed.geometry.client.topLeft(), QStringLiteral("c"), &why), qPrintable(why));
    all = faces(1);
    QVERIFY2(all.size() == 1 && all.front().window == kept.window, qPrintable(facesText(all)));

    // Due: the message comes, centred on the screen of the face that is left, and the program runs on.
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(kAfterDue)));
    const qulonglong message = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(message, qPrintable(QStringLiteral("no message window; ") + clock_->report()));
    WindowGeometry g;
    const bool centred = waitUntil(
        [&] {
            g = session_->geometry(message);
            const QPoint centre((kScreen.width() - g.outer().width()) / 2, (kScreen.height() - g.outer().height()) / 2);
            return g.viewable && g.frameTop > 0 && g.outer().topLeft() == centre;
        },
        kPatienceMs);
    QVERIFY2(centred, qPrintable(QStringLiteral("the message window is not centred: ") + g.toString()));
    why = session_->waitForScreen([&](const QImage& screen) { return messageWindowShowsMessage(screen, g); },
                                  kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForIndicator(*session_, kept.geometry.client.topLeft(), false, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void FacesTest::choicesPerFace()
{
    // Always on top for the added face only, all workspaces for the first only: each window has its own, and so
    // they come back.
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    QVERIFY2(chooseFromMenuOf(b.geometry.client.topLeft(), QStringLiteral("t"), &why), qPrintable(why));
    QVERIFY2(chooseFromMenuOf(a.geometry.client.topLeft(), QStringLiteral("w"), &why), qPrintable(why));

    auto check = [&](const QList<ClockFace>& shown, const QString& when) -> QString {
        QString seen;
        const bool matched = waitUntil(
            [&] {
                QStringList parts;
                bool ok = shown.size() == 2;
                for (int i = 0; ok && i < 2; ++i) {
                    const QStringList state = session_->netWmState(shown[i].window);
                    const CommandResult desktop =
                        session_->run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(shown[i].window),
                                                                QStringLiteral("_NET_WM_DESKTOP")});
                    const bool onTop = state.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
                    const bool everywhere = desktop.out.trimmed().endsWith("= 4294967295");
                    parts << QStringLiteral("face %1: %2, %3")
                                 .arg(i)
                                 .arg(state.join(u' '), QString::fromUtf8(desktop.out.trimmed()));
                    ok = onTop == (i == 1) && everywhere == (i == 0);
                }
                seen = parts.join(QStringLiteral("; "));
                return ok;
            },
            kPatienceMs);
        return matched
                   ? QString()
                   : QStringLiteral("%1: want the first face on all workspaces, the second on top; %2").arg(when, seen);
    };
    why = check(all, QStringLiteral("chosen"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // And the ticks of each face's menu say so.
    MenuTicks ticks;
    QVERIFY2(
        !openClockMenu(*session_, a.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why, &ticks).isEmpty(),
        qPrintable(why));
    QVERIFY2(ticks == MenuTicks({false, false, true, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(
        !openClockMenu(*session_, b.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why, &ticks).isEmpty(),
        qPrintable(why));
    // An added face has no entry in the task bar.
    QVERIFY2(ticks == MenuTicks({false, true, false, false, false}), qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));

    QVERIFY2(quitFrom(a.geometry.client.topLeft(), &why), qPrintable(why));
    QVERIFY2(startFaces(&why), qPrintable(why));
    why = check(faces(2), QStringLiteral("started again"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void FacesTest::realPlacesOnEveryFace()
{
    // Zones 1 and 2 at 09:05:30 UTC: 00:05 and 01:05 with fixed offsets; London 09:05 and Stockholm 10:05 (CET) with
    // real places. The choice made on one face holds for every face.
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    auto timeOf = [](const QString& time4) {
        return ExpectedFace().tick(QStringLiteral("20240107"), time4, 1, Colon::Either);
    };
    why = waitForFace(a.geometry.client.topLeft(), timeOf(QStringLiteral("0005")), ExpectedFace::kTickedRegion);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForFace(b.geometry.client.topLeft(), timeOf(QStringLiteral("0105")), ExpectedFace::kTickedRegion);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QVERIFY2(chooseFromMenuOf(b.geometry.client.topLeft(), QStringLiteral("r"), &why), qPrintable(why));
    why = waitForFace(a.geometry.client.topLeft(), timeOf(QStringLiteral("0905")), ExpectedFace::kTickedRegion);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the first face, London: ") + why));
    why = waitForFace(b.geometry.client.topLeft(), timeOf(QStringLiteral("1005")), ExpectedFace::kTickedRegion);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the added face, Stockholm: ") + why));
    MenuTicks ticks;
    QVERIFY2(
        !openClockMenu(*session_, a.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why, &ticks).isEmpty(),
        qPrintable(why));
    QVERIFY2(ticks.realPlaces, qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
}

void FacesTest::newFaceShowsRunningCountdown()
{
    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    const ClockFace a = all.front();
    QString why;
    CountdownChoice choice;
    choice.message = true;
    QVERIFY2(startCountdownFrom(*session_, a.geometry.client.topLeft(), choice, kPatienceMs, &why), qPrintable(why));
    why = waitForIndicator(*session_, a.geometry.client.topLeft(), true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // A face added while the countdown runs shows "■" from the start, and loses it with the others when it runs out.
    const ClockFace b = addFaceFrom(a, 2, &all, &why);
    QVERIFY2(b.window, qPrintable(why));
    why = waitForIndicator(*session_, b.geometry.client.topLeft(), true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the added face: ") + why));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(kAfterDue)));
    for (const ClockFace& face : {a, b}) {
        why = waitForIndicator(*session_, face.geometry.client.topLeft(), false, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + why));
    }
    QVERIFY2(session_->waitForWindow(layout::messagePattern(), kPatienceMs), "no message window");
}

void FacesTest::closeBox_data()
{
    QTest::addColumn<int>("count"); // faces before the close box is clicked

    // Among several faces the close box closes its own; on the only face it ends the program.
    QTest::newRow("one of two") << 2;
    QTest::newRow("the only face") << 1;
}

void FacesTest::closeBox()
{
    QFETCH(int, count);

    QList<ClockFace> all = faces(1);
    QCOMPARE(all.size(), 1);
    ClockFace last = all.front();
    QString why;
    if (count == 2) {
        last = addFaceFrom(last, 2, &all, &why);
        QVERIFY2(last.window, qPrintable(why));
    }
    // The last face with its title bar: a double-click on its face, off the marks, makes its window anew.
    const QRect outer = last.geometry.outer();
    QVERIFY(session_->doubleClick(last.geometry.client.topLeft() + kPlainFacePoint));
    ClockFace titled;
    QVERIFY2(waitUntil(
                 [&] {
                     for (const qulonglong window : session_->findWindows(ClockProcess::clockWindowPattern())) {
                         const WindowGeometry g = session_->geometry(window);
                         if (g.viewable && g.frameTop > 0 && g.outer().topLeft() == outer.topLeft())
                             titled = {window, g};
                     }
                     return titled.window != 0;
                 },
                 kPatienceMs),
             qPrintable(facesText(faces(count))));
    titled.geometry = waitUntilSettled(*session_, titled.window, kPatienceMs);

    // openbox's default layout ends the title bar with the close box, about 13 pixels wide.
    const QRect o = titled.geometry.outer();
    QVERIFY(
        session_->click(QPoint(o.right() - titled.geometry.frameRight - 8, o.top() + titled.geometry.frameTop / 2)));
    if (count == 1) {
        const std::optional<int> status = clock_->waitForExit(kPatienceMs);
        QVERIFY2(status == 0, qPrintable(QStringLiteral("the close box of the only face: ") + clock_->report()));
        return;
    }
    const QList<ClockFace> left = faces(1);
    QVERIFY2(left.size() == 1 && left.front().geometry.outer() == QRect(kStartSpot, kFace),
             qPrintable(facesText(left)));
    why = waitForFace(left.front().geometry.client.topLeft(), unpressedFace(1), ExpectedFace::kTickedRegion);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForRemembered(QStringLiteral("Face1/Zone"), QString());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void FacesTest::menuFromTheKeyboard_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Shift+F10") << QStringLiteral("shift+F10");
    QTest::newRow("Menu") << QStringLiteral("Menu");
}

void FacesTest::menuFromTheKeyboard()
{
    QFETCH(QString, key);

    // The clock has the keyboard once the window manager made it the active window.
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern(), kPatienceMs);
    QVERIFY(window);
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == window; }, kPatienceMs),
             "the clock never became active");
    QVERIFY(session_->key(key));
    // Opened below the face, its top-left at the face's bottom-left corner.
    const WindowGeometry clock = session_->geometry(window);
    QRect menu;
    QString seen;
    QVERIFY2(waitUntil(
                 [&] {
                     const QList<std::pair<qulonglong, QRect>> popups = session_->popupWindows();
                     menu = popups.size() == 1 ? popups.front().second : QRect();
                     const QImage screen = popups.size() == 1 ? session_->grabScreen() : QImage();
                     seen = screen.isNull() ? QStringLiteral("%1 popups").arg(popups.size())
                                            : readMenuTicks(screen, menu, nullptr);
                     return seen.isEmpty();
                 },
                 kPatienceMs),
             qPrintable(seen));
    QCOMPARE(menu.topLeft(), clock.client.bottomLeft() + QPoint(0, 1));
    // It works as the right press's menu does: 常に手前に表示 by its key.
    QString why;
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("t"), kPatienceMs, &why), qPrintable(why));
    QVERIFY2(waitUntil([&] { return session_->netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); },
                       kPatienceMs),
             qPrintable(session_->netWmState(window).join(u' ')));
}

QTEST_GUILESS_MAIN(FacesTest)
#include "tst_e2e_faces.moc"
