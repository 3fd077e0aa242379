// Alarms and timers with the real program and a faked clock: `--timer 4s --label お茶` rings four seconds later in
// a window titled お茶, with its sound, though the machine's clock is set back an hour meanwhile;
// `--alarm 07:00 --place America/New_York` rings at 11:00 UTC in July and at 12:00 UTC in January, whatever zone the
// machine is in; an alarm that fell due while the program was not running rings once when it starts, and a daily
// one then goes on to its next day; two timers that run out together ring in one window, titled with both labels,
// which Escape stops once the user has given it the keyboard; Stop silences the sound at once, heard through a sound
// server of the test's own that plays in real time; a timer paused from outside with `--pause お茶` does not ring
// past its due moment, nor after a restart, and rings once `--resume お茶` has let its time left run.
#include "ClockProcess.h"
#include "E2eTest.h"
#include "PacedSound.h"
#include "XSession.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

class AlarmsTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void timerRingsAtItsDueMoment();
    void alarmRingsByThePlacesClock_data();
    void alarmRingsByThePlacesClock();
    void missedAlarmRingsOnceAtStart();
    void twoTimersRingInOneWindow();
    void stopSilencesTheSound();
    void soundOnlyShownWhereNoNotificationServiceRuns();
    void pausedTimerDoesNotRing();

private:
    // Starts the program with its clock standing at moment (local time in zone) and these arguments.
    bool startAt(const QString& moment, const QString& zone, const QStringList& arguments, QString* why);
    // The ringing windows titled exactly title.
    QList<qulonglong> ringWindows(const QString& title) const;
    // Waits until a tick has read the clock after it was moved, and one more has passed: what the first did is on
    // the screen. Empty when they came.
    QString waitForTicksAfterMove() const;

    std::unique_ptr<SoundCapture> sound_;
    // A runtime folder that a test's clock and its later starts share; ended after the clock.
    std::unique_ptr<QTemporaryDir> runtime_;
};

void AlarmsTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void AlarmsTest::cleanupTestCase()
{
    clock_.reset();
    sound_.reset();
    endSession();
}

void AlarmsTest::init()
{
    QVERIFY(newSettingsFolder());
    sound_ = std::make_unique<SoundCapture>();
    QVERIFY(sound_->isValid());
}

void AlarmsTest::cleanup()
{
    QVERIFY(endClock());
    sound_.reset();
    runtime_.reset();
    dropSettingsFolder();
}

bool AlarmsTest::startAt(const QString& moment, const QString& zone, const QStringList& arguments, QString* why)
{
    ClockProcess::Options options = movableClockOptions(moment, zone);
    options.arguments = arguments;
    sound_->applyTo(options);
    return startClock(options, why) != 0;
}

QList<qulonglong> AlarmsTest::ringWindows(const QString& title) const
{
    return session_->findWindows(QLatin1Char('^') + title + QLatin1Char('$'));
}

QString AlarmsTest::waitForTicksAfterMove() const
{
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern());
    if (!window)
        return QStringLiteral("no clock window; ") + clock_->report();
    return waitForTicks(*session_, session_->geometry(window).client.topLeft(), 3, kPatienceMs);
}

void AlarmsTest::timerRingsAtItsDueMoment()
{
    // A timer is a length of time: the machine's clock set back an hour while it runs leaves it its four seconds.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QString why;
    QVERIFY2(
        startAt(kSundayMorning, QStringLiteral("UTC"),
                {QStringLiteral("--timer"), QStringLiteral("4s"), QStringLiteral("--label"), QStringLiteral("お茶")},
                &why),
        qPrintable(why));
    QVERIFY2(waitUntil([&] { return !remembered(QStringLiteral("Timer0/Due")).isEmpty(); }, kPatienceMs),
             qPrintable(clock_->report()));
    QCOMPARE(remembered(QStringLiteral("Timer0/Label")), QStringLiteral("お茶"));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 08:05:30"))));
    // Written again on the clock as it now is: an hour earlier than it was first written.
    QVERIFY2(
        waitUntil(
            [&] { return remembered(QStringLiteral("Timer0/Due")).startsWith(QLatin1String("2024-01-07T08:05:3")); },
            kPatienceMs),
        qPrintable(remembered(QStringLiteral("Timer0/Due"))));
    QVERIFY2(session_->waitForWindow(QStringLiteral("^お茶$"), kPatienceMs), qPrintable(clock_->report()));
    QVERIFY2(sinceStart.elapsed() >= 4000,
             qPrintable(QStringLiteral("rang %1 ms after the start").arg(sinceStart.elapsed())));
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    // Gone from what is remembered once it rang.
    QCOMPARE(waitForRemembered(QStringLiteral("Timer0/Due"), QString()), QString());
}

