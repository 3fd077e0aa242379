// The alarm's rules: the next ring moment read on a place's wall clock (places, repeat days, both summer-time
// changes, the skipped and the doubled hour, a change of the machine's zone or of the place's offset), and the
// texts of durations, days and times of day, good and bad; what an alarm rings with (the theme's sounds or a file of
// one's own) and the whole minutes of its snooze and of how long it rings before it gives up.
#include "model/Alarm.h"
#include "app/Translation.h"
#include "model/Duration.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

// Checks the alarm rules as plain calculations: nothing waits, rings or reads the system clock,
// since the start moment and the machine's zone are handed to nextRing as arguments. Moments go in
// and come out as UTC texts, turned to milliseconds and back by two helpers, so the test machine's
// own zone does not matter. A second group feeds texts to the parsers and, where one is accepted,
// compares what is written from the result. The last tests cover ring lengths, clamped when they
// are asked for, and day names, which depend on the translation installed just before.
class AlarmTest : public QObject {
    Q_OBJECT

private slots:
    void nextRing_data();
    void nextRing();
    void followsThePlaceAcrossDays_data();
    void followsThePlaceAcrossDays();
    void machineZoneChangeKeepsThePlace();
    void durations_data();
    void durations();
    void repeatDays_data();
    void repeatDays();
    void timesOfDay_data();
    void timesOfDay();
    void places();
    void soundChoices_data();
    void soundChoices();
    void wholeMinutes_data();
    void wholeMinutes();
    void ringLengthsStayInTheirRanges_data();
    void ringLengthsStayInTheirRanges();
    void daysShownInTheLanguage_data();
    void daysShownInTheLanguage();
};

namespace {

// fromString reads a text without an offset as local time. setTimeZone then keeps the clock
// reading and changes only the zone, so 11:00 stays 11:00, now in UTC; converting with toTimeZone
// would shift it by the machine's offset.
std::int64_t utc(const QString& iso)
{
    QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t.toMSecsSinceEpoch();
}

// The pattern stops at whole seconds and names no zone, the same form as the texts in the rows, so
// the two can be compared directly.
QString isoUtc(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

// Both parsers return an optional that is dereferenced without a check, so the time and the days
// must be texts they accept. The place is stored as given.
model::Alarm alarmAt(const char* time, const char* place, const char* days)
{
    model::Alarm alarm;
    alarm.time = *model::parseTimeOfDay(QString::fromLatin1(time));
    alarm.place = QString::fromLatin1(place);
    alarm.days = *model::parseRepeatDays(QString::fromLatin1(days));
    return alarm;
}

} // namespace

// Offsets are worked out by hand in the rows: the UTC moment is the place's clock time minus its
// offset. A ring must be strictly later than the start moment, and several rows start exactly on a
// ring to pin that down.
void AlarmTest::nextRing_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("localZone"); // the machine's zone, for the place "local"
    QTest::addColumn<QString>("after");     // UTC
    QTest::addColumn<QString>("rings");     // UTC

