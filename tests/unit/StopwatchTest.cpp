// The stopwatch: start, stop, lap and reset on a monotonic clock, the laps' own and total times, the time shown with
// tenths, the laps as text; and, read through the program's clocks, a stopwatch that setting the machine's wall clock
// does not move.
#include "model/Stopwatch.h"
#include "platform/WallClock.h"

#include <QScopeGuard>
#include <QTest>

class StopwatchTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsInTurn_data();
    void buttonsInTurn();
    void timeText_data();
    void timeText();
    void lapsText();
    void wallClockJumpsDoNotMoveIt();
};

void StopwatchTest::buttonsInTurn_data()
{
    // Steps: "+N" the clock runs N ms, "start", "stop", "lap", "reset"; then the time measured, whether it runs,
    // and the laps as "own/total" each.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("laps");

    QTest::newRow("not started: nothing runs") << QStringList{"+5000"} << qint64(0) << false << QStringList{};
    QTest::newRow("runs") << QStringList{"start", "+1500"} << qint64(1500) << true << QStringList{};
    QTest::newRow("stopped: the time stands")
        << QStringList{"start", "+1500", "stop", "+9000"} << qint64(1500) << false << QStringList{};
    QTest::newRow("started again: runs on from where it stood")
        << QStringList{"start", "+1500", "stop", "+9000", "start", "+250"} << qint64(1750) << true << QStringList{};
    QTest::newRow("start twice: the first start counts")
        << QStringList{"start", "+1000", "start", "+1000"} << qint64(2000) << true << QStringList{};
    QTest::newRow("laps: own and total") << QStringList{"start", "+1200", "lap", "+800", "lap", "+3000", "lap"}
                                         << qint64(5000) << true << QStringList{"1200/1200", "800/2000", "3000/5000"};
    QTest::newRow("a lap over a stop counts only the running time")
        << QStringList{"start", "+1000", "lap", "+500", "stop", "+60000", "start", "+500", "lap"} << qint64(2000)
        << true << QStringList{"1000/1000", "1000/2000"};
    QTest::newRow("lap while stopped: none")
        << QStringList{"start", "+1000", "stop", "lap"} << qint64(1000) << false << QStringList{};
    QTest::newRow("reset while running: nothing")
        << QStringList{"start", "+1000", "lap", "reset", "+1000"} << qint64(2000) << true << QStringList{"1000/1000"};
    QTest::newRow("reset when stopped: time and laps cleared")
        << QStringList{"start", "+1000", "lap", "stop", "reset", "+1000"} << qint64(0) << false << QStringList{};
    QTest::newRow("after a reset it starts from zero")
        << QStringList{"start", "+1000", "stop", "reset", "start", "+300", "lap"} << qint64(300) << true
        << QStringList{"300/300"};
}

void StopwatchTest::buttonsInTurn()
{
    QFETCH(QStringList, steps);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, running);
    QFETCH(QStringList, laps);
    std::int64_t clock = 987'654'321; // a monotonic clock starts anywhere
    model::Stopwatch stopwatch([&clock] { return clock; });
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('+')))
            clock += step.mid(1).toLongLong();
        else if (step == QLatin1String("start"))
            stopwatch.start();
        else if (step == QLatin1String("stop"))
            stopwatch.stop();
        else if (step == QLatin1String("lap"))
            stopwatch.lap();
        else if (step == QLatin1String("reset"))
            stopwatch.reset();
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(stopwatch.elapsedMs(), elapsedMs);
    QCOMPARE(stopwatch.running(), running);
    QStringList shown;
    for (const model::Stopwatch::Lap& lap : stopwatch.laps())
        shown << QStringLiteral("%1/%2").arg(lap.lapMs).arg(lap.totalMs);
    QCOMPARE(shown, laps);
}

void StopwatchTest::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "0:00:00.0";
    QTest::newRow("99 ms: not yet a tenth") << qint64(99) << "0:00:00.0";
    QTest::newRow("a tenth") << qint64(100) << "0:00:00.1";
    QTest::newRow("tenths cut, not rounded") << qint64(5399) << "0:00:05.3";
    QTest::newRow("a minute") << qint64(60'000) << "0:01:00.0";
    QTest::newRow("just under an hour") << qint64(3'599'999) << "0:59:59.9";
    QTest::newRow("hours") << qint64((1 * 3600 + 2 * 60 + 3) * 1000 + 456) << "1:02:03.4";
    QTest::newRow("past a hundred hours") << qint64(100LL * 3600 * 1000) << "100:00:00.0";
}

void StopwatchTest::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(model::Stopwatch::timeText(ms), text);
}

void StopwatchTest::lapsText()
{
    std::int64_t clock = 0;
    model::Stopwatch stopwatch([&clock] { return clock; });
    stopwatch.start();
    for (const std::int64_t ms : {5300, 61'250, 400}) {
        clock += ms;
        stopwatch.lap();
    }
    QCOMPARE(stopwatch.lapsText({0, 1, 2}), QStringLiteral("1\t0:00:05.3\t0:00:05.3\n"
                                                           "2\t0:01:01.2\t0:01:06.5\n"
                                                           "3\t0:00:00.4\t0:01:06.9\n"));
    // Chosen laps keep their own numbers; one past the laps is none.
    QCOMPARE(stopwatch.lapsText({2, 7}), QStringLiteral("3\t0:00:00.4\t0:01:06.9\n"));
    QCOMPARE(stopwatch.lapsText({}), QString());
}

void StopwatchTest::wallClockJumpsDoNotMoveIt()
{
    // As the program gives it its clock: the machine's elapsed time, which a wall clock set back or forward leaves.
    double wall = 45'000.5; // a date-time value: days
    std::int64_t elapsed = 1'000'000;
    platform::setClock([&wall] { return wall; });
    platform::setElapsedClock([&elapsed] { return elapsed; });
    const auto restore = qScopeGuard([] {
        platform::setClock({});
        platform::setElapsedClock({});
    });
    model::Stopwatch stopwatch([] { return platform::elapsedMs(); });
    stopwatch.start();
    elapsed += 2000;
    wall -= 1.0; // set back a day
    QCOMPARE(stopwatch.elapsedMs(), 2000);
    stopwatch.lap();
    elapsed += 500;
    wall += 30.0; // set forward a month
    QCOMPARE(stopwatch.elapsedMs(), 2500);
    stopwatch.stop();
    wall += 1.0;
    QCOMPARE(stopwatch.elapsedMs(), 2500);
    QCOMPARE(stopwatch.laps().front().totalMs, 2000);
}

QTEST_GUILESS_MAIN(StopwatchTest)
#include "StopwatchTest.moc"
