// A face as a user meets it with another program beside it, on the real program under openbox: its tooltip shows
// while the other program has the keyboard; a key typed on it picks a mark and shows the keyboard's dotted outline in
// its small button, which goes with a press of the mouse or with the keyboard; and the faces' entries in the task bar,
// read from outside in their _NET_WM_STATE: the first face has one, an added face none, each face's タスクバーに表示
// (&B) gives and takes its own, remembered across a start.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30: zone z shows faceOfZoneAtSundayMorning(z).
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

namespace {

const QString kSkipTaskBar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");
const QString kSkipPager = QStringLiteral("_NET_WM_STATE_SKIP_PAGER");

// Where the small button's dotted outline has its first dot, in face pixels.
constexpr QPoint kFirstDot = ExpectedFace::kButton.topLeft() + QPoint(2, 2);

bool isBlack(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

} // namespace

class FaceKeysTest : public E2eTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tooltipWhileAnotherProgramHasTheKeyboard();
    void typedMarkAndTheKeyboardsOutline();
    void taskBarEntries();

private:
    // The face's task bar entry as the window manager is asked for it: empty when it is as wanted, else what its
    // _NET_WM_STATE held at the deadline.
    QString waitForTaskBarEntry(qulonglong window, bool shown) const;
    bool chooseFromMenuOf(const ClockFace& face, const QString& key, QString* why) const;
};

void FaceKeysTest::init()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY(newSettingsFolder());
}

void FaceKeysTest::cleanup()
{
    endSession();
}

QString FaceKeysTest::waitForTaskBarEntry(qulonglong window, bool shown) const
{
    QStringList state;
    const bool as = waitUntil(
        [&] {
            state = session_->netWmState(window);
            return state.contains(kSkipTaskBar) != shown && state.contains(kSkipPager) != shown;
        },
        kPatienceMs);
    return as ? QString()
              : QStringLiteral("want %1 in the task bar and pager; _NET_WM_STATE: %2")
                    .arg(shown ? QStringLiteral("an entry") : QStringLiteral("no entry"), state.join(u' '));
}

bool FaceKeysTest::chooseFromMenuOf(const ClockFace& face, const QString& key, QString* why) const
{
    return !openClockMenu(*session_, face.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, why).isEmpty() &&
           chooseMenuItem(*session_, key, kPatienceMs, why);
}

void FaceKeysTest::tooltipWhileAnotherProgramHasTheKeyboard()
{
    QString why;
    const qulonglong clock = startClock(clockOptions(), &why);
    QVERIFY2(clock, qPrintable(why));
    const QPoint at = waitUntilSettled(*session_, clock, kPatienceMs).client.topLeft();

    // The face has the keyboard, and a key shows its outline; the pointer then leaves it.
    QVERIFY(session_->click(at + kPlainFacePoint));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == clock; }, kPatienceMs),
             "the clock never became active");
    QVERIFY(session_->key(QStringLiteral("shift")));
    const QPoint dot = at + kFirstDot;
    QString outline = session_->waitForScreen(
        [&](const QImage& s) { return isBlack(s.pixel(dot)) ? QString() : QStringLiteral("no outline"); });
    QVERIFY2(outline.isEmpty(), qPrintable(outline));
    QVERIFY(session_->mouseMove(QPoint(700, 300)));

    // Another program takes the keyboard: the outline goes, once the clock has heard of it.
    OwnedProcess other;
    QVERIFY(other.start(QStringLiteral("xlogo"), {QStringLiteral("-geometry"), QStringLiteral("200x150+500+400")},
                        session_->environment()));
    const qulonglong otherWindow = session_->waitForWindow(QStringLiteral("^xlogo$"), kPatienceMs);
    QVERIFY(otherWindow);
    QVERIFY(session_->run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(otherWindow)})
                .ok());
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == otherWindow; }, kPatienceMs),
             "the other program never became active");
    outline = session_->waitForScreen(
        [&](const QImage& s) { return isBlack(s.pixel(dot)) ? QStringLiteral("the outline stayed") : QString(); });
    QVERIFY2(outline.isEmpty(), qPrintable(outline));
    QVERIFY(session_->popupWindows().isEmpty());

    // The pointer rests on mark 3: a tooltip (an override-redirect window of its own) shows by it.
    const QPoint mark = at + ExpectedFace::markCentre(3);
    QVERIFY(session_->mouseMove(mark + QPoint(-1, 0)));
    QVERIFY(session_->mouseMove(mark));
    QList<std::pair<qulonglong, QRect>> popups;
    QVERIFY2(waitUntil(
                 [&] {
                     popups = session_->popupWindows();
                     return popups.size() == 1;
                 },
                 kPatienceMs),
             qPrintable(QStringLiteral("%1 popups while the pointer rests on the face").arg(popups.size())));
    const QRect tip = popups.front().second;
    QVERIFY2(QRect(mark - QPoint(50, 50), QSize(100, 100)).intersects(tip),
             qPrintable(QStringLiteral("a popup at %1,%2, far from the pointer at %3")
                            .arg(tip.x())
                            .arg(tip.y())
                            .arg(pointText(mark))));
    // It took nothing from the other program.
    QCOMPARE(session_->activeWindow(), otherWindow);
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

