// The real wall-clock time of the nine places: around every summer-time change of 2026 and 2027 and at the turn of
// the year, read back as the face shows it, with the machine itself in three different zones; the fixed offsets
// for a database that lacks a place.
#include "platform/PlaceClock.h"
#include "model/DateTime.h"
#include "model/Places.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <array>
#include <ctime>
#include <optional>
#include <vector>

class PlaceClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void followsEachPlacesRules_data();
    void followsEachPlacesRules();
    void fallsBackToFixedOffsets_data();
    void fallsBackToFixedOffsets();
    void onlyZonesOneToNineHavePlaces();

private:
    // One clock for every row and machine zone, so that its remembered offsets meet moments in every order.
    platform::PlaceClock sharedClock_;
    std::optional<QByteArray> machineZone_;
};

namespace {

// "yyyymmdd w hhmm" (w: 1 = Sunday ... 7 = Saturday), as the face shows a date-time value.
QString faceReading(double dateTime)
{
    const model::DecodedDateTime d = model::decodeDateTime(dateTime);
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromStdString(model::formatDate8(d)))
        .arg(d.weekday)
        .arg(QString::fromStdString(model::formatTime4(d)));
}

// "yyyy-mm-ddThh:mm:ssZ" as seconds since 1970 UTC; nothing for a malformed or non-UTC moment.
std::optional<qint64> utcSeconds(const QString& isoUtc)
{
    const QDateTime t = QDateTime::fromString(isoUtc, Qt::ISODate);
    if (!t.isValid() || t.timeSpec() != Qt::UTC)
        return std::nullopt;
    return t.toSecsSinceEpoch();
}

// The reading's offset is the distance between its wall-clock value and the same moment's UTC value.
bool offsetMatchesReading(const platform::PlaceTime& t, qint64 seconds, int millisecond)
{
    const std::int64_t utcMs = model::roundToMilliseconds(model::dateTimeFromSecondsSince1970(seconds, millisecond));
    return model::roundToMilliseconds(t.dateTime) - utcMs == std::int64_t{t.offsetSeconds} * 1000;
}

struct Moment {
    const char* name;
    qint64 secondsFromRow;
    int millisecond;
};

// The moments of a row, in the order of its readings: an hour before, a millisecond before, on it, an hour after.
constexpr std::array<Moment, 4> kMoments{{
    {"an hour before", -3600, 0},
    {"a millisecond before", -1, 999},
    {"on the moment", 0, 0},
    {"an hour after", 3600, 0},
}};
// Asked out of time order: across the change backwards, then forwards, then back past both.
constexpr std::array<int, 4> kAskingOrder{2, 1, 3, 0};

} // namespace

void PlaceClockTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("TZ"))
        machineZone_ = qgetenv("TZ");
}

void PlaceClockTest::cleanup()
{
    if (machineZone_)
        qputenv("TZ", *machineZone_);
    else
        qunsetenv("TZ");
    tzset();
}

