// The countdown's state without any window: stepping the duration round, and what is due at a moment.
#include "model/Countdown.h"

#include <QTest>

Q_DECLARE_METATYPE(model::Countdown::Due)

namespace {

constexpr double kMs = 1.0 / 86'400'000.0;

} // namespace

class CountdownModelTest : public QObject {
    Q_OBJECT

private slots:
    void stepping_data();
    void stepping();
    void dueAt_data();
    void dueAt();
    void rearmingMovesTheDueTime();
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

QTEST_GUILESS_MAIN(CountdownModelTest)
#include "CountdownModelTest.moc"