    // New York: EDT (-4) in July, EST (-5) in January.
    QTest::newRow("New York in July") << "07:00"
                                      << "America/New_York"
                                      << "once"
                                      << "UTC"
                                      << "2024-07-10T00:00:00"
                                      << "2024-07-10T11:00:00";
    // The same clock time as in July, but an hour later in UTC: 07:00 plus 5 hours is 12:00.
    QTest::newRow("New York in January") << "07:00"
                                         << "America/New_York"
                                         << "once"
                                         << "UTC"
                                         << "2024-01-10T00:00:00"
                                         << "2024-01-10T12:00:00";
    // The start is exactly 07:00 in New York, the ring itself. It must not be returned again, or
    // an alarm set anew from its own ring would never move on.
    QTest::newRow("later today's time is past: tomorrow") << "07:00"
                                                          << "America/New_York"
                                                          << "once"
                                                          << "UTC"
                                                          << "2024-07-10T11:00:00"
                                                          << "2024-07-11T11:00:00";
    // 07:00 in Tokyo, nine hours ahead, is 22:00 UTC on the day before. The start lies just short
    // of it, so today's ring still counts.
    QTest::newRow("a millisecond before rings now") << "07:00"
                                                    << "Asia/Tokyo"
                                                    << "once"
                                                    << "UTC"
                                                    << "2024-07-09T21:59:59"
                                                    << "2024-07-09T22:00:00";
    // 23:00 UTC on the 9th is already 08:00 on the 10th in Tokyo, so that day's 07:00 is past and
    // the ring falls on the 11th there, 22:00 UTC on the 10th. The machine's zone is Berlin here
    // and must not matter.
    QTest::newRow("Tokyo's day starts before UTC's") << "07:00"
                                                     << "Asia/Tokyo"
                                                     << "once"
                                                     << "Europe/Berlin"
                                                     << "2024-07-09T23:00:00"
                                                     << "2024-07-10T22:00:00";
    // Kathmandu is 5 hours 45 minutes ahead: 09:00 there is 03:15 UTC. Arithmetic in whole hours
    // would miss it.
    QTest::newRow("Kathmandu, a quarter off the hour") << "09:00"
                                                       << "Asia/Kathmandu"
                                                       << "once"
                                                       << "UTC"
                                                       << "2024-03-01T00:00:00"
                                                       << "2024-03-01T03:15:00";
    // The place is local, so the machine's zone decides: Berlin is one hour ahead in winter and
    // 07:00 becomes 06:00 UTC.
    QTest::newRow("local in Berlin, winter") << "07:00"
                                             << "local"
                                             << "once"
                                             << "Europe/Berlin"
                                             << "2024-01-10T00:00:00"
                                             << "2024-01-10T06:00:00";
    QTest::newRow("local in Berlin, summer") << "07:00"
                                             << "local"
                                             << "once"
                                             << "Europe/Berlin"
                                             << "2024-07-10T00:00:00"
                                             << "2024-07-10T05:00:00";
    // 2024-07-12 is a Friday.
    QTest::newRow("mon-fri on Friday morning") << "09:00"
                                               << "America/New_York"
                                               << "mon-fri"
                                               << "UTC"
                                               << "2024-07-12T12:00:00"
                                               << "2024-07-12T13:00:00";
    // The start is Friday's 09:00 itself, so the search goes past Saturday and Sunday to Monday
    // the 15th.
    QTest::newRow("mon-fri after Friday's: Monday") << "09:00"
                                                    << "America/New_York"
                                                    << "mon-fri"
                                                    << "UTC"
                                                    << "2024-07-12T13:00:00"
                                                    << "2024-07-15T13:00:00";
    // Saturday the 13th at 08:00 in Tokyo is still Friday the 12th, 23:00, in UTC.
    QTest::newRow("sat,sun from Monday") << "08:00"
                                         << "Asia/Tokyo"
                                         << "sat,sun"
                                         << "UTC"
                                         << "2024-07-08T00:00:00"
                                         << "2024-07-12T23:00:00";
    // The start is Wednesday's ring itself, so the next is the same weekday a week on. A search
    // over seven dates that counts today as the first would stop on Tuesday and find nothing; it
    // has to reach an eighth.
    QTest::newRow("one day a week, just past: a week on") << "08:00"
                                                          << "UTC"
                                                          << "wed"
                                                          << "UTC"
                                                          << "2024-07-10T08:00:00"
                                                          << "2024-07-17T08:00:00";
    // It is 21:00 on Friday in Tokyo at the start, and the ring at 08:00 on Saturday is 23:00 UTC
    // on Friday. Testing the weekday in UTC would put it a day off.
    QTest::newRow("the weekday is the place's, not UTC's") << "08:00"
                                                           << "Asia/Tokyo"
                                                           << "sat"
                                                           << "UTC"
                                                           << "2024-07-12T12:00:00"
                                                           << "2024-07-12T23:00:00";
    // New York springs forward on 2024-03-10 at 02:00 EST (07:00 UTC) to 03:00 EDT.
    QTest::newRow("spring: before the change") << "01:30"
                                               << "America/New_York"
                                               << "daily"
                                               << "UTC"
                                               << "2024-03-10T00:00:00"
                                               << "2024-03-10T06:30:00";
    // 02:30 does not exist on this day. The ring comes at 07:00 UTC, when the clock jumps to
    // 03:00, and not half an hour later at 03:30.
    QTest::newRow("spring: the skipped time rings at the gap's end") << "02:30"
                                                                     << "America/New_York"
                                                                     << "daily"
                                                                     << "UTC"
                                                                     << "2024-03-10T00:00:00"
                                                                     << "2024-03-10T07:00:00";
    // 02:00 is the first time skipped: the clock goes from 01:59:59 straight to 03:00, so this
    // edge belongs to the gap.
    QTest::newRow("spring: the skipped hour's start") << "02:00"
                                                      << "America/New_York"
                                                      << "daily"
                                                      << "UTC"
                                                      << "2024-03-10T00:00:00"
                                                      << "2024-03-10T07:00:00";
    // 03:00 exists and is the first moment after the gap, so it gives the same 07:00 UTC as the
    // skipped times.
    QTest::newRow("spring: after the change") << "03:00"
                                              << "America/New_York"
                                              << "daily"
                                              << "UTC"
                                              << "2024-03-10T00:00:00"
                                              << "2024-03-10T07:00:00";
    // Starts at the moment the skipped 02:30 was rung. That day counts as done, and the next ring
    // is 02:30 on the 11th, now four hours behind UTC: 06:30.
    QTest::newRow("spring: the skipped time, next day as usual") << "02:30"
                                                                 << "America/New_York"
                                                                 << "daily"
                                                                 << "UTC"
                                                                 << "2024-03-10T07:00:00"
                                                                 << "2024-03-11T06:30:00";
    // Berlin jumps from 02:00 to 03:00 at 01:00 UTC, so the gap's end is found from the zone's own
    // rules and not from a fixed hour.
    QTest::newRow("spring in Berlin, skipped") << "02:15"
                                               << "Europe/Berlin"
                                               << "daily"
                                               << "UTC"
                                               << "2024-03-31T00:00:00"
                                               << "2024-03-31T01:00:00";
    // New York falls back on 2024-11-03 at 02:00 EDT (06:00 UTC) to 01:00 EST: 01:30 is shown twice.
    QTest::newRow("autumn: the doubled time rings the first time") << "01:30"
                                                                   << "America/New_York"
                                                                   << "daily"
                                                                   << "UTC"
                                                                   << "2024-11-03T00:00:00"
                                                                   << "2024-11-03T05:30:00";
    // The start is the first 01:30. The second comes an hour later, at 06:30 UTC the same day, and
    // must be passed over for the next day's 01:30, which is 06:30 UTC on the 4th.
    QTest::newRow("autumn: not again the second time") << "01:30"
                                                       << "America/New_York"
                                                       << "daily"
                                                       << "UTC"
                                                       << "2024-11-03T05:30:00"
                                                       << "2024-11-04T06:30:00";
    // 02:30 comes once, after the clock went back, so winter's five hours apply: 07:30 UTC.
    QTest::newRow("autumn: after the doubled hour") << "02:30"
                                                    << "America/New_York"
                                                    << "daily"
                                                    << "UTC"
                                                    << "2024-11-03T00:00:00"
                                                    << "2024-11-03T07:30:00";
    // Still summer time, four hours behind: 04:30 UTC. With the row before it, this shows that a
    // single date can need two offsets.
    QTest::newRow("autumn: before the doubled hour") << "00:30"
                                                     << "America/New_York"
                                                     << "daily"
                                                     << "UTC"
                                                     << "2024-11-03T00:00:00"
                                                     << "2024-11-03T04:30:00";
    // Sydney goes back from 03:00 to 02:00 on 7 April. The first 02:30 is still eleven hours
    // ahead, which makes it 15:30 UTC on the 6th; the second would be 16:30.
    QTest::newRow("autumn in Sydney (April), doubled") << "02:30"
                                                       << "Australia/Sydney"
                                                       << "daily"
                                                       << "UTC"
                                                       << "2024-04-06T12:00:00"
                                                       << "2024-04-06T15:30:00";
    // Tokyo kept summer time (+10) from 1949-04-03 to 1949-09-11.
    QTest::newRow("Tokyo's summer time of 1949") << "07:00"
                                                 << "Asia/Tokyo"
                                                 << "once"
                                                 << "UTC"
                                                 << "1949-06-01T00:00:00"
                                                 << "1949-06-01T21:00:00";
    // Back at nine hours ahead. It is 09:00 on 1 October in Tokyo at the start, so the ring is
    // 07:00 on the 2nd, 22:00 UTC on the 1st.
    QTest::newRow("Tokyo after its summer time") << "07:00"
                                                 << "Asia/Tokyo"
                                                 << "once"
                                                 << "UTC"
                                                 << "1949-10-01T00:00:00"
                                                 << "1949-10-01T22:00:00";
}