void FaceKeysTest::typedMarkAndTheKeyboardsOutline()
{
    QString why;
    const qulonglong clock = startClock(clockOptions(), &why);
    QVERIFY2(clock, qPrintable(why));
    const QPoint at = waitUntilSettled(*session_, clock, kPatienceMs).client.topLeft();

    // A click gives the face the keyboard (and draws zone 1's flag): no outline, which only a key shows.
    QVERIFY(session_->click(at + kPlainFacePoint));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == clock; }, kPatienceMs),
             "the clock never became active");
    const QPoint dot = at + kFirstDot;
    QVERIFY(!isBlack(session_->grabScreen().pixel(dot)));

    QVERIFY(session_->key(QStringLiteral("3")));
    const ExpectedFace three = faceOfZoneAtSundayMorning(3);
    const QString mismatch = session_->waitForScreen([&](const QImage& screen) {
        const QString face = three.compare(screen, at);
        if (!face.isEmpty())
            return face;
        return isBlack(screen.pixel(dot)) ? QString() : QStringLiteral("no dotted outline in the small button");
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after typing 3: ") + mismatch));
    QVERIFY2(waitForRemembered(QStringLiteral("Face0/Zone"), QStringLiteral("3")).isEmpty(), "zone 3 not remembered");

    // A press of the mouse takes the outline away.
    QVERIFY(session_->click(at + kPlainFacePoint));
    const QString gone = session_->waitForScreen([&](const QImage& screen) {
        return isBlack(screen.pixel(dot)) ? QStringLiteral("the outline stayed after a click") : QString();
    });
    QVERIFY2(gone.isEmpty(), qPrintable(gone));
}

void FaceKeysTest::taskBarEntries()
{
    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    QList<ClockFace> faces = waitForClockFaces(*session_, 1, kPatienceMs);
    QCOMPARE(faces.size(), qsizetype(1));
    // The first start's face has its entry.
    why = waitForTaskBarEntry(faces[0].window, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the first face: ") + why));

    // An added face has none.
    QVERIFY2(chooseFromMenuOf(faces[0], QStringLiteral("a"), &why), qPrintable(why));
    faces = waitForClockFaces(*session_, 2, kPatienceMs);
    QCOMPARE(faces.size(), qsizetype(2));
    const qulonglong first = faces[0].window;
    const ClockFace added = faces[1].window == first ? faces[0] : faces[1];
    const ClockFace firstFace = faces[1].window == first ? faces[1] : faces[0];
    why = waitForTaskBarEntry(added.window, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the added face: ") + why));
    QVERIFY2(waitForTaskBarEntry(firstFace.window, true).isEmpty(), "the first face lost its entry");

    // Each face's item gives and takes its own entry, at once, and it is remembered.
    QVERIFY2(chooseFromMenuOf(added, QStringLiteral("b"), &why), qPrintable(why));
    why = waitForTaskBarEntry(added.window, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the added face, ticked: ") + why));
    QVERIFY2(chooseFromMenuOf(firstFace, QStringLiteral("b"), &why), qPrintable(why));
    why = waitForTaskBarEntry(firstFace.window, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the first face, unticked: ") + why));
    QVERIFY2(waitForTaskBarEntry(added.window, true).isEmpty(), "the added face lost its entry");
    QVERIFY2(waitForRemembered(QStringLiteral("Face0/TaskBar"), QStringLiteral("false")).isEmpty(), "Face0");
    QVERIFY2(waitForRemembered(QStringLiteral("Face1/TaskBar"), QStringLiteral("true")).isEmpty(), "Face1");

    // The next start gives each face what it had, before the window manager first maps it.
    QVERIFY(endClock());
    QVERIFY2(launchClock(clockOptions(), &why), qPrintable(why));
    faces = waitForClockFaces(*session_, 2, kPatienceMs);
    QCOMPARE(faces.size(), qsizetype(2));
    const bool firstIsTop = faces[0].geometry.client.top() <= faces[1].geometry.client.top();
    const ClockFace& remembered0 = firstIsTop ? faces[0] : faces[1];
    const ClockFace& remembered1 = firstIsTop ? faces[1] : faces[0];
    why = waitForTaskBarEntry(remembered0.window, false);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the first face after a start: ") + why));
    why = waitForTaskBarEntry(remembered1.window, true);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the second face after a start: ") + why));
}

QTEST_GUILESS_MAIN(FaceKeysTest)
#include "tst_e2e_facekeys.moc"
