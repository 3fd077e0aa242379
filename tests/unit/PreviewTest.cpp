// The preview's rules: the wheel's quarter-hour steps read on the wall clocks of real places (midnight, the turn of
// the year, both summer-time changes, zones a half and three quarters off the hour), the moment a typed time names
// on both sides of the date line, and the difference from now.
#include "model/Preview.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

// Checks the preview's time arithmetic against tables of moments written as ISO text in UTC. The
// helper utc() turns that text into milliseconds since 1970 for the model functions, and isoUtc()
// turns results back, so a failure shows two readable times. Every moment, "now" included, comes
// from a row and not from the system clock, so the results do not depend on when the test runs.
// Zones are looked up by name through QTimeZone, so their rules must be available on the machine.
class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void stepsOnTheQuarterHours_data();
    void stepsOnTheQuarterHours();
    void typedMomentInThePlace_data();
    void typedMomentInThePlace();
    void differenceFromNow_data();
    void differenceFromNow();
};

namespace {

// The text carries no zone, so Qt first reads it as local time. Setting the zone afterwards keeps
// the date and time digits and only changes what they refer to; a conversion such as toUTC() would
// shift them by the machine's own offset.
std::int64_t utc(const char* iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    t.setTimeZone(QTimeZone::utc());
    return t.toMSecsSinceEpoch();
}

// Writes the form used in the tables, always with three digits of milliseconds, so comparing the
// strings compares the moments to the millisecond.
QString isoUtc(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
}

} // namespace