void AlarmTest::nextRing()
{
    QFETCH(QString, time);
    QFETCH(QString, place);
    QFETCH(QString, days);
    QFETCH(QString, localZone);
    QFETCH(QString, after);
    QFETCH(QString, rings);
    // The byte arrays made by toLatin1 live only until this statement ends. That is long enough,
    // because alarmAt makes its own strings from them.
    const model::Alarm alarm = alarmAt(time.toLatin1(), place.toLatin1(), days.toLatin1());
    QCOMPARE(isoUtc(model::nextRing(alarm, utc(after), QTimeZone(localZone.toLatin1()))), rings);
}

// The number of rings is chosen so that each run starts before a change of offset and ends after
// it.
void AlarmTest::followsThePlaceAcrossDays_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("from"); // UTC; the alarm rings daily at 07:00 in place
    QTest::addColumn<int>("rings");    // how many rings are followed, one after another

    QTest::newRow("New York across the spring change") << "America/New_York"
                                                       << "2024-03-05T00:00:00" << 10;
    QTest::newRow("New York across the autumn change") << "America/New_York"
                                                       << "2024-10-30T00:00:00" << 10;
    // 220 daily rings from 25 March reach 30 October, past the changes of both 31 March and 27
    // October.
    QTest::newRow("London across both") << "Europe/London"
                                        << "2024-03-25T00:00:00" << 220;
    // The first ring is on 31 March, because 07:00 on the 30th is past at the start. 170 rings
    // then reach 16 September, five days after summer time ended.
    QTest::newRow("Tokyo across its summer time of 1949") << "Asia/Tokyo"
                                                          << "1949-03-30T00:00:00" << 170;
}