// Summer time: Europe from the last Sunday of March to the last Sunday of October, changing at 01:00 UTC; the
// United States from the second Sunday of March at 02:00 local standard time to the first Sunday of November at
// 02:00 local summer time; Sydney from the first Sunday of October at 02:00 local standard time to the first Sunday
// of April at 03:00 local summer time. Singapore (+8), Tokyo (+9) and Honolulu (-10) keep none. Each row is a UTC
// moment and the four readings around it; the year-turn rows are each place's local midnight of 2027-01-01.
void PlaceClockTest::followsEachPlacesRules_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("readings");

    const auto row = [](const char* name, int zone, const char* moment, const QStringList& readings) {
        QTest::newRow(name) << zone << QString::fromLatin1(moment) << readings;
    };
    const QStringList yearTurn{"20261231 5 2300", "20261231 5 2359", "20270101 6 0000", "20270101 6 0100"};

    row("London, forward 2026", 1, "2026-03-29T01:00:00Z",
        {"20260329 1 0000", "20260329 1 0059", "20260329 1 0200", "20260329 1 0300"});
    row("London, back 2026", 1, "2026-10-25T01:00:00Z",
        {"20261025 1 0100", "20261025 1 0159", "20261025 1 0100", "20261025 1 0200"});
    row("London, year turn", 1, "2027-01-01T00:00:00Z", yearTurn);
    row("London, forward 2027", 1, "2027-03-28T01:00:00Z",
        {"20270328 1 0000", "20270328 1 0059", "20270328 1 0200", "20270328 1 0300"});
    row("London, back 2027", 1, "2027-10-31T01:00:00Z",
        {"20271031 1 0100", "20271031 1 0159", "20271031 1 0100", "20271031 1 0200"});

    row("Stockholm, forward 2026", 2, "2026-03-29T01:00:00Z",
        {"20260329 1 0100", "20260329 1 0159", "20260329 1 0300", "20260329 1 0400"});
    row("Stockholm, back 2026", 2, "2026-10-25T01:00:00Z",
        {"20261025 1 0200", "20261025 1 0259", "20261025 1 0200", "20261025 1 0300"});
    row("Stockholm, year turn", 2, "2026-12-31T23:00:00Z", yearTurn);
    row("Stockholm, forward 2027", 2, "2027-03-28T01:00:00Z",
        {"20270328 1 0100", "20270328 1 0159", "20270328 1 0300", "20270328 1 0400"});
    row("Stockholm, back 2027", 2, "2027-10-31T01:00:00Z",
        {"20271031 1 0200", "20271031 1 0259", "20271031 1 0200", "20271031 1 0300"});

    row("Berlin, forward 2026", 3, "2026-03-29T01:00:00Z",
        {"20260329 1 0100", "20260329 1 0159", "20260329 1 0300", "20260329 1 0400"});
    row("Berlin, back 2026", 3, "2026-10-25T01:00:00Z",
        {"20261025 1 0200", "20261025 1 0259", "20261025 1 0200", "20261025 1 0300"});
    row("Berlin, year turn", 3, "2026-12-31T23:00:00Z", yearTurn);
    row("Berlin, forward 2027", 3, "2027-03-28T01:00:00Z",
        {"20270328 1 0100", "20270328 1 0159", "20270328 1 0300", "20270328 1 0400"});
    row("Berlin, back 2027", 3, "2027-10-31T01:00:00Z",
        {"20271031 1 0200", "20271031 1 0259", "20271031 1 0200", "20271031 1 0300"});

    // Singapore's midnight falls on Sydney's change to summer time.
    row("Singapore, Sydney forward 2026", 4, "2026-10-03T16:00:00Z",
        {"20261003 7 2300", "20261003 7 2359", "20261004 1 0000", "20261004 1 0100"});
    row("Singapore, year turn", 4, "2026-12-31T16:00:00Z", yearTurn);

    row("Tokyo, Europe forward 2026", 5, "2026-03-29T01:00:00Z",
        {"20260329 1 0900", "20260329 1 0959", "20260329 1 1000", "20260329 1 1100"});
    row("Tokyo, year turn", 5, "2026-12-31T15:00:00Z", yearTurn);

    row("Sydney, back 2026", 6, "2026-04-04T16:00:00Z",
        {"20260405 1 0200", "20260405 1 0259", "20260405 1 0200", "20260405 1 0300"});
    row("Sydney, forward 2026", 6, "2026-10-03T16:00:00Z",
        {"20261004 1 0100", "20261004 1 0159", "20261004 1 0300", "20261004 1 0400"});
    row("Sydney, year turn", 6, "2026-12-31T13:00:00Z", yearTurn);
    row("Sydney, back 2027", 6, "2027-04-03T16:00:00Z",
        {"20270404 1 0200", "20270404 1 0259", "20270404 1 0200", "20270404 1 0300"});
    row("Sydney, forward 2027", 6, "2027-10-02T16:00:00Z",
        {"20271003 1 0100", "20271003 1 0159", "20271003 1 0300", "20271003 1 0400"});

    // Honolulu's midnight falls on Los Angeles' change to summer time.
    row("Honolulu, Los Angeles forward 2026", 7, "2026-03-08T10:00:00Z",
        {"20260307 7 2300", "20260307 7 2359", "20260308 1 0000", "20260308 1 0100"});
    row("Honolulu, year turn", 7, "2027-01-01T10:00:00Z", yearTurn);

    row("Los Angeles, forward 2026", 8, "2026-03-08T10:00:00Z",
        {"20260308 1 0100", "20260308 1 0159", "20260308 1 0300", "20260308 1 0400"});
    row("Los Angeles, back 2026", 8, "2026-11-01T09:00:00Z",
        {"20261101 1 0100", "20261101 1 0159", "20261101 1 0100", "20261101 1 0200"});
    row("Los Angeles, year turn", 8, "2027-01-01T08:00:00Z", yearTurn);
    row("Los Angeles, forward 2027", 8, "2027-03-14T10:00:00Z",
        {"20270314 1 0100", "20270314 1 0159", "20270314 1 0300", "20270314 1 0400"});
    row("Los Angeles, back 2027", 8, "2027-11-07T09:00:00Z",
        {"20271107 1 0100", "20271107 1 0159", "20271107 1 0100", "20271107 1 0200"});

    row("New York, forward 2026", 9, "2026-03-08T07:00:00Z",
        {"20260308 1 0100", "20260308 1 0159", "20260308 1 0300", "20260308 1 0400"});
    row("New York, back 2026", 9, "2026-11-01T06:00:00Z",
        {"20261101 1 0100", "20261101 1 0159", "20261101 1 0100", "20261101 1 0200"});
    row("New York, year turn", 9, "2027-01-01T05:00:00Z", yearTurn);
    row("New York, forward 2027", 9, "2027-03-14T07:00:00Z",
        {"20270314 1 0100", "20270314 1 0159", "20270314 1 0300", "20270314 1 0400"});
    row("New York, back 2027", 9, "2027-11-07T06:00:00Z",
        {"20271107 1 0100", "20271107 1 0159", "20271107 1 0100", "20271107 1 0200"});
}