void AlarmsTest::alarmRingsByThePlacesClock_data()
{
    QTest::addColumn<QString>("zone");   // the machine's
    QTest::addColumn<QString>("before"); // local, a second before the ring
    QTest::addColumn<QString>("at");     // local, the ring
    QTest::addColumn<QString>("due");    // UTC, as remembered

    QTest::newRow("July, machine in UTC") << "UTC"
                                          << "2024-07-10 10:59:59"
                                          << "2024-07-10 11:00:00"
                                          << "2024-07-10T11:00:00.000+00:00";
    QTest::newRow("January, machine in UTC") << "UTC"
                                             << "2024-01-10 11:59:59"
                                             << "2024-01-10 12:00:00"
                                             << "2024-01-10T12:00:00.000+00:00";
    QTest::newRow("July, machine in Tokyo") << "Asia/Tokyo"
                                            << "2024-07-10 19:59:59"
                                            << "2024-07-10 20:00:00"
                                            << "2024-07-10T11:00:00.000+00:00";
}

void AlarmsTest::alarmRingsByThePlacesClock()
{
    QFETCH(QString, zone);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, due);
    // Started an hour before.
    const QDateTime start = QDateTime::fromString(before, QStringLiteral("yyyy-MM-dd hh:mm:ss")).addSecs(-3599);
    QString why;
    QVERIFY2(startAt(start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), zone,
                     {QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--place"),
                      QStringLiteral("America/New_York")},
                     &why),
             qPrintable(why));
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/Due"), due), QString());
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(before)));
    QCOMPARE(waitForTicksAfterMove(), QString());
    // Without a label, the window is titled with the alarm's time.
    QVERIFY2(ringWindows(QStringLiteral("07:00")).isEmpty(), "rang before its due moment");
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(at)));
    QVERIFY2(session_->waitForWindow(QStringLiteral("^07:00$"), kPatienceMs), qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    // Once: it is off now.
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/On"), QStringLiteral("false")), QString());
}

void AlarmsTest::missedAlarmRingsOnceAtStart()
{
    QString why;
    QVERIFY2(startAt(kSundayMorning, QStringLiteral("UTC"),
                     {QStringLiteral("--alarm"), QStringLiteral("09:06"), QStringLiteral("--repeat"),
                      QStringLiteral("daily"), QStringLiteral("--label"), QStringLiteral("朝")},
                     &why),
             qPrintable(why));
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/Due"), QStringLiteral("2024-01-07T09:06:00.000+00:00")),
             QString());
    QVERIFY(endClock());
    // The program starts again three hours later.
    QVERIFY2(startAt(QStringLiteral("2024-01-07 12:00:00"), QStringLiteral("UTC"), {}, &why), qPrintable(why));
    QVERIFY2(session_->waitForWindow(QStringLiteral("^朝$"), kPatienceMs), qPrintable(clock_->report()));
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/Due"), QStringLiteral("2024-01-08T09:06:00.000+00:00")),
             QString());
    QCOMPARE(remembered(QStringLiteral("Alarm0/On")), QStringLiteral("true"));
    // Once: a few ticks later there is still the one window.
    QCOMPARE(waitForTicksAfterMove(), QString());
    QCOMPARE(ringWindows(QStringLiteral("朝")).size(), 1);
}

void AlarmsTest::twoTimersRingInOneWindow()
{
    // Two timers remembered from the run before, both running out ten seconds after the start.
    QVERIFY(writeSettings("[Timer0]\nDue=2024-01-07T09:05:40.000+00:00\nDuration=0:00:10\nLabel=お茶\n"
                          "[Timer1]\nDue=2024-01-07T09:05:40.000+00:00\nDuration=0:00:10\nLabel=パン\n"));
    QString why;
    QVERIFY2(startAt(kSundayMorning, QStringLiteral("UTC"), {}, &why), qPrintable(why));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:05:40"))));
    const QString both = QStringLiteral("お茶 · パン");
    const qulonglong window = session_->waitForWindow(QLatin1Char('^') + both + QLatin1Char('$'), kPatienceMs);
    QVERIFY2(window, qPrintable(clock_->report()));
    QCOMPARE(session_->windowName(window), both);
    // One window, not one for each.
    QVERIFY(ringWindows(QStringLiteral("お茶")).isEmpty());
    QVERIFY(ringWindows(QStringLiteral("パン")).isEmpty());
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    // It appeared without taking the keyboard; a click on its first label gives it the keyboard, and Escape then
    // stops both.
    QVERIFY(session_->activeWindow() != window);
    QVERIFY(session_->click(session_->geometry(window).client.topLeft() + QPoint(12, 12)));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == window; }, kPatienceMs), "not given the keyboard");
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY2(waitUntil([&] { return session_->findWindows(QLatin1Char('^') + both + QLatin1Char('$')).isEmpty(); },
                       kPatienceMs),
             "Escape did not stop them");
    // Neither rings again: no timer is left to run.
    QCOMPARE(waitForRemembered(QStringLiteral("Timer0/Due"), QString()), QString());
}