// Feeds each ring back as the start of the next search, as a repeating alarm does. A result equal
// to its start would give the same date twice and fail the one-day check.
void AlarmTest::followsThePlaceAcrossDays()
{
    // Each ring is the day after the last, at 07:00 on the place's clock, whatever its offset did in between: a
    // ring 24 hours after the last would be 06:00 or 08:00 after a change.
    QFETCH(QString, place);
    QFETCH(QString, from);
    QFETCH(int, rings);
    const model::Alarm alarm = alarmAt("07:00", place.toLatin1(), "daily");
    const QTimeZone zone(place.toLatin1());
    std::int64_t moment = utc(from);
    // Invalid until the first ring has been seen, which has no day before it to be compared with.
    QDate lastDate;
    for (int i = 0; i < rings; ++i) {
        moment = model::nextRing(alarm, moment, QTimeZone::utc());
        // Read on the place's clock and not in UTC, where the hour is meant to differ before and
        // after a change.
        const QDateTime wall = QDateTime::fromMSecsSinceEpoch(moment, zone);
        QCOMPARE(wall.time(), QTime(7, 0));
        if (lastDate.isValid())
            QCOMPARE(lastDate.daysTo(wall.date()), 1);
        lastDate = wall.date();
    }
}

void AlarmTest::machineZoneChangeKeepsThePlace()
{
    // The machine moves from Berlin to Los Angeles: 07:00 Tokyo stays where it was, a local alarm follows the
    // machine.
    const std::int64_t after = utc(QStringLiteral("2024-07-10T00:00:00"));
    const model::Alarm tokyo = alarmAt("07:00", "Asia/Tokyo", "daily");
    const model::Alarm local = alarmAt("07:00", "local", "daily");
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone losAngeles("America/Los_Angeles");
    // 07:00 in Tokyo is 22:00 UTC the day before. Passing a different machine zone must not change
    // that by a second.
    QCOMPARE(isoUtc(model::nextRing(tokyo, after, berlin)), QStringLiteral("2024-07-10T22:00:00"));
    QCOMPARE(isoUtc(model::nextRing(tokyo, after, losAngeles)), QStringLiteral("2024-07-10T22:00:00"));
    QCOMPARE(isoUtc(model::nextRing(local, after, berlin)), QStringLiteral("2024-07-10T05:00:00"));
    // Los Angeles is seven hours behind in July, so 07:00 is 14:00 UTC, where the same alarm in
    // Berlin gave 05:00.
    QCOMPARE(isoUtc(model::nextRing(local, after, losAngeles)), QStringLiteral("2024-07-10T14:00:00"));
}

