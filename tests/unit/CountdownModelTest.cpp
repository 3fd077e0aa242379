// The countdown's state without any window: stepping the duration round, and what is due at a moment.
#include "model/Countdown.h"
#include "model/DateTime.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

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
    void dueAt_data();
    void dueAt();
    void rearmingMovesTheDueTime();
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

void CountdownModelTest::dueAt_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");
    QTest::addColumn<double>("afterDue"); // now minus the due time
    QTest::addColumn<model::Countdown::Due>("due");

    using Due = model::Countdown::Due;
    QTest::newRow("a millisecond early") << true << true << true << -kMs << Due{};
    QTest::newRow("at the due time: not yet") << true << true << true << 0.0 << Due{};
    QTest::newRow("a millisecond late: both") << true << true << true << kMs << Due{true, true};
    QTest::newRow("alarm only") << true << true << false << kMs << Due{true, false};
    QTest::newRow("message only") << true << false << true << kMs << Due{false, true};
    QTest::newRow("neither wanted") << true << false << false << kMs << Due{};
    QTest::newRow("a day late") << true << true << true << 1.0 << Due{true, true};
    QTest::newRow("disarmed") << false << true << true << kMs << Due{};
}

void CountdownModelTest::dueAt()
{
    QFETCH(bool, armed);
    QFETCH(bool, alarm);
    QFETCH(bool, message);
    QFETCH(double, afterDue);
    const double setAt = 45000.5;         // 2023-03-15 12:00
    const double duration = 1.0 / 24.0; // an hour
    model::Countdown countdown;
    countdown.setAlarmWanted(alarm);
    countdown.setMessageWanted(message);
    countdown.arm(setAt, duration);
    if (!armed)
        countdown.disarm();
    QCOMPARE(countdown.dueTime(), setAt + duration);
    QTEST(countdown.dueAt(countdown.dueTime() + afterDue), "due");
}

void CountdownModelTest::rearmingMovesTheDueTime()
{
    model::Countdown countdown;
    countdown.setAlarmWanted(true);
    countdown.arm(45000.5, 1.0 / 24.0);
    countdown.arm(45000.75, 1.0 / 48.0);
    QCOMPARE(countdown.duration(), 1.0 / 48.0);
    QCOMPARE(countdown.dueAt(45000.5 + 1.0 / 24.0 + kMs), model::Countdown::Due{});
    QCOMPARE(countdown.dueAt(45000.75 + 1.0 / 48.0 + kMs), (model::Countdown::Due{true, false}));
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
    QTest::newRow("spring, just after the change") << berlin << "2027-03-28T01:58:43" << berlin
                                                   << "2027-03-28T03:00:02" << false;
    QTest::newRow("spring, a second before the hour") << berlin << "2027-03-28T01:58:43" << berlin
                                                      << "2027-03-28T03:58:42" << false;
    QTest::newRow("spring, a second after the hour") << berlin << "2027-03-28T01:58:43" << berlin
                                                     << "2027-03-28T03:58:44" << true;
    // Autumn: 03:00 CEST becomes 02:00 CET, and 02:00 to 02:59 is on the dial twice. Set at 01:45 CEST (23:45 UTC),
    // the countdown runs out at 00:45 UTC, the first 02:45; read in UTC where the dial is ambiguous.
    const QString utc = QStringLiteral("UTC");
    QTest::newRow("autumn, a second before the hour") << berlin << "2026-10-25T01:45:00" << utc
                                                      << "2026-10-25T00:44:59" << false;
    QTest::newRow("autumn, a second after the hour") << berlin << "2026-10-25T01:45:00" << utc
                                                     << "2026-10-25T00:45:01" << true;
    // The machine moved from Berlin to Tokyo during the countdown: eight hours later on the dial, the same hour.
    const QString tokyo = QStringLiteral("Asia/Tokyo");
    QTest::newRow("zone changed, before the hour") << berlin << "2027-01-10T12:00:00" << tokyo
                                                   << "2027-01-10T20:59:59" << false;
    QTest::newRow("zone changed, after the hour") << berlin << "2027-01-10T12:00:00" << tokyo
                                                  << "2027-01-10T21:00:01" << true;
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
    countdown.setMessageWanted(true);
    countdown.arm(utcMoment(setZone.toLatin1().constData(), setAt.toLatin1().constData()), 1.0 / 24.0);
    const model::Countdown::Due expected{false, due};
    QCOMPARE(countdown.dueAt(utcMoment(checkZone.toLatin1().constData(), checkAt.toLatin1().constData())), expected);
}

QTEST_GUILESS_MAIN(CountdownModelTest)
#include "CountdownModelTest.moc"
