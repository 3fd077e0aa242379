// A running countdown outlives the program: set through the dialog, remembered at once as its due moment in UTC, the
// program killed (SIGKILL: nothing is written at the end), then started again on the same settings folder. Started
// before the due moment, the countdown runs on ("■" on the button) and runs out when the moment comes; started after
// it, the ticked actions happen at once: the message window with its message, the alarm, or both. The zone the
// program reads as local may differ between the two runs: the due moment is a moment, not a wall-clock time.
//
// Five minutes set at 09:05:30 UTC are due at 09:10:30 UTC: 18:10:30 in Tokyo (UTC+9), 04:10:30 in New York
// (UTC-5 in January). The faked clocks are local times in each run's zone.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QDateTime>
#include <QTest>

#include <memory>

#include <signal.h>

using namespace e2e;

namespace {

const QDateTime kDue(QDate(2024, 1, 7), QTime(9, 10, 30), Qt::UTC);

// Whether the settings file's text is the due moment, written in UTC: ISO 8601 with a UTC offset of zero ("Z" or
// "+00:00"), never a wall-clock time without one, which would be read in whatever zone the next run is in.
bool isDueMoment(const QString& text)
{
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() && moment.timeSpec() != Qt::LocalTime && moment.offsetFromUtc() == 0 && moment == kDue;
}
const QString kMessageTitle = QStringLiteral("簡易タイマーからのメッセージ");

} // namespace

class CountdownResumedTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void resumedAfterKill_data();
    void resumedAfterKill();

private:
    // Starts the program on the row's settings folder in that zone, its movable clock frozen at that moment, its
    // sound going to the capture's file where one is given; *why when it showed no clock window.
    bool startIn(const QString& zone, const QString& moment, const SoundCapture* sound, QString* why);
    // The message window: shown, framed, lime, with the message in its field.
    void checkMessageWindow();
};

void CountdownResumedTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void CountdownResumedTest::cleanupTestCase()
{
    endSession();
}

void CountdownResumedTest::init()
{
    QVERIFY(newSettingsFolder());
}

void CountdownResumedTest::cleanup()
{
    // The program's windows go with it: the next row starts on an empty screen.
    QVERIFY(endClock());
    dropSettingsFolder();
}

bool CountdownResumedTest::startIn(const QString& zone, const QString& moment, const SoundCapture* sound, QString* why)
{
    ClockProcess::Options options = movableClockOptions(moment, zone);
    if (sound)
        sound->applyTo(options);
    return startClock(options, why) != 0;
}