// Two forms are read: numbers with the units h, m and s, and a clock reading. The third column is
// the one form written back, always h:mm:ss, however the length was typed.
void AlarmTest::durations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms"); // -1: refused
    QTest::addColumn<QString>("shown");

    QTest::newRow("minutes") << "25m" << qint64(25 * 60000) << "0:25:00";
    QTest::newRow("hours and minutes") << "1h30m" << qint64(90 * 60000) << "1:30:00";
    // 90 seconds are carried over into minutes when shown, giving 0:01:30.
    QTest::newRow("seconds") << "90s" << qint64(90000) << "0:01:30";
    QTest::newRow("all three") << "1h2m3s" << qint64(3723000) << "1:02:03";
    QTest::newRow("hours alone") << "2h" << qint64(7200000) << "2:00:00";
    QTest::newRow("h:mm:ss") << "0:04:00" << qint64(240000) << "0:04:00";
    // Two numbers mean minutes and seconds, not hours and minutes: 4 * 60 + 30 = 270 seconds.
    QTest::newRow("m:ss") << "4:30" << qint64(270000) << "0:04:30";
    // The limit itself is accepted: 99:59:59 is 359999 seconds. The 100h further down is one
    // second more and refused.
    QTest::newRow("the longest") << "99:59:59" << qint64(model::kMaxDurationMs) << "99:59:59";
    // With units a number may run past sixty, and 120m is two hours. On a clock reading the same
    // is refused, as 1:60:00 shows.
    QTest::newRow("minutes over sixty in units") << "120m" << qint64(7200000) << "2:00:00";
    QTest::newRow("empty") << "" << qint64(-1) << "";
    // A length of zero is refused in either form, so whoever gets a value from the parser has a
    // length above zero.
    QTest::newRow("zero") << "0m" << qint64(-1) << "";
    QTest::newRow("zero as a clock") << "0:00:00" << qint64(-1) << "";
    QTest::newRow("a number without unit") << "25" << qint64(-1) << "";
    // Units must go from large to small, and each may come only once.
    QTest::newRow("units out of order") << "30m1h" << qint64(-1) << "";
    QTest::newRow("a unit twice") << "1m1m" << qint64(-1) << "";
    QTest::newRow("negative") << "-5m" << qint64(-1) << "";
    QTest::newRow("a space") << "1h 30m" << qint64(-1) << "";
    QTest::newRow("sixty seconds on a clock") << "0:04:60" << qint64(-1) << "";
    QTest::newRow("sixty minutes on a clock") << "1:60:00" << qint64(-1) << "";
    QTest::newRow("too long") << "100h" << qint64(-1) << "";
    QTest::newRow("a fraction") << "1.5h" << qint64(-1) << "";
    QTest::newRow("a day unit") << "1d" << qint64(-1) << "";
}

void AlarmTest::durations()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    QFETCH(QString, shown);
    const std::optional<std::int64_t> parsed = model::parseDuration(text);
    // -1 can stand for a refusal because no length that is accepted is negative.
    QCOMPARE(parsed.value_or(-1), ms);
    if (parsed)
        QCOMPARE(model::durationText(*parsed), shown);
}

