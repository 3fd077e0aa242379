// The date-time value: day numbers against calendar facts, weekdays, leap years, millisecond rounding at the turn
// of a day, the "yyyymmdd" and "hhnn" texts, and round trips through encodeDateTime.
//
// Day numbers count from 1899-12-30, which makes them the serial day numbers of the common spreadsheet calendar
// from 1900-03-01 on: 1900-03-01 is 61, 2000-01-01 is 36526, 2024-01-01 is 45292.
#include "model/DateTime.h"

#include <QDateTime>
#include <QTest>

using model::decodeDateTime;
using model::encodeDateTime;

// Checks model::DateTime's conversions against fixed calendar facts. Qt Test runs each private
// slot as a test, and a slot whose name ends in _data first fills the table that its partner is
// then run on, once per row; QFETCH reads the columns by name, so the two must agree on names and
// types. The tests keep no members, so none depends on another having run. Day numbers are checked
// first on their own, then through encodeDateTime and decodeDateTime, the texts and the seconds
// since 1970.
class DateTimeTest : public QObject {
    Q_OBJECT

private slots:
    void dayNumbers_data();
    void dayNumbers();
    void weekdays_data();
    void weekdays();
    void februaryLength_data();
    void februaryLength();
    void millisecondRounding_data();
    void millisecondRounding();
    void texts_data();
    void texts();
    void roundTrip_data();
    void roundTrip();
    void secondsSince1970_data();
    void secondsSince1970();
};

void DateTimeTest::dayNumbers_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<qint64>("days");

    // The data stream takes each value's type from the expression, so the day numbers are written
    // as qint64 to match the column; a plain 0 would be an int and fail the type check.
    QTest::newRow("epoch") << 1899 << 12 << 30 << qint64(0);
    QTest::newRow("day before epoch") << 1899 << 12 << 29 << qint64(-1);
    QTest::newRow("1900-01-01") << 1900 << 1 << 1 << qint64(2);
    // With 1900-01-01 at 2, January ends at 32 and February 28 is 60. The next row's 61 therefore
    // leaves no number for a February 29 in 1900.
    QTest::newRow("1900-02-28") << 1900 << 2 << 28 << qint64(60);
    QTest::newRow("1900-03-01 (1900 not leap)") << 1900 << 3 << 1 << qint64(61);
    QTest::newRow("1970-01-01") << 1970 << 1 << 1 << qint64(25569);
    QTest::newRow("2000-01-01") << 2000 << 1 << 1 << qint64(36526);
    QTest::newRow("2023-12-31") << 2023 << 12 << 31 << qint64(45291);
    QTest::newRow("2024-01-01") << 2024 << 1 << 1 << qint64(45292);
    QTest::newRow("2024-01-07") << 2024 << 1 << 7 << qint64(45298);
    QTest::newRow("2024-02-29") << 2024 << 2 << 29 << qint64(45351);
    QTest::newRow("2024-03-01") << 2024 << 3 << 1 << qint64(45352);
}

void DateTimeTest::dayNumbers()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(qint64, days);
    // QCOMPARE wants the same type on both sides, hence the cast. The same row is then read
    // backwards, so an error in either direction shows up even if the two functions agree with
    // each other.
    QCOMPARE(qint64(model::daysFromCivil(year, month, day)), days);
    const model::CivilDate back = model::civilFromDays(days);
    QCOMPARE(back.year, year);
    QCOMPARE(back.month, month);
    QCOMPARE(back.day, day);
    // The row at -1 is checked through the two day-number functions only; whole day numbers from 0
    // up must also decode as midnight of that day.
    if (days >= 0) {
        const model::DecodedDateTime t = decodeDateTime(double(days));
        QCOMPARE(t.date.year, year);
        QCOMPARE(t.date.month, month);
        QCOMPARE(t.date.day, day);
        QCOMPARE(t.hour, 0);
    }
}

