// A running countdown outlives the program: set through the dialog, remembered at once as its due moment in UTC, the
// program killed (SIGKILL: nothing is written at the end), then started again on the same settings folder. Started
// before the due moment, the countdown runs on ("■" on the button) and runs out when the moment comes; started after
// it, the ticked actions happen at once: the message window with its message, the alarm, or both. The zone the
// program reads as local may differ between the two runs: the due moment is a moment, not a wall-clock time.
//
// Five minutes set at 09:05:30 UTC are due at 09:10:30 UTC: 18:10:30 in Tokyo (UTC+9), 04:10:30 in New York
// (UTC-5 in January). The faked clocks are local times in each run's zone.
#include "ClockProcess.h"
#include "ClockWindows.h"
#include "DialogLayout.h"
#include "XSession.h"

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>

using namespace e2e;

namespace {

// Deadlines for what the program and the window manager do: generous, since the machine may be busy.
constexpr int kPatienceMs = 20000;
constexpr QPoint kClockAt(0, -1);       // the borderless clock where it opens: its client top-left
constexpr QPoint kColonCentre(112, 38); // inside the colon's upper dot
constexpr QRgb kBlue = 0xFF0000FF;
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

class CountdownResumedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void resumedAfterKill_data();
    void resumedAfterKill();

private:
    bool startClock(const QString& zone, const QString& moment, const SoundCapture* sound);
    // One key of the settings file ("" when it has none).
    QString remembered(const QString& key) const;
    // Waits until the colon has changed colour once more: a tick that began before has run to its end.
    QString waitForNextTick() const;
    // The message window: shown, framed, lime, with the message in its field.
    void checkMessageWindow();

    std::unique_ptr<XSession> session_;
    std::unique_ptr<SkinDir> skin_;
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<ClockProcess> clock_;
};

void CountdownResumedTest::initTestCase()
{
    QString error;
    session_ = XSession::start(QSize(1024, 768), &error);
    QVERIFY2(session_, qPrintable(error));
    skin_ = std::make_unique<SkinDir>();
    QVERIFY(skin_->isValid());
}

void CountdownResumedTest::cleanupTestCase()
{
    clock_.reset();
    skin_.reset();
    session_.reset();
}

void CountdownResumedTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
}

void CountdownResumedTest::cleanup()
{
    // The program's windows go with it: the next row starts on an empty screen.
    clock_.reset();
    QVERIFY(waitUntil([&] { return session_->stackingOrder().isEmpty(); }, kPatienceMs));
    config_.reset();
}

bool CountdownResumedTest::startClock(const QString& zone, const QString& moment, const SoundCapture* sound)
{
    clock_.reset();
    ClockProcess::Options options;
    options.workingDirectory = skin_->path();
    options.timeZone = zone;
    options.clock = FakeClock::frozenAt(moment);
    options.movableClock = true;
    options.configHome = config_->path();
    if (sound)
        sound->applyTo(options);
    clock_ = std::make_unique<ClockProcess>(*session_, options);
    if (!clock_->start()) {
        qWarning("%s", qPrintable(clock_->error()));
        return false;
    }
    if (!clock_->waitForClockWindow(kPatienceMs)) {
        qWarning("no clock window: %s", qPrintable(clock_->output()));
        return false;
    }
    return true;
}

QString CountdownResumedTest::remembered(const QString& key) const
{
    // Made anew at each look: QSettings would otherwise keep what it read first.
    const QSettings file(config_->filePath(QStringLiteral("sekaidokei/sekaidokei.conf")), QSettings::IniFormat);
    return file.value(key).toString();
}

QString CountdownResumedTest::waitForNextTick() const
{
    const QPoint colon = kClockAt + kColonCentre;
    const QImage now = session_->grabScreen();
    if (now.isNull())
        return QStringLiteral("the screen could not be read");
    const QRgb before = now.pixel(colon);
    return session_->waitForScreen(
        [&](const QImage& screen) {
            const QRgb c = screen.pixel(colon);
            return c != before && (c == kBlue || c == layout::kLime) ? QString()
                                                                      : QStringLiteral("the colon has not changed");
        },
        kPatienceMs);
}