// The third column is the shortest usual spelling, which can differ from what was typed: mon-sun
// comes back as daily.
void AlarmTest::repeatDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days"); // -1: refused; bit 0 Monday .. bit 6 Sunday
    QTest::addColumn<QString>("written");

    QTest::newRow("weekdays") << "mon-fri" << 0x1f << "mon-fri";
    // Saturday is bit 5 and Sunday bit 6: 0x20 + 0x40 = 0x60. Two neighbouring days are written as
    // a list, not as a range.
    QTest::newRow("weekend") << "sat,sun" << 0x60 << "sat,sun";
    QTest::newRow("daily") << "daily" << 0x7f << "daily";
    QTest::newRow("every day listed") << "mon-sun" << 0x7f << "daily";
    // No bits set is a good value, a single ring, and must stay apart from a refusal, which the
    // test shows as -1.
    QTest::newRow("once") << "once" << 0 << "once";
    // Monday 0x01, Wednesday 0x04, Thursday 0x08 and Friday 0x10 add up to 0x1d. Three days in a
    // row are written as a range again.
    QTest::newRow("a list and a range") << "mon,wed-fri" << 0x1d << "mon,wed-fri";
    QTest::newRow("one day") << "thu" << 0x08 << "thu";
    QTest::newRow("any case") << "Mon-FRI" << 0x1f << "mon-fri";
    QTest::newRow("a day twice") << "mon,mon" << 0x01 << "mon";
    // A range does not wrap around the end of the week; such days have to be listed as
    // fri-sun,mon.
    QTest::newRow("backwards range") << "fri-mon" << -1 << "";
    QTest::newRow("an unknown day") << "mon,xyz" << -1 << "";
    QTest::newRow("a full name") << "monday" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("an empty item") << "mon,,tue" << -1 << "";
    QTest::newRow("a space") << "mon, tue" << -1 << "";
    QTest::newRow("an open range") << "mon-" << -1 << "";
}

void AlarmTest::repeatDays()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(QString, written);
    const std::optional<model::RepeatDays> parsed = model::parseRepeatDays(text);
    QCOMPARE(parsed ? int(*parsed) : -1, days);
    if (parsed) {
        QCOMPARE(model::repeatDaysText(*parsed), written);
        // The written text must give the same days when read again, or an alarm's days could
        // change each time they are saved and loaded.
        QCOMPARE(model::parseRepeatDays(written), parsed);
    }
}

// Hours may have one digit or two, minutes must have exactly two, and seconds are not taken.
void AlarmTest::timesOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time"); // invalid: refused

    QTest::newRow("morning") << "07:00" << QTime(7, 0);
    QTest::newRow("one digit of hours") << "7:05" << QTime(7, 5);
    QTest::newRow("midnight") << "00:00" << QTime(0, 0);
    QTest::newRow("last minute") << "23:59" << QTime(23, 59);
    QTest::newRow("hour 24") << "24:00" << QTime();
    QTest::newRow("minute 60") << "07:60" << QTime();
    QTest::newRow("one digit of minutes") << "07:5" << QTime();
    QTest::newRow("seconds") << "07:00:00" << QTime();
    QTest::newRow("no colon") << "0700" << QTime();
    QTest::newRow("a word") << "seven" << QTime();
    QTest::newRow("empty") << "" << QTime();
}

void AlarmTest::timesOfDay()
{
    QFETCH(QString, text);
    QFETCH(QTime, time);
    // A refusal becomes an invalid QTime, which equals the invalid one in the row. Midnight is a
    // valid QTime and cannot be mistaken for it.
    QCOMPARE(model::parseTimeOfDay(text).value_or(QTime()), time);
}

void AlarmTest::places()
{
    QVERIFY(model::isKnownPlace(QStringLiteral("local")));
    QVERIFY(model::isKnownPlace(QStringLiteral("America/New_York")));
    QVERIFY(!model::isKnownPlace(QStringLiteral("Mars/Olympus_Mons")));
    // An empty place is refused and does not quietly mean local.
    QVERIFY(!model::isKnownPlace(QString()));
    const QTimeZone berlin("Europe/Berlin");
    // The word local gives back the machine's zone that was passed in; a zone's own name gives
    // that zone and leaves the argument unused.
    QCOMPARE(model::placeZone(QStringLiteral("local"), berlin), berlin);
    QCOMPARE(model::placeZone(QStringLiteral("Asia/Tokyo"), berlin).id(), QByteArray("Asia/Tokyo"));
}