void CountdownResumedTest::checkMessageWindow()
{
    const qulonglong window = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(window, qPrintable(QStringLiteral("no message window; ") + clock_->report()));
    QCOMPARE(session_->windowName(window), kMessageTitle);
    WindowGeometry g;
    QVERIFY(waitUntil(
        [&] {
            g = session_->geometry(window);
            return g.viewable && g.frameTop > 0;
        },
        kPatienceMs));
    QCOMPARE(g.client.size(), layout::kMessageClient);
    const QString mismatch = session_->waitForScreen(
        [&](const QImage& screen) { return messageWindowShowsMessage(screen, g); }, kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CountdownResumedTest::resumedAfterKill_data()
{
    QTest::addColumn<QString>("firstZone");
    QTest::addColumn<QString>("firstMoment"); // when the countdown is set: 09:05:30 UTC
    QTest::addColumn<QString>("secondZone");
    QTest::addColumn<QString>("secondMoment"); // when the program starts again
    QTest::addColumn<QString>("dueMoment");    // after the due moment, in the second zone; empty: secondMoment is
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");

    const QString utc = QStringLiteral("UTC");
    const QString tokyo = QStringLiteral("Asia/Tokyo");
    const QString newYork = QStringLiteral("America/New_York");
    const QString setAtUtc = QStringLiteral("2024-01-07 09:05:30");
    const QString setAtTokyo = QStringLiteral("2024-01-07 18:05:30");

    QTest::newRow("message, started after the due moment")
        << utc << setAtUtc << utc << QStringLiteral("2024-01-07 09:12:00") << QString() << false << true;
    QTest::newRow("alarm, started after the due moment")
        << utc << setAtUtc << utc << QStringLiteral("2024-01-07 09:12:00") << QString() << true << false;
    QTest::newRow("alarm and message, started a day after the due moment")
        << utc << setAtUtc << utc << QStringLiteral("2024-01-08 10:00:00") << QString() << true << true;
    QTest::newRow("message, started before the due moment")
        << utc << setAtUtc << utc << QStringLiteral("2024-01-07 09:08:00") << QStringLiteral("2024-01-07 09:10:31")
        << false << true;
    // 04:08 in New York is 09:08 UTC, before the due moment; a wall-clock time remembered as if it were UTC (18:10:30)
    // would be hours away, one remembered as New York time (the Tokyo wall clock) too.
    QTest::newRow("message, set in Tokyo, started in New York before the due moment")
        << tokyo << setAtTokyo << newYork << QStringLiteral("2024-01-07 04:08:00")
        << QStringLiteral("2024-01-07 04:10:31") << false << true;
    QTest::newRow("message, set in Tokyo, started in New York after the due moment")
        << tokyo << setAtTokyo << newYork << QStringLiteral("2024-01-07 04:12:00") << QString() << false << true;
}

void CountdownResumedTest::resumedAfterKill()
{
    QFETCH(QString, firstZone);
    QFETCH(QString, firstMoment);
    QFETCH(QString, secondZone);
    QFETCH(QString, secondMoment);
    QFETCH(QString, dueMoment);
    QFETCH(bool, alarm);
    QFETCH(bool, message);

    // Five minutes with the boxes of the row, set through the dialog.
    QString why;
    QVERIFY2(startIn(firstZone, firstMoment, nullptr, &why), qPrintable(why));
    CountdownChoice choice;
    choice.alarm = alarm;
    choice.message = message;
    QVERIFY2(startCountdown(*session_, choice, kPatienceMs, &why), qPrintable(why));
    why = waitForIndicator(*session_, kStartSpot, true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after Set: ") + why));
    // Remembered as soon as it was set: the due moment in UTC and what is to happen then.
    QVERIFY2(waitUntil([&] { return isDueMoment(remembered(QStringLiteral("Countdown/Due"))); }, kPatienceMs),
             qPrintable(QStringLiteral("Countdown/Due=%1, want %2")
                            .arg(remembered(QStringLiteral("Countdown/Due")), kDue.toString(Qt::ISODateWithMs))));
    QCOMPARE(remembered(QStringLiteral("Countdown/SoundAlarm")),
             alarm ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(remembered(QStringLiteral("Countdown/ShowMessage")),
             message ? QStringLiteral("true") : QStringLiteral("false"));

    // Killed: no chance to write anything more.
    QCOMPARE(::kill(pid_t(clock_->pid()), SIGKILL), 0);
    QVERIFY2(!clock_->waitForExit(kPatienceMs).has_value(), "the program ended normally after SIGKILL");
    QVERIFY(!clock_->running());
    QVERIFY(waitUntil([&] { return session_->stackingOrder().isEmpty(); }, kPatienceMs));

    SoundCapture sound;
    QVERIFY(sound.isValid());
    QVERIFY2(startIn(secondZone, secondMoment, &sound, &why), qPrintable(why));
    if (!dueMoment.isEmpty()) {
        // Before the due moment: the countdown runs on, and nothing has happened yet once a tick has passed.
        why = waitForIndicator(*session_, kStartSpot, true, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("started again before the due moment: ") + why));
        why = waitForNextTick(*session_, kStartSpot, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "the message came before the due moment");
        QVERIFY2(!sound.played(), "the alarm sounded before the due moment");
        QVERIFY2(isDueMoment(remembered(QStringLiteral("Countdown/Due"))),
                 qPrintable(QStringLiteral("Countdown/Due=") + remembered(QStringLiteral("Countdown/Due"))));
        QVERIFY(clock_->moveTo(FakeClock::frozenAt(dueMoment)));
    }

    // Due: the button loses "■", the countdown is forgotten, and each ticked action happens.
    why = waitForIndicator(*session_, kStartSpot, false, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + why));
    QVERIFY2(
        waitUntil([&] { return remembered(QStringLiteral("Countdown/Due")).isEmpty(); }, kPatienceMs),
        qPrintable(QStringLiteral("still remembered: Countdown/Due=") + remembered(QStringLiteral("Countdown/Due"))));
    if (alarm)
        QVERIFY2(waitUntil([&] { return sound.played(); }, kPatienceMs),
                 qPrintable(QStringLiteral("no sound reached the sound file; ") + clock_->report()));
    if (message)
        checkMessageWindow();
    if (QTest::currentTestFailed())
        return;
    // The actions run in one tick: after the next one, an action not chosen has surely not happened.
    why = waitForNextTick(*session_, kStartSpot, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (!message)
        QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "a message although its box was unticked");
    if (!alarm)
        QVERIFY2(!sound.played(), "a sound although the alarm box was unticked");
    QVERIFY2(clock_->running(), qPrintable(clock_->report()));
}

QTEST_GUILESS_MAIN(CountdownResumedTest)
#include "tst_e2e_countdown_resumed.moc"