void DateTimeTest::weekdays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weekday"); // 1 = Sunday ... 7 = Saturday

    // Day 0 is a Saturday, so the weekday follows from the day number modulo 7, with remainder 0
    // standing for 7. For example 45298 (2024-01-07) leaves 1, Sunday, and 45297 leaves 0,
    // Saturday.
    QTest::newRow("1899-12-30 Saturday") << 1899 << 12 << 30 << 7;
    QTest::newRow("1899-12-31 Sunday") << 1899 << 12 << 31 << 1;
    QTest::newRow("1900-01-01 Monday") << 1900 << 1 << 1 << 2;
    QTest::newRow("1970-01-01 Thursday") << 1970 << 1 << 1 << 5;
    QTest::newRow("2000-01-01 Saturday") << 2000 << 1 << 1 << 7;
    QTest::newRow("2023-12-31 Sunday") << 2023 << 12 << 31 << 1;
    QTest::newRow("2024-01-01 Monday") << 2024 << 1 << 1 << 2;
    QTest::newRow("2024-01-06 Saturday") << 2024 << 1 << 6 << 7;
    QTest::newRow("2024-01-07 Sunday") << 2024 << 1 << 7 << 1;
    QTest::newRow("2024-02-29 Thursday") << 2024 << 2 << 29 << 5;
    // A February 29 wrongly counted in 2100 would move this day on to Tuesday.
    QTest::newRow("2100-03-01 Monday") << 2100 << 3 << 1 << 2;
}

void DateTimeTest::weekdays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    // At the start, the middle and the last millisecond of the day.
    QCOMPARE(decodeDateTime(encodeDateTime(year, month, day, 0, 0, 0, 0)).weekday, weekday);
    QCOMPARE(decodeDateTime(encodeDateTime(year, month, day, 12, 0, 0, 0)).weekday, weekday);
    // One millisecond before midnight is where an encoding or rounding error would spill into the
    // next weekday.
    QCOMPARE(decodeDateTime(encodeDateTime(year, month, day, 23, 59, 59, 999)).weekday, weekday);
}

void DateTimeTest::februaryLength_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("length");
    QTest::newRow("1900 (century, not leap)") << 1900 << 28;
    QTest::newRow("2000 (400th year, leap)") << 2000 << 29;
    QTest::newRow("2023") << 2023 << 28;
    QTest::newRow("2024") << 2024 << 29;
    QTest::newRow("2028") << 2028 << 29;
    QTest::newRow("2100 (century, not leap)") << 2100 << 28;
}

// The length is never asked for directly: it is the distance between the day numbers of February 1
// and March 1, so a wrong leap rule shows as 28 against 29.
void DateTimeTest::februaryLength()
{
    QFETCH(int, year);
    QFETCH(int, length);
    const qint64 first = model::daysFromCivil(year, 2, 1);
    QCOMPARE(qint64(model::daysFromCivil(year, 3, 1)) - first, qint64(length));
    // The day after February 28 is February 29 only in a leap year.
    const model::CivilDate next = model::civilFromDays(model::daysFromCivil(year, 2, 28) + 1);
    QCOMPARE(next.month, length == 29 ? 2 : 3);
    QCOMPARE(next.day, length == 29 ? 29 : 1);
    // And the texts show it.
    const model::DecodedDateTime t = decodeDateTime(double(model::daysFromCivil(year, 2, 28) + 1) + 0.5);
    // The value is taken at noon, so the date text must come from the whole-day part. 2000 gives
    // "20000229" and 2100 gives "21000301".
    QCOMPARE(QString::fromStdString(model::formatDate8(t)),
             QString::asprintf("%04d%s", year, length == 29 ? "0229" : "0301"));
}

// A value is rounded to the millisecond before it is split into day and time of day.
void DateTimeTest::millisecondRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<int>("weekday");

    // Near day 45291 neighbouring doubles are about 0.0006 ms apart, so the tenths of a
    // millisecond in the rows below survive the addition.
    const double dec31 = 45291.0; // 2023-12-31, a Sunday
    const double msPerDay = 86'400'000.0;
    // 86,399,999.6 ms rounds to 86,400,000, a whole day. The carry must reach the date and the
    // weekday as well as the time; splitting off the day first would leave 2023-12-31 with a time
    // of 24:00.
    QTest::newRow("23:59:59.9996 reads as the next day")
        << dec31 + 86'399'999.6 / msPerDay << "20240101" << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("23:59:59.9994 stays") << dec31 + 86'399'999.4 / msPerDay << "20231231" << 23 << 59 << 59 << 999 << 1;
    QTest::newRow("23:59:59.999") << dec31 + 86'399'999.0 / msPerDay << "20231231" << 23 << 59 << 59 << 999 << 1;
    QTest::newRow("midnight") << dec31 + 1.0 << "20240101" << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("12:00:00.0004") << dec31 + 43'200'000.4 / msPerDay << "20231231" << 12 << 0 << 0 << 0 << 1;
    QTest::newRow("12:00:00.0006") << dec31 + 43'200'000.6 / msPerDay << "20231231" << 12 << 0 << 0 << 1 << 1;
    // The carry inside a day: 39,599,999.6 ms rounds to 39,600,000, exactly 11 hours, so minute,
    // second and millisecond all turn to 0 together.
    QTest::newRow("10:59:59.9996 reads as 11:00")
        << dec31 + 39'599'999.6 / msPerDay << "20231231" << 11 << 0 << 0 << 0 << 1;
    // A value just below zero rounds to 0 and so belongs to the epoch itself. Taking the day by
    // rounding down before the milliseconds are rounded would give 1899-12-29.
    QTest::newRow("epoch minus 0.4 ms") << -0.4 / msPerDay << "18991230" << 0 << 0 << 0 << 0 << 7;
}