void AlarmsTest::stopSilencesTheSound()
{
    PacedSound sound;
    QString why;
    QVERIFY2(sound.start(&why), qPrintable(why));
    ClockProcess::Options options = movableClockOptions(kSundayMorning, QStringLiteral("UTC"));
    options.arguments =
        QStringList{QStringLiteral("--timer"), QStringLiteral("2s"), QStringLiteral("--label"), QStringLiteral("お茶")};
    sound.applyTo(options);
    QVERIFY2(startClock(options, &why), qPrintable(why));
    const qulonglong window = session_->waitForWindow(QStringLiteral("^お茶$"), kPatienceMs);
    QVERIFY2(window, qPrintable(clock_->report()));
    QVERIFY2(waitUntil(
                 [&] {
                     sound.pump();
                     return sound.lastSound() >= 0;
                 },
                 kPatienceMs),
             qPrintable(sound.report() + QStringLiteral("; ") + clock_->report()));
    // Stopped while the sound (some six seconds of it) plays: a click on the ringing label gives the window the
    // keyboard, whose focus stands on the row's Stop, and Space presses it.
    QVERIFY(session_->click(session_->geometry(window).client.topLeft() + QPoint(12, 12)));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == window; }, kPatienceMs), "not given the keyboard");
    sound.pump();
    QVERIFY2(sound.samples() - sound.lastSound() < PacedSound::kRate / 10, "the sound was not playing before Stop");
    const qint64 stoppedAt = sound.samples();
    QVERIFY(session_->key(QStringLiteral("space")));
    QVERIFY2(waitUntil([&] { return session_->findWindows(QStringLiteral("^お茶$")).isEmpty(); }, kPatienceMs),
             "Stop did not stop it");
    // A second and a half more of the output: the sound it played would have gone on through it, and a repeat
    // would not have come yet.
    QVERIFY2(sound.readUntil(stoppedAt + 3 * PacedSound::kRate / 2, kPatienceMs), qPrintable(sound.report()));
    const qint64 heardMs = (sound.lastSound() - stoppedAt) * 1000 / PacedSound::kRate;
    qInfo("the sound was heard %lld ms after Stop was pressed", static_cast<long long>(heardMs));
    QVERIFY2(heardMs <= 200, qPrintable(QStringLiteral("the sound went on %1 ms after Stop").arg(heardMs)));
}

