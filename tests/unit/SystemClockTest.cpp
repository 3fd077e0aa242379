// The system clock as the clock reads it: the local wall time of the process's time zone, to the millisecond,
// agreeing with Qt's own reading of the local time; and the machine's elapsed time, the clock nobody sets, which a
// test clock carries along unless the test sets one of its own.
#include "model/DateTime.h"
#include "platform/WallClock.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void readsLocalWallTimeToTheMillisecond_data();
    void readsLocalWallTimeToTheMillisecond();
    void followsAChangeOfZoneUnderARunningClock_data();
    void followsAChangeOfZoneUnderARunningClock();
    void elapsedTimeIsTheBootClock();
    void elapsedTimeUnderTestClocks();
    void cleanup();
};

namespace {

double qtNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    return model::encodeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                                 t.time().second(), t.time().msec());
}

} // namespace

void SystemClockTest::followsAChangeOfZoneUnderARunningClock_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("hoursAhead"); // how far the second zone's wall time is ahead of the first's
    // Zones without summer time, so that the difference holds on any day the test runs.
    QTest::newRow("Tokyo to Honolulu") << QByteArray("Asia/Tokyo") << QByteArray("Pacific/Honolulu") << -19;
    QTest::newRow("Honolulu to Tokyo") << QByteArray("Pacific/Honolulu") << QByteArray("Asia/Tokyo") << 19;
    QTest::newRow("UTC to Kolkata") << QByteArray("UTC") << QByteArray("Asia/Kolkata") << 5; // and a half
}

void SystemClockTest::followsAChangeOfZoneUnderARunningClock()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, hoursAhead);
    // The zone changes between two readings and nobody tells the C library: the clock must notice by itself.
    qputenv("TZ", from);
    const double before = platform::systemNow();
    qputenv("TZ", to);
    const double after = platform::systemNow();
    const double hours = (after - before) * 24.0;
    const double expected = hoursAhead + (to == "Asia/Kolkata" ? 0.5 : 0.0);
    QVERIFY2(qAbs(hours - expected) < 0.01,
             qPrintable(QStringLiteral("%1 h ahead, not %2 h").arg(hours).arg(expected)));
}

void SystemClockTest::readsLocalWallTimeToTheMillisecond_data()
{
    QTest::addColumn<QByteArray>("zone");
    // Whole, half and quarter hours on both sides of UTC, zones in and out of summer time, a half-hour summer time.
    for (const char* zone : {"UTC", "Asia/Tokyo", "Asia/Kolkata", "Asia/Kathmandu", "America/St_Johns",
                             "Pacific/Honolulu", "Europe/London", "Australia/Lord_Howe", "Pacific/Kiritimati"})
        QTest::newRow(zone) << QByteArray(zone);
}

void SystemClockTest::readsLocalWallTimeToTheMillisecond()
{
    QFETCH(QByteArray, zone);
    qputenv("TZ", zone);
    tzset();
    constexpr double kMs = 1.0 / 86'400'000.0;
    // Read between two readings of Qt's, it lies between them (give or take a millisecond of rounding).
    const double before = qtNow();
    const double ours = platform::systemNow();
    const double after = qtNow();
    QVERIFY(after >= before);
    if (after - before > 50 * kMs)
        QSKIP("the machine paused between the readings");
    QVERIFY2(ours >= before - kMs && ours <= after + kMs, qPrintable(QStringLiteral("%1 not within [%2, %3]")
                                                                         .arg(ours, 0, 'f', 10)
                                                                         .arg(before, 0, 'f', 10)
                                                                         .arg(after, 0, 'f', 10)));
}

void SystemClockTest::elapsedTimeIsTheBootClock()
{
    const auto boot = [] {
        timespec ts{};
        clock_gettime(CLOCK_BOOTTIME, &ts);
        return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    };
    const std::int64_t before = boot();
    const std::int64_t read = platform::elapsedMs();
    const std::int64_t after = boot();
    QVERIFY2(before <= read && read <= after,
             qPrintable(QStringLiteral("%1 <= %2 <= %3").arg(before).arg(read).arg(after)));
}

void SystemClockTest::elapsedTimeUnderTestClocks()
{
    double wall = model::encodeDateTime(2024, 7, 10, 9, 0, 0, 0);
    platform::setClock([&wall] { return wall; });
    const std::int64_t nineOClock = model::millisecondsSince1970(wall);
    // The test clock alone: the elapsed time is its moment, and moves with it.
    QCOMPARE(platform::elapsedMs(), nineOClock);
    wall = model::encodeDateTime(2024, 7, 10, 8, 0, 0, 0);
    QCOMPARE(platform::elapsedMs(), nineOClock - 3'600'000);
    // An elapsed clock of the test's own: the wall clock no longer moves it.
    std::int64_t elapsed = 42;
    platform::setElapsedClock([&elapsed] { return elapsed; });
    wall = model::encodeDateTime(2030, 1, 1, 0, 0, 0, 0);
    QCOMPARE(platform::elapsedMs(), std::int64_t(42));
    elapsed = 43;
    QCOMPARE(platform::elapsedMs(), std::int64_t(43));
    platform::setElapsedClock({});
    platform::setClock({});
}

void SystemClockTest::cleanup()
{
    platform::setElapsedClock({});
    platform::setClock({});
    qunsetenv("TZ");
    tzset();
}

QTEST_GUILESS_MAIN(SystemClockTest)
#include "SystemClockTest.moc"
