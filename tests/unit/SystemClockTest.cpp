// The system clock as the clock reads it: the local wall time of the process's time zone, to the millisecond,
// agreeing with Qt's own reading of the local time.
#include "core/DateTime.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void readsLocalWallTimeToTheMillisecond_data();
    void readsLocalWallTimeToTheMillisecond();
    void cleanup();
};

namespace {

double qtNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    return core::encodeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                t.time().minute(), t.time().second(), t.time().msec());
}

} // namespace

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
    QVERIFY2(ours >= before - kMs && ours <= after + kMs,
             qPrintable(QStringLiteral("%1 not within [%2, %3]").arg(ours, 0, 'f', 10).arg(before, 0, 'f', 10)
                            .arg(after, 0, 'f', 10)));
}

void SystemClockTest::cleanup()
{
    qunsetenv("TZ");
    tzset();
}

QTEST_GUILESS_MAIN(SystemClockTest)
#include "SystemClockTest.moc"
