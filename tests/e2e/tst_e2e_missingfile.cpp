// Starting the real program without one of its picture files: the error box, then a clock that shows what was
// loaded and never ticks. Its button still opens the dialog, and a countdown set there still runs out: the alarm,
// the message window with its message, and "■" gone from the button.
//
// TZ=UTC. The countdown's clock stands at local 2024-01-07 09:05:30 and is moved by the test: five minutes set then
// are due at 09:10:30.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QElapsedTimer>
#include <QTest>

using namespace e2e;

namespace {

// Watched for this long after the box is gone: more than three tick intervals of 450 ms.
constexpr int kNoTickWatchMs = 1600;

} // namespace

class MissingFileTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void missingFileIsReportedAndClockStands_data();
    void missingFileIsReportedAndClockStands();
    void countdownRunsOutAfterFailedStart_data();
    void countdownRunsOutAfterFailedStart();

private:
    // The program started from a skin folder of the row's own, without one of its picture files.
    void startWithout(const QString& missing, ClockProcess::Options options);
    // Waits for the error box, the program's one visible window while the clock window is still being made, checks
    // it and answers it with Return; then waits for the clock window.
    void answerErrorBox(ClockProcess& clock);
};

void MissingFileTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void MissingFileTest::cleanupTestCase()
{
    endSession();
}

void MissingFileTest::cleanup()
{
    clock_.reset();
}

void MissingFileTest::startWithout(const QString& missing, ClockProcess::Options options)
{
    skin_ = std::make_unique<SkinDir>();
    QVERIFY(skin_->isValid());
    QVERIFY(skin_->remove(missing));
    options.workingDirectory = skin_->path();
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));
}

void MissingFileTest::missingFileIsReportedAndClockStands_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("faceLoaded"); // bd.bmp is read first: with any other file missing it is on the face

    QTest::newRow("bd.bmp") << "bd.bmp" << false;
    QTest::newRow("flag.bmp") << "flag.bmp" << true;
    QTest::newRow("ns.bmp") << "ns.bmp" << true;
    QTest::newRow("nl.bmp") << "nl.bmp" << true;
    QTest::newRow("yo.bmp") << "yo.bmp" << true;
}

void MissingFileTest::missingFileIsReportedAndClockStands()
{
    QFETCH(QString, missing);
    QFETCH(bool, faceLoaded);

    ClockProcess::Options options = clockOptions();
    options.clock = FakeClock::runningFrom(QStringLiteral("2024-01-07 09:05:00"));
    startWithout(missing, options);
    if (QTest::currentTestFailed())
        return;
    ClockProcess& clock = *clock_;

    answerErrorBox(clock);
    if (QTest::currentTestFailed())
        return;

    const qulonglong window = clock.waitForClockWindow();
    QVERIFY2(window, qPrintable(clock.report()));
    const WindowGeometry g = session_->geometry(window);
    QCOMPARE(g.client, QRect(kStartSpot, QSize(ExpectedFace::kWidth, ExpectedFace::kHeight)));

    // The face as loaded and nothing drawn on it: bd.bmp as stored, or a blank face of one colour when bd.bmp
    // itself was missing. Watched over several tick intervals, it must never change.
    const ExpectedFace asStored;
    QImage first;
    QElapsedTimer watched;
    watched.start();
    int screenshots = 0;
    while (watched.elapsed() < kNoTickWatchMs || screenshots < 3) {
        const QImage screen = session_->grabScreen();
        QVERIFY(!screen.isNull());
        ++screenshots;
        const QImage face = screen.copy(QRect(0, 0, ExpectedFace::kWidth, ExpectedFace::kHeight - 1));
        if (faceLoaded) {
            const QString mismatch = asStored.compare(screen, kStartSpot);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        } else {
            // Uniform apart from the button, which is a widget of its own.
            const QRgb blank = face.pixel(0, 0);
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (!ExpectedFace::kButton.contains(x, y + 1))
                        QVERIFY2(face.pixel(x, y) == blank,
                                 qPrintable(
                                     QStringLiteral("face (%1, %2) differs from the blank colour").arg(x).arg(y + 1)));
        }
        if (first.isNull())
            first = face;
        else
            QVERIFY2(face == first, "the face changed: the clock ticked after a failed start");
    }
    QVERIFY(clock.running());
}