void PreviewTest::stepsOnTheQuarterHours_data()
{
    QTest::addColumn<QString>("from");
    // A signed number of quarter-hour steps: negative goes back, and 4 or -4 is the hour's step.
    QTest::addColumn<int>("quarters");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<QString>("wallClock"); // the place's wall clock at the moment stepped to

    QTest::newRow("on the quarter, forward")
        << "2024-01-07T09:00:00.000" << 1 << "2024-01-07T09:15:00.000" << QByteArray("UTC") << "2024-01-07 09:15";
    // From between two quarters the first step only goes to the next boundary: 09:05:23.500
    // becomes 09:15, not 09:20:23.500.
    QTest::newRow("off the quarter, forward")
        << "2024-01-07T09:05:23.500" << 1 << "2024-01-07T09:15:00.000" << QByteArray("UTC") << "2024-01-07 09:15";
    QTest::newRow("on the quarter, back")
        << "2024-01-07T09:00:00.000" << -1 << "2024-01-07T08:45:00.000" << QByteArray("UTC") << "2024-01-07 08:45";
    QTest::newRow("off the quarter, back")
        << "2024-01-07T09:05:00.000" << -1 << "2024-01-07T09:00:00.000" << QByteArray("UTC") << "2024-01-07 09:00";
    // The first notch back uses up the odd five minutes (09:05 to 09:00), and only the second is a
    // full quarter, to 08:45.
    QTest::newRow("two notches back") << "2024-01-07T09:05:00.000" << -2 << "2024-01-07T08:45:00.000"
                                      << QByteArray("UTC") << "2024-01-07 08:45";
    // A single millisecond past the quarter counts as off it, so the step back ends at 09:00 and
    // not at 08:45.
    QTest::newRow("a millisecond past, back")
        << "2024-01-07T09:00:00.001" << -1 << "2024-01-07T09:00:00.000" << QByteArray("UTC") << "2024-01-07 09:00";
    // The first of the four steps is the short one here too: 09:15, 09:30, 09:45, 10:00, so the
    // "hour" is only 55 minutes long.
    QTest::newRow("an hour with shift, forward")
        << "2024-01-07T09:05:00.000" << 4 << "2024-01-07T10:00:00.000" << QByteArray("UTC") << "2024-01-07 10:00";
    QTest::newRow("an hour with shift, back")
        << "2024-01-07T09:00:00.000" << -4 << "2024-01-07T08:00:00.000" << QByteArray("UTC") << "2024-01-07 08:00";
    // 08:45 UTC plus 5:30 is 14:15. The offset is a whole number of quarters, so a quarter in UTC
    // is also one on the local clock.
    QTest::newRow("India, half an hour off") << "2024-01-07T09:05:00.000" << -2 << "2024-01-07T08:45:00.000"
                                             << QByteArray("Asia/Kolkata") << "2024-01-07 14:15";
    // 09:15 UTC plus 5:45 is 15:00, again on a local quarter.
    QTest::newRow("Nepal, three quarters off") << "2024-01-07T09:05:00.000" << 1 << "2024-01-07T09:15:00.000"
                                               << QByteArray("Asia/Kathmandu") << "2024-01-07 15:00";
    QTest::newRow("across midnight, forward")
        << "2024-01-07T23:50:00.000" << 1 << "2024-01-08T00:00:00.000" << QByteArray("UTC") << "2024-01-08 00:00";
    QTest::newRow("across midnight, back")
        << "2024-01-08T00:00:00.000" << -1 << "2024-01-07T23:45:00.000" << QByteArray("UTC") << "2024-01-07 23:45";
    // Tokyo is nine hours ahead, so the start is 00:05 on the 8th there. The steps go to 00:00 and
    // then to 23:45 on the 7th, while the UTC date does not change.
    QTest::newRow("midnight in Tokyo, back") << "2024-01-07T15:05:00.000" << -2 << "2024-01-07T14:45:00.000"
                                             << QByteArray("Asia/Tokyo") << "2024-01-07 23:45";
    QTest::newRow("turn of the year, forward")
        << "2023-12-31T23:59:59.999" << 1 << "2024-01-01T00:00:00.000" << QByteArray("UTC") << "2024-01-01 00:00";
    QTest::newRow("turn of the year, back")
        << "2024-01-01T00:00:00.000" << -1 << "2023-12-31T23:45:00.000" << QByteArray("UTC") << "2023-12-31 23:45";
    QTest::newRow("turn of the year in Tokyo") << "2023-12-31T14:50:00.000" << 1 << "2023-12-31T15:00:00.000"
                                               << QByteArray("Asia/Tokyo") << "2024-01-01 00:00";
    // Moments before 1970 are negative, so rounding has to go down and not toward zero. The start
    // is -600,000 ms; dividing by 900,000 with truncation gives 0, and one step more would land on
    // 00:15 instead of 00:00.
    QTest::newRow("before 1970") << "1969-12-31T23:50:00.000" << 1 << "1970-01-01T00:00:00.000" << QByteArray("UTC")
                                 << "1970-01-01 00:00";
    // Berlin's clocks go from 02:00 to 03:00 at 01:00 UTC on 2024-03-31, and from 03:00 back to 02:00 on 10-27.
    QTest::newRow("summer time begins, forward") << "2024-03-31T00:50:00.000" << 1 << "2024-03-31T01:00:00.000"
                                                 << QByteArray("Europe/Berlin") << "2024-03-31 03:00";
    // Fifteen minutes back in real time move the wall clock from 03:00 to 01:45, because the hour
    // from 02:00 does not exist that night.
    QTest::newRow("summer time begins, back") << "2024-03-31T01:00:00.000" << -1 << "2024-03-31T00:45:00.000"
                                              << QByteArray("Europe/Berlin") << "2024-03-31 01:45";
    // The start reads 02:50 in summer time and the result 02:00 in winter time: the wall clock
    // goes back although the step goes forward.
    QTest::newRow("summer time ends, forward") << "2024-10-27T00:50:00.000" << 1 << "2024-10-27T01:00:00.000"
                                               << QByteArray("Europe/Berlin") << "2024-10-27 02:00";
    QTest::newRow("summer time ends, back") << "2024-10-27T01:00:00.000" << -1 << "2024-10-27T00:45:00.000"
                                            << QByteArray("Europe/Berlin") << "2024-10-27 02:45";
    // New York: 02:00 EST becomes 03:00 EDT at 07:00 UTC on 2024-03-10; the hour's step with Shift goes across.
    QTest::newRow("summer time begins, an hour") << "2024-03-10T06:30:00.000" << 4 << "2024-03-10T07:30:00.000"
                                                 << QByteArray("America/New_York") << "2024-03-10 03:30";
    // Start and result both read 01:15, first in winter and then in summer time. The step is an
    // hour of elapsed time, so an unchanged wall clock is correct here.
    QTest::newRow("summer time ends, an hour back") << "2024-11-03T06:15:00.000" << -4 << "2024-11-03T05:15:00.000"
                                                    << QByteArray("America/New_York") << "2024-11-03 01:15";
}