void DateTimeTest::millisecondRounding()
{
    QFETCH(double, value);
    QFETCH(QString, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    QFETCH(int, weekday);
    const model::DecodedDateTime t = decodeDateTime(value);
    QCOMPARE(QString::fromStdString(model::formatDate8(t)), date);
    QCOMPARE(t.hour, hour);
    QCOMPARE(t.minute, minute);
    QCOMPARE(t.second, second);
    QCOMPARE(t.millisecond, millisecond);
    QCOMPARE(t.weekday, weekday);
}

void DateTimeTest::texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    QTest::newRow("2024-01-07 09:05") << encodeDateTime(2024, 1, 7, 9, 5, 0, 0) << "20240107"
                                      << "0905";
    QTest::newRow("midnight") << encodeDateTime(2024, 1, 1, 0, 0, 0, 0) << "20240101"
                              << "0000";
    QTest::newRow("last minute of the year") << encodeDateTime(2023, 12, 31, 23, 59, 59, 999) << "20231231"
                                             << "2359";
    // The time text cuts the seconds off and does not round to the nearest minute: 13:07:59.500
    // stays "1307".
    QTest::newRow("seconds do not show") << encodeDateTime(2024, 10, 20, 13, 7, 59, 500) << "20241020"
                                         << "1307";
    QTest::newRow("epoch") << 0.0 << "18991230"
                           << "0000";
    QTest::newRow("noon of the epoch") << 0.5 << "18991230"
                                       << "1200";
    QTest::newRow("2099-12-31 23:59") << encodeDateTime(2099, 12, 31, 23, 59, 0, 0) << "20991231"
                                      << "2359";
    // The face has four cells for the year: a year of five digits shows its last four, and the month and day stay
    // in their own cells.
    QTest::newRow("9999-12-31 23:59, the last four-digit year")
        << encodeDateTime(9999, 12, 31, 23, 59, 0, 0) << "99991231"
        << "2359";
    // 10000 leaves 0 in the last four digits, and the zeros must be written out so that the text
    // keeps its eight characters.
    QTest::newRow("10000-01-01 00:00") << encodeDateTime(10000, 1, 1, 0, 0, 0, 0) << "00000101"
                                       << "0000";
    QTest::newRow("12345-06-07 08:09") << encodeDateTime(12345, 6, 7, 8, 9, 0, 0) << "23450607"
                                       << "0809";
}

void DateTimeTest::texts()
{
    QFETCH(double, value);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const model::DecodedDateTime t = decodeDateTime(value);
    QCOMPARE(QString::fromStdString(model::formatDate8(t)), date);
    QCOMPARE(QString::fromStdString(model::formatTime4(t)), time);
}

void DateTimeTest::roundTrip_data()
{
    QTest::addColumn<QList<int>>("fields"); // year, month, day, hour, minute, second, millisecond
    QTest::newRow("epoch") << QList<int>{1899, 12, 30, 0, 0, 0, 0};
    QTest::newRow("1900-02-28 end") << QList<int>{1900, 2, 28, 23, 59, 59, 999};
    QTest::newRow("1900-03-01") << QList<int>{1900, 3, 1, 0, 0, 0, 1};
    QTest::newRow("2000-02-29") << QList<int>{2000, 2, 29, 6, 30, 15, 250};
    QTest::newRow("2023-12-31 end") << QList<int>{2023, 12, 31, 23, 59, 59, 999};
    QTest::newRow("2024-02-29") << QList<int>{2024, 2, 29, 12, 34, 56, 789};
    QTest::newRow("2028-02-29") << QList<int>{2028, 2, 29, 0, 0, 0, 1};
    QTest::newRow("2100-02-28") << QList<int>{2100, 2, 28, 23, 59, 59, 999};
    // The largest value here, about 2,958,466 days, has the coarsest steps between doubles:
    // roughly 0.04 ms, still well under the half millisecond that rounding can absorb.
    QTest::newRow("9999-12-31 end") << QList<int>{9999, 12, 31, 23, 59, 59, 999};
}

