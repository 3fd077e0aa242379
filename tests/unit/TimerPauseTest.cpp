// Timers that pause: the time left kept across a restart (the settings file written and read back) and across a
// change of the machine's clock; no ring while paused, and the ring at the time left after resuming. Then what the
// file holds of a paused timer, and --pause and --resume as the command line reads them and the clock takes them.
#include "app/CommandLine.h"
#include "model/AlarmSettings.h"
#include "ui/AlarmClock.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

class TimerPauseTest : public QObject {
    Q_OBJECT

private slots:
    void pausedTimerKeepsItsTimeLeft_data();
    void pausedTimerKeepsItsTimeLeft();
    void pausedTimerInTheFile_data();
    void pausedTimerInTheFile();
    void pauseByLabel_data();
    void pauseByLabel();
    void commandLine_data();
    void commandLine();
};

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

std::int64_t utcMs(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

// The clock as the program makes it from what the file holds: written, read back, made anew.
std::unique_ptr<ui::AlarmClock> restarted(const ui::AlarmClock& clock)
{
    QMap<QString, QString> values;
    model::writeAlarmGroups(clock.alarms(), clock.timers(), values);
    std::vector<model::ScheduledAlarm> alarms;
    std::vector<model::RunningTimer> timers;
    QStringList problems;
    model::readAlarmGroups(values, alarms, timers, problems);
    [&] { QCOMPARE(problems, QStringList()); }();
    return std::make_unique<ui::AlarmClock>(alarms, timers, [] { return QTimeZone::utc(); });
}

} // namespace

void TimerPauseTest::pausedTimerKeepsItsTimeLeft_data()
{
    // A 10-minute timer paused after 3 minutes and 0.4 s, with 6:59.6 left. While it is paused both clocks run on
    // for waitMs, the wall clock is set by jumpMs against the machine's elapsed time, and the program may restart
    // (with the elapsed time of a machine that started again).
    QTest::addColumn<qint64>("waitMs");
    QTest::addColumn<qint64>("jumpMs");
    QTest::addColumn<bool>("restart");

    QTest::newRow("paused a while") << 2 * kHourMs << qint64(0) << false;
    QTest::newRow("paused, clock set back an hour") << kMinuteMs << -kHourMs << false;
    QTest::newRow("paused, clock set forward past its due moment") << kMinuteMs << kDayMs << false;
    QTest::newRow("paused, restarted a day later") << kDayMs << qint64(0) << true;
    QTest::newRow("paused, restarted with the clock set back a year") << kHourMs << -365 * kDayMs << true;
    QTest::newRow("paused, restarted with the clock set forward a week") << kHourMs << 7 * kDayMs << true;
}

void TimerPauseTest::pausedTimerKeepsItsTimeLeft()
{
    QFETCH(qint64, waitMs);
    QFETCH(qint64, jumpMs);
    QFETCH(bool, restart);
    constexpr qint64 kLeftMs = 6 * kMinuteMs + 59'600;
    auto clock = std::make_unique<ui::AlarmClock>(std::vector<model::ScheduledAlarm>{},
                                                  std::vector<model::RunningTimer>{}, [] { return QTimeZone::utc(); });
    std::int64_t wall = utcMs("2024-07-10T09:00:00.000Z");
    std::int64_t elapsed = 5'000'000;
    clock->addTimer(10 * kMinuteMs, QStringLiteral("お茶"), wall);
    clock->check(wall, elapsed);
    wall += 10 * kMinuteMs - kLeftMs;
    elapsed += 10 * kMinuteMs - kLeftMs;
    clock->check(wall, elapsed);
    QSignalSpy changed(clock.get(), &ui::AlarmClock::changed);
    clock->pauseTimer(0, wall);
    QCOMPARE(changed.count(), 1); // remembered at once
    QVERIFY(clock->timers().front().paused());
    QCOMPARE(clock->listing(wall), QStringList{QStringLiteral("timer 0:07:00 paused お茶")});

    const auto runBoth = [&](qint64 ms) {
        // In steps, as the tick checks.
        for (qint64 step = 0; step < ms; step += std::max<qint64>(ms / 8, 1)) {
            wall += std::min(ms / 8, ms - step);
            elapsed += std::min(ms / 8, ms - step);
            clock->check(wall, elapsed);
        }
    };
    auto rang = std::make_unique<QSignalSpy>(clock.get(), &ui::AlarmClock::rang);
    runBoth(waitMs);
    wall += jumpMs;
    if (restart) {
        QCOMPARE(rang->count(), 0);
        clock = restarted(*clock);
        rang = std::make_unique<QSignalSpy>(clock.get(), &ui::AlarmClock::rang);
        elapsed = 12'345; // a machine that started again
    }
    clock->check(wall, elapsed);
    runBoth(kMinuteMs);
    QCOMPARE(rang->count(), 0);
    QCOMPARE(clock->timers().size(), std::size_t(1));
    QCOMPARE(clock->timers().front().leftMs(wall), kLeftMs);
    QCOMPARE(clock->timers().front().durationMs, 10 * kMinuteMs);
    QCOMPARE(clock->listing(wall), QStringList{QStringLiteral("timer 0:07:00 paused お茶")});

    // Resumed, it rings when its time left has run, not a millisecond before.
    clock->resumeTimer(0, wall);
    QVERIFY(!clock->timers().front().paused());
    QCOMPARE(clock->listing(wall), QStringList{QStringLiteral("timer 0:07:00 お茶")});
    clock->check(wall + kLeftMs - 1, elapsed + kLeftMs - 1);
    QCOMPARE(rang->count(), 0);
    clock->check(wall + kLeftMs, elapsed + kLeftMs);
    QCOMPARE(rang->count(), 1);
    QCOMPARE(rang->front().front().value<ui::AlarmClock::Ring>().label, QStringLiteral("お茶"));
    QVERIFY(clock->timers().empty());
}