// Two kinds of text are accepted: one of the theme's event names, or a path with a known sound
// extension. The second column is what is kept, which may differ from what was typed.
void AlarmTest::soundChoices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chosen"); // empty: refused
    QTest::newRow("the default event") << "alarm-clock-elapsed"
                                       << "alarm-clock-elapsed";
    QTest::newRow("complete") << "complete"
                              << "complete";
    QTest::newRow("bell") << "bell"
                          << "bell";
    QTest::newRow("message") << "message"
                             << "message";
    QTest::newRow("an event not offered") << "dialog-warning"
                                          << "";
    // Event names must match in case, whereas a file's extension may be in capitals, as the OGG
    // row shows.
    QTest::newRow("an event in another case") << "Bell"
                                              << "";
    QTest::newRow("an absolute WAV") << "/home/me/tone.wav"
                                     << "/home/me/tone.wav";
    QTest::newRow("OGG in capitals") << "/x/TONE.OGG"
                                     << "/x/TONE.OGG";
    QTest::newRow("OGA") << "/x/t.oga"
                         << "/x/t.oga";
    QTest::newRow("FLAC, relative") << "sounds/t.flac"
                                    << "sounds/t.flac";
    // The added ./ puts a slash into the value, so it reads plainly as a path and not as the name
    // of an event.
    QTest::newRow("a bare file name is a path") << "tone.wav"
                                                << "./tone.wav";
    QTest::newRow("an MP3") << "/x/tone.mp3"
                            << "";
    QTest::newRow("a folder") << "/x/"
                              << "";
    // An extension with no name before it does not count as a sound file.
    QTest::newRow("an extension alone") << "/x/.wav"
                                        << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void AlarmTest::soundChoices()
{
    QFETCH(QString, text);
    QFETCH(QString, chosen);
    const std::optional<QString> choice = model::soundChoice(text);
    QCOMPARE(choice.value_or(QString()), chosen);
    // Whatever is accepted is either a file or an event, never both and never neither, so later
    // code can pick between the two with isSoundFile alone.
    if (choice)
        QCOMPARE(model::isSoundFile(*choice), !model::themeAlarmSounds().contains(*choice));
}

// The least and the most are arguments because a snooze and a give-up differ: up to 60 minutes for
// the one and 30 for the other. 0 can mark a refusal since the least is 1 in each row.
void AlarmTest::wholeMinutes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("minutes"); // 0: refused
    QTest::newRow("10m") << "10m" << 1 << 60 << 10;
    QTest::newRow("the least") << "1m" << 1 << 60 << 1;
    QTest::newRow("the most, as an hour") << "1h" << 1 << 60 << 60;
    QTest::newRow("a clock's reading") << "0:15:00" << 1 << 60 << 15;
    // Any unit will do if the total is whole minutes: 120 seconds are 2.
    QTest::newRow("seconds that make whole minutes") << "120s" << 1 << 60 << 2;
    QTest::newRow("past the most") << "61m" << 1 << 60 << 0;
    QTest::newRow("past a give-up's most") << "31m" << 1 << 30 << 0;
    QTest::newRow("a give-up's most") << "30m" << 1 << 30 << 30;
    // Neither rounded to 2 nor cut to 1. A part of a minute is refused, so what is kept is what
    // was typed.
    QTest::newRow("part of a minute") << "90s" << 1 << 60 << 0;
    QTest::newRow("under a minute") << "30s" << 1 << 60 << 0;
    QTest::newRow("zero") << "0m" << 1 << 60 << 0;
    QTest::newRow("a bare number") << "10" << 1 << 60 << 0;
    QTest::newRow("negative") << "-5m" << 1 << 60 << 0;
}

void AlarmTest::wholeMinutes()
{
    QFETCH(QString, text);
    QFETCH(int, least);
    QFETCH(int, most);
    QFETCH(int, minutes);
    QCOMPARE(model::parseWholeMinutes(text, least, most).value_or(0), minutes);
}