void DateTimeTest::roundTrip()
{
    QFETCH(QList<int>, fields);
    const double v = encodeDateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
    const model::DecodedDateTime t = decodeDateTime(v);
    const QList<int> back{t.date.year, t.date.month, t.date.day, t.hour, t.minute, t.second, t.millisecond};
    QCOMPARE(back, fields);
    // The expected count is built from the fields in whole numbers, so it does not lean on
    // encodeDateTime: 1900-03-01 00:00:00.001 is 61 * 86,400,000 + 1 = 5,270,400,001. The casts to
    // qint64 come before the multiplications because such products exceed 32 bits.
    QCOMPARE(model::roundToMilliseconds(v),
             qint64(model::daysFromCivil(fields[0], fields[1], fields[2])) * model::kMsPerDay +
                 ((qint64(fields[3]) * 60 + fields[4]) * 60 + fields[5]) * 1000 + fields[6]);
}

// Moments counted in seconds from 1970-01-01 00:00 (as the system clock gives them) against their calendar fields,
// both ways: the seconds of the fields, and the date-time value of the seconds. Before 1970 the seconds are
// negative and the day must round down, not towards zero.
void DateTimeTest::secondsSince1970_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QDateTime>("fields");
    // The QDateTime only carries the six fields; the test reads back its date() and time() and
    // never asks it for seconds of its own.
    const auto at = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    };
    QTest::newRow("1970-01-01 00:00:00") << qint64(0) << at(1970, 1, 1, 0, 0, 0);
    // Divided by 86,400, -1 must round down to day -1, with 86,399 seconds of that day gone.
    // Rounding towards zero would put it on 1970-01-01.
    QTest::newRow("1969-12-31 23:59:59") << qint64(-1) << at(1969, 12, 31, 23, 59, 59);
    // An exact multiple of a day must not lose a further day to the rounding down.
    QTest::newRow("1969-12-31 00:00:00") << qint64(-86'400) << at(1969, 12, 31, 0, 0, 0);
    // 1970-01-01 is day 25569, and -25569 * 86,400 + 1 = -2,209,161,599: one second after the
    // epoch of the day numbers.
    QTest::newRow("1899-12-30 00:00:01") << qint64(-2'209'161'599) << at(1899, 12, 30, 0, 0, 1);
    QTest::newRow("2000-02-29 12:34:56") << qint64(951'827'696) << at(2000, 2, 29, 12, 34, 56);
    QTest::newRow("2026-12-14 23:59:59") << qint64(1'797'292'799) << at(2026, 12, 14, 23, 59, 59);
    // 2,147,483,648 is 2^31, one more than a signed 32-bit count of seconds can hold.
    QTest::newRow("2038-01-19 03:14:08") << qint64(2'147'483'648) << at(2038, 1, 19, 3, 14, 8);
}

void DateTimeTest::secondsSince1970()
{
    QFETCH(qint64, seconds);
    QFETCH(QDateTime, fields);
    const QDate d = fields.date();
    const QTime t = fields.time();
    QCOMPARE(qint64(model::secondsSince1970(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second())), seconds);
    // The milliseconds are added forwards even to negative seconds: -1 with 999 is -1 ms, the last
    // millisecond of 1969.
    for (int ms : {0, 1, 999}) {
        const double value = model::dateTimeFromSecondsSince1970(seconds, ms);
        QCOMPARE(value, encodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), ms));
        // QCOMPARE lets doubles differ by about one part in 10^12, which is some 4 ms for
        // present-day values, so this comparison in whole numbers is the one that pins the
        // millisecond.
        QCOMPARE(qint64(model::millisecondsSince1970(value)), seconds * 1000 + ms); // and back
    }
}

// Supplies a main() with a QCoreApplication and no GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(DateTimeTest)
#include "DateTimeTest.moc"
