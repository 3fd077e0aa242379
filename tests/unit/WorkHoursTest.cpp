// A place's working hours and days as the settings file writes them, and what its wall clock means: at work, awake,
// asleep or on a day off, with hours that run past midnight.
#include "model/WorkHours.h"

#include <QTest>

// Runs texts for hours and days through the parsers and back through the writers, then uses the
// same parsers to build a schedule and asks what a given local date and time mean in it. Each test
// reads its rows from the _data slot of the same name. The parsers answer with an optional, so a
// refused text is an expected result here. The state rows give wall-clock dates and times
// directly, so no time zone is involved.
class WorkHoursTest : public QObject {
    Q_OBJECT

private slots:
    void hours_data();
    void hours();
    void days_data();
    void days();
    void states_data();
    void states();
};

// Lets the enum be stored in a QVariant, which the test table's columns and QFETCH rely on. It has
// to stand outside any function and before the first use.
Q_DECLARE_METATYPE(model::LocalState)

void WorkHoursTest::hours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // as written back; empty: refused
    QTest::newRow("day") << "09:00-18:00"
                         << "09:00-18:00";
    QTest::newRow("one-digit hour, spaces") << "8:30 - 17:00"
                                            << "08:30-17:00";
    // An end earlier than the start is accepted and means the next morning, while equal times are
    // refused in the row below.
    QTest::newRow("night shift") << "22:00-06:00"
                                 << "22:00-06:00";
    QTest::newRow("start is end") << "09:00-09:00"
                                  << "";
    // Hours stop at 23, so midnight cannot be written as 24:00.
    QTest::newRow("hour 24") << "09:00-24:00"
                             << "";
    QTest::newRow("minutes 60") << "09:60-18:00"
                                << "";
    QTest::newRow("no dash") << "09:00"
                             << "";
    QTest::newRow("words") << "nine-five"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void WorkHoursTest::hours()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const std::optional<model::HoursOfDay> hours = model::parseWorkHours(text);
    // Acceptance is compared first, so a refused text that should be read fails here and does not
    // slip past the condition below.
    QCOMPARE(hours.has_value(), !read.isEmpty());
    if (hours)
        QCOMPARE(model::workHoursText(hours->start, hours->end), read);
}

void WorkHoursTest::days_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days"); // bit d - 1 for Qt::DayOfWeek d; -1: refused
    QTest::addColumn<QString>("written");
    QTest::newRow("mon-fri") << "mon-fri" << 0x1f << "mon-fri";
    // Sunday is day 7, so bit 6 or 0x40, and Monday to Thursday are 0x0f, together 0x4f. The range
    // wraps past the end of the week.
    QTest::newRow("sun-thu through Sunday") << "sun-thu" << (0x40 | 0x0f) << "sun-thu";
    // Saturday and Sunday give 0x60, Monday to Wednesday 0x07, together 0x67. Letter case is
    // ignored on reading and written back as lower case.
    QTest::newRow("sat-wed") << "SAT-Wed" << (0x60 | 0x07) << "sat-wed";
    QTest::newRow("friday alone off") << "sat-thu" << (0x7f & ~0x10) << "sat-thu";
    // Two neighbouring days are written as a list, while three in a row, as in the next entry,
    // become a range.
    QTest::newRow("two days listed") << "fri,sat" << 0x30 << "fri,sat";
    QTest::newRow("list and range") << "mon,wed-fri" << 0x1d << "mon,wed-fri";
    QTest::newRow("every day") << "mon-sun" << 0x7f << "mon-sun";
    QTest::newRow("one day") << "tue" << 0x02 << "tue";
    QTest::newRow("unknown day") << "mon-fry" << -1 << "";
    QTest::newRow("empty part") << "mon,,fri" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
}

void WorkHoursTest::days()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(QString, written);
    const std::optional<model::WorkDays> read = model::parseWorkDays(text);
    QCOMPARE(read.has_value(), days >= 0);
    if (!read)
        return;
    QCOMPARE(int(*read), days);
    QCOMPARE(model::workDaysText(*read), written);
    // Reading the written form must give the same set again, or saving and loading would change
    // the user's days.
    QCOMPARE(model::parseWorkDays(written), read);
}