void TimerPauseTest::pausedTimerInTheFile_data()
{
    QTest::addColumn<QStringList>("lines"); // Timer0/ keys
    QTest::addColumn<qint64>("leftMs");     // -1: the timer is left out; 0: it runs
    QTest::addColumn<bool>("problem");

    const QString due = QStringLiteral("Due=2024-07-10T09:10:00.000Z");
    QTest::newRow("paused") << QStringList{"Left=419600", "Duration=0:10:00"} << qint64(419'600) << false;
    QTest::newRow("paused, a due moment beside: the time left counts")
        << QStringList{"Left=419600", "Duration=0:10:00", due} << qint64(419'600) << false;
    QTest::newRow("more left than its length: its length")
        << QStringList{"Left=900000", "Duration=0:10:00"} << 10 * kMinuteMs << false;
    QTest::newRow("running") << QStringList{"Duration=0:10:00", due} << qint64(0) << false;
    for (const char* left : {"0", "-5", "7m", "", "99999999999999999999"})
        QTest::addRow("Left=%s: left out", left)
            << QStringList{QStringLiteral("Left=") + QLatin1String(left), "Duration=0:10:00"} << qint64(-1) << true;
    QTest::newRow("paused without its length: left out") << QStringList{"Left=419600"} << qint64(-1) << true;
}

void TimerPauseTest::pausedTimerInTheFile()
{
    QFETCH(QStringList, lines);
    QFETCH(qint64, leftMs);
    QFETCH(bool, problem);
    QMap<QString, QString> values;
    for (const QString& line : lines)
        values.insert(QStringLiteral("Timer0/") + line.section(QLatin1Char('='), 0, 0),
                      line.section(QLatin1Char('='), 1));
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it)
        QVERIFY2(model::isAlarmSettingsKey(*it), qPrintable(*it));
    std::vector<model::ScheduledAlarm> alarms;
    std::vector<model::RunningTimer> timers;
    QStringList problems;
    model::readAlarmGroups(values, alarms, timers, problems);
    QCOMPARE(problems.size(), problem ? 1 : 0);
    if (leftMs < 0) {
        QVERIFY(timers.empty());
        return;
    }
    QCOMPARE(timers.size(), std::size_t(1));
    QCOMPARE(timers.front().paused(), leftMs > 0);
    if (leftMs > 0)
        QCOMPARE(*timers.front().pausedLeftMs, leftMs);

    // Written back: a paused timer with its time left and no due moment, a running one with its due moment alone.
    QMap<QString, QString> written;
    model::writeAlarmGroups({}, timers, written);
    QCOMPARE(written.contains(QStringLiteral("Timer0/Left")), leftMs > 0);
    QCOMPARE(written.contains(QStringLiteral("Timer0/Due")), leftMs == 0);
    if (leftMs > 0)
        QCOMPARE(written.value(QStringLiteral("Timer0/Left")), QString::number(leftMs));
}

void TimerPauseTest::pauseByLabel_data()
{
    // Timers お茶 (running), パン (running), お茶 (paused), and one without a label.
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("paused"); // which of the four are paused after: "ynyn"
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("changes");

    QTest::newRow("pause both お茶") << true << "お茶"
                                     << "ynyn" << false << 1;
    QTest::newRow("resume both お茶") << false << "お茶"
                                      << "nnnn" << false << 1;
    QTest::newRow("pause パン") << true << "パン"
                                << "nyyn" << false << 1;
    QTest::newRow("resume パン, which runs: nothing to do") << false << "パン"
                                                            << "nnyn" << false << 0;
    QTest::newRow("pause the one without a label") << true << ""
                                                   << "nnyy" << false << 1;
    QTest::newRow("no timer of that label") << true << "ケーキ"
                                            << "nnyn" << true << 0;
    QTest::newRow("a label differing in case is another") << true << "TEA"
                                                          << "nnyn" << true << 0;
}

void TimerPauseTest::pauseByLabel()
{
    QFETCH(bool, pause);
    QFETCH(QString, label);
    QFETCH(QString, paused);
    QFETCH(bool, refused);
    QFETCH(int, changes);
    const std::int64_t now = utcMs("2024-07-10T09:00:00.000Z");
    ui::AlarmClock clock({},
                         {{now + kMinuteMs, 5 * kMinuteMs, QStringLiteral("お茶"), {}, std::nullopt},
                          {now + kMinuteMs, 5 * kMinuteMs, QStringLiteral("パン"), {}, std::nullopt},
                          {0, 5 * kMinuteMs, QStringLiteral("お茶"), {}, 2 * kMinuteMs},
                          {now + kMinuteMs, 5 * kMinuteMs, QString(), {}, std::nullopt}},
                         [] { return QTimeZone::utc(); });
    const QStringList before = clock.listing(now);
    QSignalSpy changed(&clock, &ui::AlarmClock::changed);
    const QString answer = clock.pauseTimersLabelled(label, pause, now);
    QCOMPARE(answer.isEmpty(), !refused);
    if (refused)
        QVERIFY2(answer.contains(label), qPrintable(answer)); // it says which label it did not find
    QString shown;
    for (const model::RunningTimer& t : clock.timers())
        shown += t.paused() ? QLatin1Char('y') : QLatin1Char('n');
    QCOMPARE(shown, paused);
    QCOMPARE(changed.count(), changes);
    // No time is lost or gained by pausing or resuming at once.
    QCOMPARE(clock.timers()[0].leftMs(now), kMinuteMs);
    QCOMPARE(clock.timers()[2].leftMs(now), 2 * kMinuteMs);
    if (changes == 0)
        QCOMPARE(clock.listing(now), before);
}

void TimerPauseTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");     // -1: the command goes on to the clock
    QTest::addColumn<QString>("expected"); // "pause|label", or what the refusal says

    QTest::newRow("--pause") << QStringList{"--pause", "お茶"} << -1 << "pause|お茶";
    QTest::newRow("--resume=") << QStringList{"--resume=tea time"} << -1 << "resume|tea time";
    QTest::newRow("--pause without a label") << QStringList{"--pause"} << 2 << "--pause";
    QTest::newRow("--pause twice") << QStringList{"--pause", "a", "--pause", "b"} << 2 << "--pause";
    QTest::newRow("--pause and --resume") << QStringList{"--pause", "a", "--resume", "a"} << 2 << "--resume";
    QTest::newRow("--resume with --timer") << QStringList{"--resume", "a", "--timer", "5m"} << 2 << "--timer";
    QTest::newRow("--pause with --alarm") << QStringList{"--alarm", "07:00", "--pause", "a"} << 2 << "--alarm";
    QTest::newRow("--pause with a line break") << QStringList{"--pause", "a\n"} << 2 << "--pause";
}

void TimerPauseTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    std::vector<std::string> words;
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(words, "1.0");
    if (exitCode < 0) {
        QCOMPARE(parsed.action, app::ParsedCommandLine::Action::RunClock);
        QVERIFY(parsed.timerPause);
        QCOMPARE(QStringLiteral("%1|%2").arg(parsed.timerPause->pause ? "pause" : "resume", parsed.timerPause->label),
                 expected);
        return;
    }
    QCOMPARE(parsed.action, app::ParsedCommandLine::Action::Exit);
    QCOMPARE(parsed.exitCode, exitCode);
    const QString error = QString::fromStdString(parsed.standardError);
    QVERIFY2(error.contains(expected), qPrintable(error));
    QCOMPARE(error.count(QLatin1Char('\n')), 1 + (error.contains(QLatin1String("--help")) ? 1 : 0));
}

QTEST_GUILESS_MAIN(TimerPauseTest)
#include "TimerPauseTest.moc"