void MissingFileTest::answerErrorBox(ClockProcess& clock)
{
    // The box comes while the clock window is being created, before it is shown: the program's one visible window.
    // Its text ("ﾌｧｲﾙ <name> は開けません.") is drawn by the toolkit and is in no window property, so only its
    // caption is checked.
    qulonglong box = 0;
    waitUntil(
        [&] {
            const QList<qulonglong> windows = session_->findWindowsOfPid(clock.pid());
            box = windows.size() == 1 ? windows.front() : 0;
            return box != 0;
        },
        kPatienceMs);
    QVERIFY2(box, qPrintable(QStringLiteral("no error box; ") + clock.report()));
    QVERIFY2(session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty(),
             "the clock window is shown before the error box is answered");
    QCOMPARE(session_->windowName(box), QStringLiteral("世界時計"));

    // Answer it with Return, as a user does with the box focused.
    session_->run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box)});
    QVERIFY(session_->key(QStringLiteral("Return")));
    QVERIFY2(waitUntil([&] { return !session_->findWindowsOfPid(clock.pid()).contains(box); }, kPatienceMs),
             "the error box stayed after Return");
}

void MissingFileTest::countdownRunsOutAfterFailedStart_data()
{
    QTest::addColumn<QString>("missing");

    // One row per file: the box, then the dialog opened from the button after it, is seen once per row.
    QTest::newRow("bd.bmp") << "bd.bmp";
    QTest::newRow("flag.bmp") << "flag.bmp";
    QTest::newRow("ns.bmp") << "ns.bmp";
    QTest::newRow("nl.bmp") << "nl.bmp";
    QTest::newRow("yo.bmp") << "yo.bmp";
}

void MissingFileTest::countdownRunsOutAfterFailedStart()
{
    QFETCH(QString, missing);

    SoundCapture sound;
    QVERIFY(sound.isValid());

    ClockProcess::Options options = movableClockOptions();
    sound.applyTo(options);
    startWithout(missing, options);
    if (QTest::currentTestFailed())
        return;
    ClockProcess& clock = *clock_;
    answerErrorBox(clock);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(clock.waitForClockWindow(), qPrintable(clock.report()));

    // Five minutes, the alarm and the message box ticked, 設定, then ＯＫ: the countdown runs on, "■" on the button.
    CountdownChoice choice;
    choice.alarm = true;
    choice.message = true;
    QString why;
    QVERIFY2(startCountdown(*session_, choice, kPatienceMs, &why), qPrintable(why));
    why = waitForIndicator(*session_, kStartSpot, true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after 設定: ") + why));

    // Past the due moment: the alarm, the message window on top with its message, and the button without "■".
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:10:31"))));
    const qulonglong message = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(message, qPrintable(QStringLiteral("no message window after the due moment; ") + clock.report()));
    WindowGeometry g;
    QVERIFY(waitUntil(
        [&] {
            g = session_->geometry(message);
            return g.viewable && g.frameTop > 0;
        },
        kPatienceMs));
    QCOMPARE(g.client.size(), layout::kMessageClient);
    QVERIFY2(session_->netWmState(message).contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
             qPrintable(session_->netWmState(message).join(u' ')));
    why = session_->waitForScreen([&](const QImage& screen) { return messageWindowShowsMessage(screen, g); },
                                  kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForIndicator(*session_, kStartSpot, false, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + why));
    QVERIFY2(waitUntil([&] { return sound.played(); }, kPatienceMs),
             qPrintable(QStringLiteral("no alarm reached the sound file; ") + clock.report()));
    QVERIFY2(clock.running(), qPrintable(clock.report()));
}

QTEST_GUILESS_MAIN(MissingFileTest)
#include "tst_e2e_missingfile.moc"