void WorkHoursTest::states_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<model::LocalState>("state");
    // The day on which the shift began, which for a night shift can be the day before the date
    // asked about.
    QTest::addColumn<QDate>("shiftDay"); // invalid: not at work
    const QDate monday(2024, 1, 8);
    const QDate saturday(2024, 1, 13);
    using S = model::LocalState;
    QTest::newRow("start of work") << "09:00-18:00"
                                   << "mon-fri" << monday << QTime(9, 0) << S::Working << monday;
    QTest::newRow("last minute") << "09:00-18:00"
                                 << "mon-fri" << monday << QTime(17, 59) << S::Working << monday;
    // The end is exclusive: 17:59 is still work, 18:00 is not.
    QTest::newRow("end of work") << "09:00-18:00"
                                 << "mon-fri" << monday << QTime(18, 0) << S::Awake << QDate();
    QTest::newRow("morning") << "09:00-18:00"
                             << "mon-fri" << monday << QTime(7, 0) << S::Awake << QDate();
    QTest::newRow("before waking") << "09:00-18:00"
                                   << "mon-fri" << monday << QTime(6, 59) << S::Asleep << QDate();
    QTest::newRow("bedtime") << "09:00-18:00"
                             << "mon-fri" << monday << QTime(23, 0) << S::Asleep << QDate();
    QTest::newRow("saturday") << "09:00-18:00"
                              << "mon-fri" << saturday << QTime(11, 0) << S::DayOff << QDate();
    // Sleep outranks the day off: at 01:00 on a free Saturday the state is Asleep, and DayOff
    // appears only in waking hours.
    QTest::newRow("saturday night") << "09:00-18:00"
                                    << "mon-fri" << saturday << QTime(1, 0) << S::Asleep << QDate();
    QTest::newRow("friday off") << "09:00-18:00"
                                << "sat-thu" << QDate(2024, 1, 12) << QTime(11, 0) << S::DayOff << QDate();
    QTest::newRow("saturday worked") << "09:00-18:00"
                                     << "sat-thu" << saturday << QTime(11, 0) << S::Working << saturday;
    QTest::newRow("night shift evening") << "22:00-06:00"
                                         << "mon-fri" << monday << QTime(23, 30) << S::Working << monday;
    QTest::newRow("night shift morning after")
        << "22:00-06:00"
        << "mon-fri" << monday.addDays(1) << QTime(5, 59) << S::Working << monday;
    QTest::newRow("night shift ends") << "22:00-06:00"
                                      << "mon-fri" << monday.addDays(1) << QTime(6, 0) << S::Asleep << QDate();
    // Whether 03:00 is work depends on the day the shift began. Friday is a work day, so its shift
    // counts although Saturday is free.
    QTest::newRow("friday's shift runs into saturday")
        << "22:00-06:00"
        << "mon-fri" << saturday << QTime(3, 0) << S::Working << QDate(2024, 1, 12);
    QTest::newRow("no shift sunday night") << "22:00-06:00"
                                           << "mon-fri" << QDate(2024, 1, 7) << QTime(23, 0) << S::Asleep << QDate();
    // The reverse case: Monday is a work day, but 03:00 belongs to the shift that would have begun
    // on Sunday, and there is none.
    QTest::newRow("monday morning, no sunday shift") << "22:00-06:00"
                                                     << "mon-fri" << monday << QTime(3, 0) << S::Asleep << QDate();
}

void WorkHoursTest::states()
{
    QFETCH(QString, hours);
    QFETCH(QString, days);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(model::LocalState, state);
    QFETCH(QDate, shiftDay);
    // The optionals are read without a check, so rows of this table must hold texts that the
    // parsers accept.
    const model::HoursOfDay span = *model::parseWorkHours(hours);
    const model::WorkHours work{span.start, span.end, *model::parseWorkDays(days)};
    QCOMPARE(model::localStateAt(work, date, time), state);
    // No shift becomes an invalid date, which equals the invalid date in the row.
    QCOMPARE(model::shiftDayAt(work, date, time).value_or(QDate()), shiftDay);
}

QTEST_GUILESS_MAIN(WorkHoursTest)
#include "WorkHoursTest.moc"