void PlaceClockTest::followsEachPlacesRules()
{
    QFETCH(int, zone);
    QFETCH(QString, moment);
    QFETCH(QStringList, readings);
    QCOMPARE(readings.size(), qsizetype(kMoments.size()));
    const std::optional<qint64> rowSeconds = utcSeconds(moment);
    QVERIFY(rowSeconds);
    for (const char* machineZone : {"Asia/Tokyo", "Europe/Berlin", "America/New_York"}) {
        qputenv("TZ", machineZone);
        tzset();
        for (const int i : kAskingOrder) {
            const Moment& m = kMoments[static_cast<std::size_t>(i)];
            const qint64 seconds = *rowSeconds + m.secondsFromRow;
            const QString where = QStringLiteral("machine in %1, %2: ").arg(machineZone, m.name);
            // A clock that has seen other moments and one asked for the first time.
            platform::PlaceClock freshClock;
            for (platform::PlaceClock* clock : {&sharedClock_, &freshClock}) {
                const std::optional<platform::PlaceTime> t = clock->timeAt(zone, seconds * 1000 + m.millisecond);
                QVERIFY(t);
                QCOMPARE(where + faceReading(t->dateTime), where + readings[i]);
                QVERIFY2(offsetMatchesReading(*t, seconds, m.millisecond), qPrintable(where));
            }
        }
    }
}

// Each zone's fixed offset from UTC, seen at 05:00 UTC on 2027-01-01.
void PlaceClockTest::fallsBackToFixedOffsets_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("reading");

    QTest::newRow("1: +0 h") << 1 << "20270101 6 0500";
    QTest::newRow("2: +1 h") << 2 << "20270101 6 0600";
    QTest::newRow("3: +1 h") << 3 << "20270101 6 0600";
    QTest::newRow("4: +8 h") << 4 << "20270101 6 1300";
    QTest::newRow("5: +9 h") << 5 << "20270101 6 1400";
    QTest::newRow("6: +10 h") << 6 << "20270101 6 1500";
    QTest::newRow("7: -10 h") << 7 << "20261231 5 1900";
    QTest::newRow("8: -8 h") << 8 << "20261231 5 2100";
    QTest::newRow("9: -5 h") << 9 << "20270101 6 0000";
}

void PlaceClockTest::fallsBackToFixedOffsets()
{
    QFETCH(int, zone);
    QFETCH(QString, reading);
    const char* unknownId = "Nowhere/Atlantis";
    QVERIFY(!QTimeZone(QByteArray(unknownId)).isValid());
    std::vector<model::Place> places(model::placeTable().begin(), model::placeTable().end());
    for (model::Place& place : places)
        place.timeZoneId = unknownId;
    platform::PlaceClock clock(places);
    const qint64 seconds = *utcSeconds(QStringLiteral("2027-01-01T05:00:00Z"));
    const std::optional<platform::PlaceTime> t = clock.timeAt(zone, seconds * 1000);
    QVERIFY(t);
    QCOMPARE(faceReading(t->dateTime), reading);
    QVERIFY(offsetMatchesReading(*t, seconds, 0));
}

void PlaceClockTest::onlyZonesOneToNineHavePlaces()
{
    platform::PlaceClock clock;
    for (int zone = -1; zone <= 10; ++zone) {
        const bool hasPlace = zone >= 1 && zone <= 9;
        const model::Place* place = model::placeOfZone(zone);
        QCOMPARE(place != nullptr, hasPlace);
        if (place)
            QCOMPARE(place, &model::placeTable()[std::size_t(zone - 1)]);
        QCOMPARE(clock.timeAt(zone, 1'800'000'000'000).has_value(), hasPlace);
    }
}

QTEST_GUILESS_MAIN(PlaceClockTest)
#include "PlaceClockTest.moc"
