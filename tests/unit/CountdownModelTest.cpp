// The countdown's state without any window: stepping the duration round, what each thing the user does makes of
// it, what is due at a moment, and the duration's arithmetic against the duration read back as a time of day.
#include "TimeOfDayText.h"
#include "model/Countdown.h"
#include "model/DateTime.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <cstring>
#include <string>

Q_DECLARE_METATYPE(model::Countdown::Due)

namespace {

constexpr double kMs = 1.0 / 86'400'000.0;

// The UTC moment of a wall-clock time in a zone, as the date-time value the clock feeds the countdown.
double utcMoment(const char* zone, const char* local)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(local), Qt::ISODate);
    const QDateTime placed(t.date(), t.time(), QTimeZone(QByteArray(zone)));
    const qint64 ms = placed.toMSecsSinceEpoch();
    return model::dateTimeFromSecondsSince1970(ms / 1000, int(ms % 1000));
}

} // namespace

class CountdownModelTest : public QObject {
    Q_OBJECT

private slots:
    void stepping_data();
    void stepping();
    void events_data();
    void events();
    void expire_data();
    void expire();
    void durationIsTheTimeOfDayTextToTheLastBit();
    void settingAgainMovesTheDueTime();
    void summerTimeAndZoneChangesMoveNothing_data();
    void summerTimeAndZoneChangesMoveNothing();
};

// Steps as a string: h+ h- m+ m-; the duration after them.
void CountdownModelTest::stepping_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("hours up") << QStringList{"h+", "h+"} << 2 << 0;
    QTest::newRow("hours down from 0 wraps to 9") << QStringList{"h-"} << 9 << 0;
    QTest::newRow("hours up from 9 wraps to 0") << QStringList{"h-", "h+"} << 0 << 0;
    QTest::newRow("minutes by five") << QStringList{"m+", "m+", "m+"} << 0 << 15;
    QTest::newRow("minutes down from 0 wraps to 55") << QStringList{"m-"} << 0 << 55;
    QTest::newRow("minutes up from 55 wraps to 0") << QStringList{"m-", "m+"} << 0 << 0;
    QTest::newRow("hours and minutes apart") << QStringList{"h-", "m-", "h-", "m-"} << 8 << 50;
}

void CountdownModelTest::stepping()
{
    QFETCH(QStringList, steps);
    model::Countdown countdown;
    for (const QString& step : steps) {
        const int direction = step.endsWith('+') ? 1 : -1;
        if (step.startsWith('h'))
            countdown.stepHours(direction);
        else
            countdown.stepMinutes(direction);
    }
    QTEST(countdown.hours(), "hours");
    QTEST(countdown.minutes(), "minutes");
}

// Events as a string, applied in order to a new countdown set to one hour at moment 0: h+ (a stepper), a+ a- m+ m-
// (a box ticked or unticked), set, ok. Then the state: Set enabled, running, the boxes.
void CountdownModelTest::events_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("canSet");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");

    QTest::newRow("at start: stopped") << QStringList{} << false << false << false << false;
    QTest::newRow("a stepper: edited") << QStringList{"h+"} << true << false << false << false;
    QTest::newRow("a box: edited") << QStringList{"a+"} << true << false << true << false;
    QTest::newRow("set: running") << QStringList{"h+", "a+", "set"} << false << true << true << false;
    QTest::newRow("set with no box: stopped") << QStringList{"h+", "set"} << false << false << false << false;
    QTest::newRow("set with a zero duration: stopped") << QStringList{"a+", "set"} << false << false << true << false;
    QTest::newRow("a stepper stops a countdown silently, the boxes stay")
        << QStringList{"h+", "a+", "set", "h+"} << true << false << true << false;
    QTest::newRow("a second box while running: running, Set enabled")
        << QStringList{"h+", "a+", "set", "m+"} << true << true << true << true;
    QTest::newRow("one of two unticked while running: running")
        << QStringList{"h+", "a+", "m+", "set", "a-"} << true << true << false << true;
    QTest::newRow("the only box unticked: stopped")
        << QStringList{"h+", "a+", "set", "a-"} << false << false << false << false;
    QTest::newRow("OK abandons a setup not started")
        << QStringList{"h+", "a+", "m+", "ok"} << false << false << false << false;
    QTest::newRow("OK after a stepper only keeps Set") << QStringList{"h+", "ok"} << true << false << false << false;
    QTest::newRow("OK while running changes nothing")
        << QStringList{"h+", "a+", "set", "ok"} << false << true << true << false;
}