void CountdownResumedTest::checkMessageWindow()
{
    const qulonglong window = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(window, qPrintable(QStringLiteral("no message window; the program said: ") + clock_->output()));
    QCOMPARE(session_->windowName(window), kMessageTitle);
    WindowGeometry g;
    QVERIFY(waitUntil(
        [&] {
            g = session_->geometry(window);
            return g.viewable && g.frameTop > 0;
        },
        kPatienceMs));
    QCOMPARE(g.client.size(), layout::kMessageClient);
    const QString mismatch =
        session_->waitForScreen([&](const QImage& screen) { return messageWindowShowsMessage(screen, g); }, kPatienceMs);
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
    QVERIFY(startClock(firstZone, firstMoment, nullptr));
    QString why;
    CountdownChoice choice;
    choice.alarm = alarm;
    choice.message = message;
    QVERIFY2(startCountdown(*session_, choice, kPatienceMs, &why), qPrintable(why));
    why = waitForIndicator(*session_, kClockAt, true, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after Set: ") + why));
    // Remembered as soon as it was set: the due moment in UTC and what is to happen then.
    QVERIFY2(waitUntil([&] { return isDueMoment(remembered(QStringLiteral("Countdown/Due"))); }, kPatienceMs),
             qPrintable(QStringLiteral("Countdown/Due=%1, want %2").arg(remembered(QStringLiteral("Countdown/Due")),
                                                                         kDue.toString(Qt::ISODateWithMs))));
    QCOMPARE(remembered(QStringLiteral("Countdown/SoundAlarm")), alarm ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(remembered(QStringLiteral("Countdown/ShowMessage")),
             message ? QStringLiteral("true") : QStringLiteral("false"));

    // Killed: no chance to write anything more.
    QCOMPARE(::kill(pid_t(clock_->pid()), SIGKILL), 0);
    QVERIFY2(!clock_->waitForExit(kPatienceMs).has_value(), "the program ended normally after SIGKILL");
    QVERIFY(!clock_->running());
    QVERIFY(waitUntil([&] { return session_->stackingOrder().isEmpty(); }, kPatienceMs));

    SoundCapture sound;
    QVERIFY(sound.isValid());
    QVERIFY(startClock(secondZone, secondMoment, &sound));
    if (!dueMoment.isEmpty()) {
        // Before the due moment: the countdown runs on, and nothing has happened yet once a tick has passed.
        why = waitForIndicator(*session_, kClockAt, true, kPatienceMs);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("started again before the due moment: ") + why));
        why = waitForNextTick();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "the message came before the due moment");
        QVERIFY2(!sound.played(), "the alarm sounded before the due moment");
        QVERIFY2(isDueMoment(remembered(QStringLiteral("Countdown/Due"))),
                 qPrintable(QStringLiteral("Countdown/Due=") + remembered(QStringLiteral("Countdown/Due"))));
        QVERIFY(clock_->moveTo(FakeClock::frozenAt(dueMoment)));
    }

    // Due: the button loses "■", the countdown is forgotten, and each ticked action happens.
    why = waitForIndicator(*session_, kClockAt, false, kPatienceMs);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + why));
    QVERIFY2(waitUntil([&] { return remembered(QStringLiteral("Countdown/Due")).isEmpty(); }, kPatienceMs),
             qPrintable(QStringLiteral("still remembered: Countdown/Due=") + remembered(QStringLiteral("Countdown/Due"))));
    if (alarm)
        QVERIFY2(waitUntil([&] { return sound.played(); }, kPatienceMs),
                 qPrintable(QStringLiteral("no sound reached the sound file; the program said: ") + clock_->output()));
    if (message)
        checkMessageWindow();
    if (QTest::currentTestFailed())
        return;
    // The actions run in one tick: after the next one, an action not chosen has surely not happened.
    why = waitForNextTick();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (!message)
        QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "a message although its box was unticked");
    if (!alarm)
        QVERIFY2(!sound.played(), "a sound although the alarm box was unticked");
    QVERIFY2(clock_->running(), qPrintable(clock_->output()));
}

QTEST_GUILESS_MAIN(CountdownResumedTest)
#include "tst_e2e_countdown_resumed.moc"