void PreviewTest::stepsOnTheQuarterHours()
{
    QFETCH(QString, from);
    QFETCH(int, quarters);
    QFETCH(QString, to);
    QFETCH(QByteArray, place);
    QFETCH(QString, wallClock);

    // No place is passed: stepping works on the moment alone, and the zone below serves only to
    // read the result on a wall clock.
    const std::int64_t stepped = model::stepQuarters(utc(from.toLatin1().constData()), quarters);
    QCOMPARE(isoUtc(stepped), to);
    const QTimeZone zone(place);
    // An unknown zone name is reported by itself here instead of showing up as a puzzling
    // difference in the time.
    QVERIFY2(zone.isValid(), place.constData());
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(stepped, zone).toString(QStringLiteral("yyyy-MM-dd hh:mm")), wallClock);
}

void PreviewTest::typedMomentInThePlace_data()
{
    // A date and time on a wall clock, the moment they name, and the date that wall clock shows at now.
    QTest::addColumn<QByteArray>("zone");
    // Milliseconds by which the wall clock runs ahead of the zone's own, negative if behind. QTest
    // checks a value's type against its column, which is why the rows write 0LL and not 0.
    QTest::addColumn<qint64>("aheadMs");
    QTest::addColumn<QString>("now");
    // The expected result of wallDate() at "now". It may differ from the date typed in the next
    // column.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("moment");

    constexpr qint64 hour = 3'600'000;
    // At 09:05 UTC on 2024-01-07 it is 22:05 on the 7th in Auckland (+13 in summer), 23:05 on the 7th at
    // Kiritimati (+14), 23:05 on the 6th in Honolulu (-10) and 22:05 on the 6th in Pago Pago (-11).
    const QString now = QStringLiteral("2024-01-07T09:05:00.000");
    const QDate sixth(2024, 1, 6);
    const QDate seventh(2024, 1, 7);
    QTest::newRow("Auckland today") << QByteArray("Pacific/Auckland") << 0LL << now << seventh << seventh << "15:00"
                                    << "2024-01-07T02:00:00.000";
    QTest::newRow("Auckland the next day")
        << QByteArray("Pacific/Auckland") << 0LL << now << seventh << QDate(2024, 1, 8) << "15:00"
        << "2024-01-08T02:00:00.000";
    QTest::newRow("Kiritimati today") << QByteArray("Pacific/Kiritimati") << 0LL << now << seventh << seventh << "15:00"
                                      << "2024-01-07T01:00:00.000";
    // 15:00 on the 6th plus ten hours is 01:00 UTC on the 7th, so the typed date and the UTC date
    // differ.
    QTest::newRow("Honolulu today, the day before UTC's")
        << QByteArray("Pacific/Honolulu") << 0LL << now << sixth << sixth << "15:00"
        << "2024-01-07T01:00:00.000";
    QTest::newRow("Honolulu the next day, past midnight")
        << QByteArray("Pacific/Honolulu") << 0LL << now << sixth << seventh << "00:30"
        << "2024-01-07T10:30:00.000";
    QTest::newRow("Pago Pago today") << QByteArray("Pacific/Pago_Pago") << 0LL << now << sixth << sixth << "15:00"
                                     << "2024-01-07T02:00:00.000";
    // Fixed offsets on a machine in UTC: the zone's wall clock is the machine's plus the offset.
    QTest::newRow("nine hours ahead") << QByteArray("UTC") << 9 * hour << now << seventh << seventh << "15:00"
                                      << "2024-01-07T06:00:00.000";
    // 09:05 UTC less ten hours is 23:05 on the 6th, hence "today". The typed 01:00 on the 7th lies
    // ten hours before its UTC moment, 11:00.
    QTest::newRow("ten hours behind, still the day before")
        << QByteArray("UTC") << -10 * hour << now << sixth << seventh << "01:00"
        << "2024-01-07T11:00:00.000";
    // The clock shows 23:05 on the 7th, but the 6th is typed: 23:30 less fourteen hours is 09:30
    // UTC on the 6th. The typed date is taken as it stands and not moved to the nearest day.
    QTest::newRow("fourteen ahead, the day before")
        << QByteArray("UTC") << 14 * hour << now << seventh << sixth << "23:30"
        << "2024-01-06T09:30:00.000";
    // On a machine in Berlin, in winter and in summer: its own summer time moves the fixed zone with it.
    QTest::newRow("from Berlin in winter")
        << QByteArray("Europe/Berlin") << 8 * hour << now << seventh << seventh << "15:00"
        << "2024-01-07T06:00:00.000";
    // 15:00 less eight hours is 07:00 in Berlin, which in summer is 05:00 UTC; the winter row
    // above gives 06:00 for the same typed time.
    QTest::newRow("from Berlin in summer")
        << QByteArray("Europe/Berlin") << 8 * hour << QStringLiteral("2024-07-07T09:05:00.000") << QDate(2024, 7, 7)
        << QDate(2024, 7, 7) << "15:00"
        << "2024-07-07T05:00:00.000";
    // Any date: in summer years ahead, long before 1970, and across a year's end.
    QTest::newRow("Berlin in summer years ahead")
        << QByteArray("Europe/Berlin") << 0LL << now << seventh << QDate(2041, 7, 1) << "12:00"
        << "2041-07-01T10:00:00.000";
    QTest::newRow("Tokyo before 1970") << QByteArray("Asia/Tokyo") << 0LL << now << seventh << QDate(1955, 3, 1)
                                       << "09:00"
                                       << "1955-03-01T00:00:00.000";
    // 22:00 in New York is five hours behind UTC in winter, so the moment falls at 03:00 on the
    // first day of 2031.
    QTest::newRow("New Year's Eve, the next year in UTC")
        << QByteArray("America/New_York") << 0LL << now << seventh << QDate(2030, 12, 31) << "22:00"
        << "2031-01-01T03:00:00.000";
}