void CountdownModelTest::events()
{
    QFETCH(QStringList, events);
    model::Countdown countdown;
    for (const QString& event : events) {
        if (event == "h+")
            countdown.stepHours(+1);
        else if (event == "a+" || event == "a-")
            countdown.setAlarmWanted(event.endsWith('+'));
        else if (event == "m+" || event == "m-")
            countdown.setMessageWanted(event.endsWith('+'));
        else if (event == "set")
            countdown.set(0.0);
        else if (event == "ok")
            countdown.abandonSetup();
    }
    QTEST(countdown.canSet(), "canSet");
    QTEST(countdown.armed(), "armed");
    QTEST(countdown.alarmWanted(), "alarm");
    QTEST(countdown.messageWanted(), "message");
}

void CountdownModelTest::expire_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");
    QTest::addColumn<double>("afterDue"); // now minus the due time
    QTest::addColumn<model::Countdown::Due>("due");

    using Due = model::Countdown::Due;
    QTest::newRow("a millisecond early") << true << true << -kMs << Due{};
    QTest::newRow("at the due time: not yet") << true << true << 0.0 << Due{};
    QTest::newRow("a millisecond late: both") << true << true << kMs << Due{true, true};
    QTest::newRow("alarm only") << true << false << kMs << Due{true, false};
    QTest::newRow("message only") << false << true << kMs << Due{false, true};
    QTest::newRow("a day late") << true << true << 1.0 << Due{true, true};
}

void CountdownModelTest::expire()
{
    QFETCH(bool, alarm);
    QFETCH(bool, message);
    QFETCH(double, afterDue);
    QFETCH(model::Countdown::Due, due);
    const double setAt = 45000.5; // 2023-03-15 12:00
    model::Countdown countdown;
    countdown.stepHours(+1);
    countdown.setAlarmWanted(alarm);
    countdown.setMessageWanted(message);
    countdown.set(setAt);
    QCOMPARE(countdown.dueTime(), setAt + 1.0 / 24.0);
    QCOMPARE(countdown.expire(countdown.dueTime() + afterDue), due);
    const bool ranOut = due.alarm || due.message;
    // Run out, it is stopped with both boxes unticked and Set disabled; not yet, it runs on as it was.
    QCOMPARE(countdown.armed(), !ranOut);
    QCOMPARE(countdown.alarmWanted(), alarm && !ranOut);
    QCOMPARE(countdown.messageWanted(), message && !ranOut);
    QCOMPARE(countdown.canSet(), false);
    using Due = model::Countdown::Due;
    QCOMPARE(countdown.expire(countdown.dueTime() + 1.0), (ranOut ? Due{} : Due{alarm, message}));
}

// Every duration the steppers can set: hours and minutes as numbers give the very double that the duration text
// "0h:mm:00" read back as a time of day gives, so the due moment is the same to the last bit.
void CountdownModelTest::durationIsTheTimeOfDayTextToTheLastBit()
{
    for (int hours = 0; hours <= 9; ++hours) {
        for (int minutes = 0; minutes <= 55; minutes += 5) {
            const std::string text = reference::durationText(
                std::to_string(hours), minutes < 10 ? "0" + std::to_string(minutes) : std::to_string(minutes), U':');
            const double fromText = reference::parseTimeOfDay(text, U':');
            const double fromNumbers = model::Countdown::durationOf(hours, minutes);
            QVERIFY2(std::memcmp(&fromText, &fromNumbers, sizeof(double)) == 0, text.c_str());
            for (const double now : {45000.5, 46387.123456789, 0.0}) {
                const double a = now + fromText;
                const double b = now + fromNumbers;
                QVERIFY2(std::memcmp(&a, &b, sizeof(double)) == 0, text.c_str());
            }
        }
    }
}

