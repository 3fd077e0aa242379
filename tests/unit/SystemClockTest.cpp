// The system clock as the clock reads it: the local wall time of the process's time zone, to the millisecond,
// agreeing with Qt's own reading of the local time.
#include "model/DateTime.h"
#include "platform/WallClock.h"
#include "platform/LocalOffset.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void readsLocalWallTimeToTheMillisecond_data();
    void readsLocalWallTimeToTheMillisecond();
    void offsetsFollowTheZonesRules_data();
    void offsetsFollowTheZonesRules();
    void cachedOffsetsAgreeWithEverySecond_data();
    void cachedOffsetsAgreeWithEverySecond();
    void cleanup();
};

namespace {

double qtNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    return model::encodeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                t.time().minute(), t.time().second(), t.time().msec());
}

// A made-up zone for the offset cache: offsets that change at given seconds, and seconds with no offset at all.
struct FakeZone {
    std::int64_t start = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> changes; // from this second on, this offset
    std::vector<std::int64_t> noOffset;
    int lookups = 0;

    std::optional<std::int64_t> at(std::int64_t t) const
    {
        for (std::int64_t s : noOffset) {
            if (s == t)
                return std::nullopt;
        }
        std::int64_t offset = start;
        for (const auto& [from, value] : changes) {
            if (t >= from)
                offset = value;
        }
        return offset;
    }
};

FakeZone fakeZone;

} // namespace

Q_DECLARE_METATYPE(FakeZone)

namespace {

bool fakeLookup(std::int64_t t, std::int64_t& offset)
{
    ++fakeZone.lookups;
    const std::optional<std::int64_t> o = fakeZone.at(t);
    if (o)
        offset = *o;
    return o.has_value();
}

} // namespace

void SystemClockTest::offsetsFollowTheZonesRules_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("utcSeconds");
    QTest::addColumn<qint64>("offset");
    // 2026-03-29 01:00 UTC: London and Berlin go forward; a second before, they have not.
    QTest::newRow("London before") << QByteArray("Europe/London") << qint64(1774745999) << qint64(0);
    QTest::newRow("London after") << QByteArray("Europe/London") << qint64(1774746000) << qint64(3600);
    QTest::newRow("Berlin after") << QByteArray("Europe/Berlin") << qint64(1774746000) << qint64(7200);
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu") << qint64(1774746000) << qint64(20700);
    QTest::newRow("St Johns") << QByteArray("America/St_Johns") << qint64(1765700000) << qint64(-12600);
    QTest::newRow("before 1970") << QByteArray("Asia/Tokyo") << qint64(-86400 * 365) << qint64(32400);
}

void SystemClockTest::offsetsFollowTheZonesRules()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, utcSeconds);
    QFETCH(qint64, offset);
    qputenv("TZ", zone);
    tzset();
    std::int64_t got = 0;
    QVERIFY(platform::systemLocalOffset(utcSeconds, got));
    QCOMPARE(qint64(got), offset);
}

void SystemClockTest::cachedOffsetsAgreeWithEverySecond_data()
{
    QTest::addColumn<FakeZone>("zone");
    const std::int64_t minute = 60 * 16'667; // a whole minute, 1,000,020
    QTest::newRow("steady") << FakeZone{3600, {}, {}};
    QTest::newRow("change on a minute") << FakeZone{3600, {{minute, 7200}}, {}};
    QTest::newRow("change within a minute") << FakeZone{3600, {{minute + 37, 7200}}, {}};
    QTest::newRow("change at a minute's last second") << FakeZone{3600, {{minute + 59, 7200}}, {}};
    QTest::newRow("change at a minute's second second") << FakeZone{3600, {{minute + 1, 7200}}, {}};
    QTest::newRow("back and forth") << FakeZone{0, {{minute + 10, -1800}, {minute + 130, 0}}, {}};
    // A zone that counts leap seconds: 23:59:60 has no offset, and the wall clock is a second further behind after it.
    QTest::newRow("leap second") << FakeZone{0, {{minute + 60, -1}}, {minute + 59}};
}

void SystemClockTest::cachedOffsetsAgreeWithEverySecond()
{
    QFETCH(FakeZone, zone);
    const std::int64_t first = 999'900;
    const std::int64_t last = 1'000'260;
    // Read in order, backwards, and hopping about: every answer is the zone's own.
    std::vector<std::vector<std::int64_t>> orders(3);
    for (std::int64_t t = first; t <= last; ++t) {
        orders[0].push_back(t);
        orders[1].insert(orders[1].begin(), t);
        orders[2].push_back(first + (t - first) * 97 % (last - first + 1));
    }
    for (const auto& order : orders) {
        fakeZone = zone;
        platform::LocalOffsetCache cache(fakeLookup);
        for (std::int64_t t : order) {
            std::int64_t got = -99;
            const bool known = cache.offsetAt(t, got);
            const std::optional<std::int64_t> expected = zone.at(t);
            QVERIFY2(known == expected.has_value(), qPrintable(QString::number(t)));
            if (known)
                QVERIFY2(got == *expected, qPrintable(QStringLiteral("%1: %2, not %3").arg(t).arg(got).arg(*expected)));
        }
    }
    // Read twice a second in order, a zone without changes is asked about a few seconds of each minute, not every
    // second.
    if (!zone.changes.empty())
        return;
    fakeZone = zone;
    platform::LocalOffsetCache cache(fakeLookup);
    std::int64_t offset = 0;
    for (std::int64_t t = first; t <= last; ++t) {
        cache.offsetAt(t, offset);
        cache.offsetAt(t, offset);
    }
    QVERIFY2(fakeZone.lookups < 100, qPrintable(QString::number(fakeZone.lookups)));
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