void PreviewTest::typedMomentInThePlace()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, aheadMs);
    QFETCH(QString, now);
    QFETCH(QDate, today);
    QFETCH(QDate, date);
    QFETCH(QString, time);
    QFETCH(QString, moment);

    const QTimeZone tz(zone);
    QVERIFY2(tz.isValid(), zone.constData());
    QCOMPARE(model::wallDate(tz, aheadMs, utc(now.toLatin1().constData())), today);
    // Now is not an argument: the moment follows from the zone, the lead, the date and the time
    // alone.
    const std::int64_t got = model::typedMoment(tz, aheadMs, date, QTime::fromString(time, QStringLiteral("hh:mm")));
    QCOMPARE(isoUtc(got), moment);
}

void PreviewTest::differenceFromNow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("later");
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("later the same day") << "2024-01-07T09:05:00.000"
                                        << "2024-01-07T15:00:00.000" << true << 5LL << 55;
    // The exact gap is 5 h 54 min 37 s, shown as 5 h 55 min; cutting off the seconds of the gap
    // would give 54.
    QTest::newRow("seconds round to the minute") << "2024-01-07T09:05:23.000"
                                                 << "2024-01-07T15:00:00.000" << true << 5LL << 55;
    // Hours and minutes are magnitudes; the direction is carried by "later" alone.
    QTest::newRow("earlier") << "2024-01-07T09:05:00.000"
                             << "2024-01-07T08:45:00.000" << false << 0LL << 20;
    // Hours are not wrapped at a day, so a day and an hour is 25.
    QTest::newRow("the day after") << "2024-01-07T09:05:00.000"
                                   << "2024-01-08T10:05:00.000" << true << 25LL << 0;
    QTest::newRow("the day before") << "2024-01-07T09:05:00.000"
                                    << "2024-01-06T02:00:00.000" << false << 31LL << 5;
    // Ten seconds back comes out as zero minutes, and a zero difference counts as later, so
    // "earlier" is not shown with 0 h 0 min.
    QTest::newRow("now") << "2024-01-07T09:05:10.000"
                         << "2024-01-07T09:05:00.000" << true << 0LL << 0;
}

void PreviewTest::differenceFromNow()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, later);
    QFETCH(qint64, hours);
    QFETCH(int, minutes);

    const model::TimeDifference d =
        model::timeDifference(utc(from.toLatin1().constData()), utc(to.toLatin1().constData()));
    QCOMPARE(d.later, later);
    // The cast gives both sides the column's type, which QCOMPARE needs.
    QCOMPARE(qint64(d.hours), hours);
    QCOMPARE(d.minutes, minutes);
}

// A core application is enough, since the code under test only calculates.
QTEST_GUILESS_MAIN(PreviewTest)
#include "PreviewTest.moc"