void CountdownModelTest::settingAgainMovesTheDueTime()
{
    model::Countdown countdown;
    countdown.stepHours(+1);
    countdown.setAlarmWanted(true);
    countdown.set(45000.5);
    countdown.stepMinutes(+1);
    countdown.set(45000.75);
    QCOMPARE(countdown.dueTime(), 45000.75 + model::Countdown::durationOf(1, 5));
    QCOMPARE(countdown.expire(45000.5 + 1.0 / 24.0 + kMs), model::Countdown::Due{});
    QCOMPARE(countdown.expire(countdown.dueTime() + kMs), (model::Countdown::Due{true, false}));
}

// A one-hour countdown with the message wanted, set and checked on the clock's UTC moments while the local clock
// jumps (summer time in Berlin) or the machine's zone changes in between: it runs out after an hour of real time.
void CountdownModelTest::summerTimeAndZoneChangesMoveNothing_data()
{
    QTest::addColumn<QString>("setZone");
    QTest::addColumn<QString>("setAt");
    QTest::addColumn<QString>("checkZone");
    QTest::addColumn<QString>("checkAt");
    QTest::addColumn<bool>("due");

    const QString berlin = QStringLiteral("Europe/Berlin");
    // Spring: 02:00 CET becomes 03:00 CEST; set at 01:58:43, due at 03:58:43 local.
    QTest::newRow("spring, just after the change")
        << berlin << "2027-03-28T01:58:43" << berlin << "2027-03-28T03:00:02" << false;
    QTest::newRow("spring, a second before the hour")
        << berlin << "2027-03-28T01:58:43" << berlin << "2027-03-28T03:58:42" << false;
    QTest::newRow("spring, a second after the hour")
        << berlin << "2027-03-28T01:58:43" << berlin << "2027-03-28T03:58:44" << true;
    // Autumn: 03:00 CEST becomes 02:00 CET, and 02:00 to 02:59 is on the dial twice. Set at 01:45 CEST (23:45 UTC),
    // the countdown runs out at 00:45 UTC, the first 02:45; read in UTC where the dial is ambiguous.
    const QString utc = QStringLiteral("UTC");
    QTest::newRow("autumn, a second before the hour")
        << berlin << "2026-10-25T01:45:00" << utc << "2026-10-25T00:44:59" << false;
    QTest::newRow("autumn, a second after the hour")
        << berlin << "2026-10-25T01:45:00" << utc << "2026-10-25T00:45:01" << true;
    // The machine moved from Berlin to Tokyo during the countdown: eight hours later on the dial, the same hour.
    const QString tokyo = QStringLiteral("Asia/Tokyo");
    QTest::newRow("zone changed, before the hour")
        << berlin << "2027-01-10T12:00:00" << tokyo << "2027-01-10T20:59:59" << false;
    QTest::newRow("zone changed, after the hour")
        << berlin << "2027-01-10T12:00:00" << tokyo << "2027-01-10T21:00:01" << true;
}

void CountdownModelTest::summerTimeAndZoneChangesMoveNothing()
{
    QFETCH(QString, setZone);
    QFETCH(QString, setAt);
    QFETCH(QString, checkZone);
    QFETCH(QString, checkAt);
    QFETCH(bool, due);
    QVERIFY(QTimeZone(setZone.toLatin1()).isValid() && QTimeZone(checkZone.toLatin1()).isValid());
    model::Countdown countdown;
    countdown.stepHours(+1);
    countdown.setMessageWanted(true);
    countdown.set(utcMoment(setZone.toLatin1().constData(), setAt.toLatin1().constData()));
    const model::Countdown::Due expected{false, due};
    QCOMPARE(countdown.expire(utcMoment(checkZone.toLatin1().constData(), checkAt.toLatin1().constData())), expected);
}

QTEST_GUILESS_MAIN(CountdownModelTest)
#include "CountdownModelTest.moc"