// The limits as milliseconds: 60 minutes are 3600000 and 30 minutes are 1800000.
void AlarmTest::ringLengthsStayInTheirRanges_data()
{
    QTest::addColumn<int>("snoozeMinutes");
    QTest::addColumn<int>("giveUpMinutes");
    QTest::addColumn<qint64>("snoozeMs");
    QTest::addColumn<qint64>("giveUpMs");
    QTest::newRow("the defaults") << model::kDefaultSnoozeMinutes << model::kDefaultGiveUpMinutes << qint64(5 * 60000)
                                  << qint64(5 * 60000);
    QTest::newRow("the least") << 1 << 1 << qint64(60000) << qint64(60000);
    QTest::newRow("the most") << 60 << 30 << qint64(60 * 60000) << qint64(30 * 60000);
    // The two fields are clamped separately, and a negative number ends at one minute like zero
    // does.
    QTest::newRow("below: the least") << 0 << -3 << qint64(60000) << qint64(60000);
    QTest::newRow("above: the most") << 61 << 31 << qint64(60 * 60000) << qint64(30 * 60000);
}

// However the fields were set, a snooze and a ring last what their ranges allow: the ring's give-up cap never runs
// past half an hour.
void AlarmTest::ringLengthsStayInTheirRanges()
{
    QFETCH(int, snoozeMinutes);
    QFETCH(int, giveUpMinutes);
    QFETCH(qint64, snoozeMs);
    QFETCH(qint64, giveUpMs);
    model::RingChoices choices;
    // Looked at before anything is set, so this is the default sound of a fresh RingChoices.
    QCOMPARE(choices.sound, QStringLiteral("alarm-clock-elapsed"));
    // The fields take any number. The range is applied when the milliseconds are asked for, so
    // other code should use snoozeMs() and giveUpMs() and not multiply the fields itself.
    choices.snoozeMinutes = snoozeMinutes;
    choices.giveUpMinutes = giveUpMinutes;
    QCOMPARE(choices.snoozeMs(), snoozeMs);
    QCOMPARE(choices.giveUpMs(), giveUpMs);
}

// Each language brings its own marks for a range and a list, not just its day names: Japanese has
// 〜 and ・, English an en dash and a comma.
void AlarmTest::daysShownInTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // the program's translation; empty: its Japanese
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* language, const char* days, const char* shown) {
        // An empty language would leave a gap in the row's name, so ja is put there instead. The
        // expected texts go through fromUtf8 because many of their characters have no place in
        // Latin-1.
        QTest::addRow("%s %s", *language ? language : "ja", days)
            << QString::fromLatin1(language) << QString::fromLatin1(days) << QString::fromUtf8(shown);
    };
    row("", "mon-fri", "月〜金");
    row("", "sat,sun", "土・日");
    row("", "mon,wed-fri", "月・水〜金");
    row("", "tue", "火");
    row("", "daily", "毎日");
    row("", "once", "一度だけ");
    row("en", "mon-fri", "Mon–Fri");
    row("en", "sat,sun", "Sat, Sun");
    row("en", "mon,wed-fri,sun", "Mon, Wed–Fri, Sun");
    row("en", "daily", "Every day");
    row("en", "once", "Once");
    row("de", "mon-fri", "Mo.–Fr.");
    row("fr", "mon-fri", "lun.–ven.");
    row("es", "sat,sun", "sáb, dom");
    row("pt_BR", "mon-fri", "seg.–sex.");
    row("ko", "mon-fri", "월~금");
    // Here the range is joined by a word and the list below by 、, so a mark fixed in the code
    // would not do for every language.
    row("zh_CN", "mon-fri", "周一至周五");
    row("zh_CN", "sat,sun", "周六、周日");
    row("zh_TW", "mon-wed", "週一至週三");
}

// The alarm list's days in the language the program speaks, its day names from the locale, not the file's words.
void AlarmTest::daysShownInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, days);
    QFETCH(QString, shown);
    app::Translations translation(language);
    // For the empty language nothing is loaded, and that is no failure: the program's own texts
    // are Japanese already.
    QCOMPARE(translation.loaded(), !language.isEmpty());
    translation.install();
    // QLocale() is the default locale at the time of the call, so install() has to come first for
    // the day names and the marks between them to be in the same language.
    QCOMPARE(model::repeatDaysShown(*model::parseRepeatDays(days), QLocale()), shown);
}

// A main() without a GUI is enough for these calculations. As in the other test, the moc file has
// to follow because the class is defined in this source.
QTEST_GUILESS_MAIN(AlarmTest)
#include "AlarmTest.moc"