void AlarmsTest::pausedTimerDoesNotRing()
{
    // The clock and the starts that hand it --pause and --resume share a runtime folder, where its socket is; the
    // clock runs from the Sunday morning at real speed.
    runtime_ = std::make_unique<QTemporaryDir>(); // made 0700, as a runtime folder is
    QVERIFY(runtime_->isValid());
    ClockProcess::Options options = clockOptions();
    options.clock = FakeClock::runningFrom(kSundayMorning);
    options.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    const auto hand = [&](const QStringList& arguments, QString* output) -> std::optional<int> {
        ClockProcess::Options start = options;
        start.arguments = arguments;
        ClockProcess process(*session_, start);
        if (!process.start())
            return std::nullopt;
        const std::optional<int> exitCode = process.waitForExit(kPatienceMs);
        *output = process.output();
        return exitCode;
    };
    options.arguments =
        QStringList{QStringLiteral("--timer"), QStringLiteral("4s"), QStringLiteral("--label"), QStringLiteral("お茶")};
    sound_->applyTo(options);
    QElapsedTimer sinceStart;
    sinceStart.start();
    QString why;
    QVERIFY2(startClock(options, &why), qPrintable(why));
    QVERIFY2(waitUntil([&] { return !remembered(QStringLiteral("Timer0/Due")).isEmpty(); }, kPatienceMs),
             qPrintable(clock_->report()));

    // Paused: answered once written, its time left remembered in place of its due moment.
    QString output;
    QCOMPARE(hand({QStringLiteral("--pause"), QStringLiteral("お茶")}, &output), std::optional<int>(0));
    QCOMPARE(output, QString());
    QVERIFY2(sinceStart.elapsed() < 3500, "paused too late to tell a ring from none");
    QCOMPARE(remembered(QStringLiteral("Timer0/Due")), QString());
    bool isNumber = false;
    const qint64 leftMs = remembered(QStringLiteral("Timer0/Left")).toLongLong(&isNumber);
    QVERIFY2(isNumber && leftMs > 0 && leftMs <= 4000, qPrintable(remembered(QStringLiteral("Timer0/Left"))));
    // A label that no timer has is answered with why, and the start ends with 1.
    QCOMPARE(hand({QStringLiteral("--pause"), QStringLiteral("ケーキ")}, &output), std::optional<int>(1));
    QVERIFY2(output.contains(QStringLiteral("ケーキ")) && output.count(QLatin1Char('\n')) == 1, qPrintable(output));

    // Well past its due moment no ring window has come, and no sound played.
    QVERIFY2(
        !waitUntil([&] { return !ringWindows(QStringLiteral("お茶")).isEmpty(); }, int(7000 - sinceStart.elapsed())),
        "a paused timer rang");
    QVERIFY(!sound_->played());
    QCOMPARE(hand({QStringLiteral("--list")}, &output), std::optional<int>(0));
    QCOMPARE(output.trimmed(),
             QStringLiteral("timer %1 paused お茶").arg(QStringLiteral("0:00:0%1").arg((leftMs + 999) / 1000)));

    // A restart keeps it paused, with the time it had.
    QVERIFY(endClock());
    options.arguments.clear();
    QVERIFY2(startClock(options, &why), qPrintable(why));
    QCOMPARE(hand({QStringLiteral("--list")}, &output), std::optional<int>(0));
    QCOMPARE(output.trimmed(),
             QStringLiteral("timer %1 paused お茶").arg(QStringLiteral("0:00:0%1").arg((leftMs + 999) / 1000)));
    QCOMPARE(remembered(QStringLiteral("Timer0/Left")), QString::number(leftMs));

    // Resumed, it rings once its time left has run.
    QElapsedTimer sinceResume;
    sinceResume.start();
    QCOMPARE(hand({QStringLiteral("--resume"), QStringLiteral("お茶")}, &output), std::optional<int>(0));
    QCOMPARE(output, QString());
    QVERIFY2(session_->waitForWindow(QStringLiteral("^お茶$"), kPatienceMs), qPrintable(clock_->report()));
    QVERIFY2(
        sinceResume.elapsed() >= leftMs - 500,
        qPrintable(QStringLiteral("rang %1 ms after the resume, %2 ms left").arg(sinceResume.elapsed()).arg(leftMs)));
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    QCOMPARE(waitForRemembered(QStringLiteral("Timer0/Left"), QString()), QString());
}

void AlarmsTest::soundOnlyShownWhereNoNotificationServiceRuns()
{
    // Remembered from the run before: an alarm with its sound and no window, due a minute after the start. The
    // session has no notification service.
    QVERIFY(writeSettings("[Alarm0]\nTime=09:06\nPlace=UTC\nRepeat=once\nLabel=朝\nSound=true\nMessage=false\n"
                          "On=true\nDue=2024-01-07T09:06:00.000+00:00\n"));
    QString why;
    QVERIFY2(startAt(kSundayMorning, QStringLiteral("UTC"), {}, &why), qPrintable(why));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:06:00"))));
    const qulonglong window = session_->waitForWindow(QStringLiteral("^朝$"), kPatienceMs);
    QVERIFY2(window, qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    // Rung and written again by the clock, as sound only: its window shows only because no notification tells it.
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/On"), QStringLiteral("false")), QString());
    QCOMPARE(remembered(QStringLiteral("Alarm0/Message")), QStringLiteral("false"));
    // It stops as any ring does.
    QVERIFY(session_->click(session_->geometry(window).client.topLeft() + QPoint(12, 12)));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == window; }, kPatienceMs), "not given the keyboard");
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY2(waitUntil([&] { return session_->findWindows(QStringLiteral("^朝$")).isEmpty(); }, kPatienceMs),
             "Escape did not stop it");
}

QTEST_GUILESS_MAIN(AlarmsTest)
#include "tst_e2e_alarms.moc"
