// Alarms and timers in the settings file: written as [Alarm<N>] and [Timer<N>] and read back the same, and values
// that cannot be used: a group left out or a value defaulted, each said once, and never taken for an unknown key.
#include "model/AlarmSettings.h"
#include "app/Translation.h"
#include "model/DateTime.h"
#include "model/Settings.h"
#include "model/UtcMoment.h"

#include <QDateTime>
#include <QTest>

// Checks the conversion between a Settings object and the flat map of texts, keyed Group/Key, that
// stands for the settings file; no such file is opened. The round trips send a Settings through
// valuesFromSettings and back through settingsFromValues, and expect equal lists and no problems.
// The other reading tests fill the map by hand and count both what was kept and how many problems
// were said. Qt Test runs a slot once for each row of its _data partner, whose cells must follow
// the column order. The limits test leaves the map aside and compares refusal texts, so it needs
// the English translation installed first.
class AlarmSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void writtenAndReadBack();
    void read_data();
    void read();
    void dueMomentsOfEveryYear_data();
    void dueMomentsOfEveryYear();
    void dueTextsRefused_data();
    void dueTextsRefused();
    void limits_data();
    void limits();
    void everyGroupIsRead();
    void ringChoicesRead_data();
    void ringChoicesRead();
};

namespace {

// Takes the fields as UTC whatever zone the test machine is in, so an expected moment is the same
// number everywhere.
std::int64_t utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

// Checks the written texts one by one before reading them back: a round trip alone would also pass
// if writer and reader agreed on a wrong format.
void AlarmSettingsTest::writtenAndReadBack()
{
    model::Settings settings;
    model::ScheduledAlarm standUp;
    standUp.alarm.time = QTime(9, 0);
    standUp.alarm.place = QStringLiteral("America/New_York");
    // Bit 0 is Monday, so 0x1f sets bits 0 to 4, Monday to Friday, which must be written as
    // mon-fri below.
    standUp.alarm.days = 0x1f;
    standUp.alarm.label = QStringLiteral("朝会");
    standUp.alarm.message = false;
    // 09:00 in New York in July is four hours behind UTC, hence 13:00. The reader takes the due
    // moment as stored, so the second alarm's can be any moment at all.
    standUp.dueMs = utc(2024, 7, 10, 13, 0);
    model::ScheduledAlarm off;
    off.alarm.on = false;
    off.alarm.sound = false;
    // The order is sound, snooze minutes, give-up minutes. The path holds an equals sign, which
    // must stay part of the value, and the two numbers sit at opposite ends of their ranges: the
    // longest snooze and the shortest ring.
    off.alarm.choices = {QStringLiteral("/home/me/sounds/gong=1.flac"), 60, 1};
    off.dueMs = utc(2024, 1, 1, 6, 0);
    settings.alarms = {standUp, off};
    // The extra 123 ms show that a due moment keeps its milliseconds. The first timer leaves its
    // ring choices at their defaults and the second sets all three, so both cases pass through the
    // map.
    settings.timers = {{utc(2024, 7, 10, 9, 2) + 123, 2 * 60 * 1000, QStringLiteral("お茶"), {}},
                       {utc(2024, 7, 10, 10, 0), 3600 * 1000, QString(), {QStringLiteral("bell"), 1, 30}}};
    const model::SettingsValues values = model::valuesFromSettings(settings);
    QCOMPARE(values.value(QStringLiteral("Alarm0/Time")), QStringLiteral("09:00"));
    QCOMPARE(values.value(QStringLiteral("Alarm0/Repeat")), QStringLiteral("mon-fri"));
    QCOMPARE(values.value(QStringLiteral("Alarm0/Due")), QStringLiteral("2024-07-10T13:00:00.000+00:00"));
    // The second alarm never set a place: the default is written out as the word local rather than
    // left out.
    QCOMPARE(values.value(QStringLiteral("Alarm1/Place")), QStringLiteral("local"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/On")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Timer0/Duration")), QStringLiteral("0:02:00"));
    // An empty label gets no key at all, and the comparison of the timers at the end shows that a
    // missing label reads back as an empty one.
    QVERIFY(!values.contains(QStringLiteral("Timer1/Label")));
    QCOMPARE(values.value(QStringLiteral("Alarm0/Tone")), QStringLiteral("alarm-clock-elapsed"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/Tone")), QStringLiteral("/home/me/sounds/gong=1.flac"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/SnoozeMinutes")), QStringLiteral("60"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/GiveUpMinutes")), QStringLiteral("1"));
    QCOMPARE(values.value(QStringLiteral("Timer1/Tone")), QStringLiteral("bell"));
    QCOMPARE(values.value(QStringLiteral("Timer1/GiveUpMinutes")), QStringLiteral("30"));
    const model::CheckedSettings read = model::settingsFromValues(values);
    // No problems also means that each key the writer puts out is one the reader knows; a key
    // added to the writer alone would be reported here.
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.settings.alarms, settings.alarms);
    QCOMPARE(read.settings.timers, settings.timers);
}

// The expected text describes just the first alarm, which is enough to show order and defaults. It
// is left empty where no alarm is to survive.
void AlarmSettingsTest::read_data()
{
    QTest::addColumn<QStringList>("lines"); // key=value
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("timers");
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("listed"); // the first alarm: time place days on/off label

    // Ends in Z, while the writer ends its moments in +00:00: the reader has to take both
    // spellings of UTC.
    const QString due = QStringLiteral("Due=2024-07-10T13:00:00.000Z");
    QTest::newRow("the least an alarm needs")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due} << 1 << 0 << 0 << "07:00 local once on ";
    // Group 7 is inserted before group 2, yet the 06:00 alarm of group 2 must come first. The
    // missing numbers in between are no problem to report.
    QTest::newRow("groups read in number order, gaps or not")
        << QStringList{"Alarm7/Time=08:00", "Alarm7/" + due, "Alarm2/Time=06:00", "Alarm2/" + due} << 2 << 0 << 0
        << "06:00 local once on ";
    // One problem, not two: the group's good Due key must not be reported as unknown just because
    // its alarm was left out.
    QTest::newRow("a time that is none: left out")
        << QStringList{"Alarm0/Time=25:00", "Alarm0/" + due} << 0 << 0 << 1 << "";
    QTest::newRow("an unknown place: left out")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/Place=Mars/Base", "Alarm0/" + due} << 0 << 0 << 1 << "";
    QTest::newRow("a due moment without its zone: left out")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/Due=2024-07-10T13:00:00"} << 0 << 0 << 1 << "";
    // Days that cannot be read cost the alarm its repeat but not its place in the list: it is kept
    // as a single ring, with one problem said.
    QTest::newRow("bad days: once") << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/Repeat=someday"} << 1
                                    << 0 << 1 << "07:00 local once on ";
    // On falls back to on, and the label after it is still read, so one bad value does not stop
    // the rest of its group.
    QTest::newRow("a bad flag: its default")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/On=maybe", "Alarm0/Label=x"} << 1 << 0 << 1
        << "07:00 local once on x";
    // The length is given in units here although the writer uses h:mm:ss; the reader takes either
    // form.
    QTest::newRow("a timer") << QStringList{"Timer0/" + due, "Timer0/Duration=25m"} << 0 << 1 << 0 << "";
    QTest::newRow("a timer without its length: left out") << QStringList{"Timer0/" + due} << 0 << 0 << 1 << "";
    // The key the reader knows is SnoozeMinutes. A near miss like Snooze is reported while the
    // alarm itself stays.
    QTest::newRow("an unknown key of an alarm's group")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/Snooze=5"} << 1 << 0 << 1
        << "07:00 local once on ";
    // The group name must match in case and its number must have no leading zero. These three keys
    // in two groups give a single problem between them.
    QTest::newRow("a group written otherwise is not an alarm")
        << QStringList{"alarm0/Time=07:00", "alarm0/" + due, "Alarm01/Time=07:00"} << 0 << 0 << 1 << "";
}

void AlarmSettingsTest::read()
{
    QFETCH(QStringList, lines);
    QFETCH(int, alarms);
    QFETCH(int, timers);
    QFETCH(int, problems);
    QFETCH(QString, listed);
    model::SettingsValues values;
    // Splits at the first equals sign only: everything after it is the value, further equals signs
    // included.
    for (const QString& line : lines)
        values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    const model::CheckedSettings read = model::settingsFromValues(values);
    QCOMPARE(int(read.settings.alarms.size()), alarms);
    QCOMPARE(int(read.settings.timers.size()), timers);
    // On a mismatch the problem texts themselves are printed, which a bare count would not show.
    QVERIFY2(read.problems.size() == problems, qPrintable(read.problems.join(QLatin1Char('|'))));
    // A failed QCOMPARE returns from the test, so front() is reached only when the list holds the
    // expected one or more alarms.
    if (alarms > 0) {
        const model::Alarm& a = read.settings.alarms.front().alarm;
        // An empty label leaves the space before it standing, which is why the expected texts
        // without a label end in a space.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(a.time.toString(QStringLiteral("hh:mm")), a.place, model::repeatDaysText(a.days),
                          a.on ? QStringLiteral("on") : QStringLiteral("off"), a.label),
                 listed);
    }
}

// Years up to 9999 have four digits and no sign; from 10000 on a plus sign and five digits are
// expected. The rows stand on both sides of that border and at the ends of the supported years.
void AlarmSettingsTest::dueMomentsOfEveryYear_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
    };
    QTest::newRow("1970") << at(1970, 1, 1, 0, 0, 0, 0) << "1970-01-01T00:00:00.000+00:00";
    // Lies before 1970, so its count of milliseconds is negative: the one row that takes the
    // second branch of the seconds calculation in the test.
    QTest::newRow("the year 1") << at(1, 1, 1, 0, 0, 0, 0) << "0001-01-01T00:00:00.000+00:00";
    QTest::newRow("the last moment of 9999") << at(9999, 12, 31, 23, 59, 59, 999) << "9999-12-31T23:59:59.999+00:00";
    QTest::newRow("10000") << at(10000, 1, 1, 0, 0, 0, 0) << "+10000-01-01T00:00:00.000+00:00";
    // 10400 divides by 400 and so has a 29 February. The single digits also check the padding:
    // 7:05:03 and 21 ms must come out as 07:05:03.021.
    QTest::newRow("a leap day of 10400") << at(10400, 2, 29, 7, 5, 3, 21) << "+10400-02-29T07:05:03.021+00:00";
    QTest::newRow("99999") << at(99999, 6, 30, 23, 59, 59, 999) << "+99999-06-30T23:59:59.999+00:00";
}

// An alarm and a timer due at any moment of those years are written with it and read back with it; so is the
// countdown, as far as its value reaches.
void AlarmSettingsTest::dueMomentsOfEveryYear()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    const std::int64_t ms = moment.toMSecsSinceEpoch();
    // Both directions are checked on their own first, so a failure in the text format shows up
    // before the whole settings map is involved.
    QCOMPARE(model::utcMomentText(ms), text);
    QCOMPARE(model::utcMomentOf(text), std::optional<std::int64_t>(ms));

    model::Settings settings;
    model::ScheduledAlarm alarm;
    alarm.dueMs = ms;
    settings.alarms = {alarm};
    settings.timers = {{ms, 60000, QString()}};
    // Rounds down, not toward zero, so that the milliseconds left over are never negative. For
    // -1500 ms it gives -((1500 + 999) / 1000) = -2 seconds and a rest of 500 ms; plain division
    // would give -1 and -500.
    const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    settings.countdown =
        model::RunningCountdown{model::dateTimeFromSecondsSince1970(seconds, int(ms - seconds * 1000)), true, false};
    const model::SettingsValues values = model::valuesFromSettings(settings);
    QCOMPARE(values.value(QStringLiteral("Alarm0/Due")), text);
    QCOMPARE(values.value(QStringLiteral("Timer0/Due")), text);
    const model::CheckedSettings read = model::settingsFromValues(values);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.settings.alarms, settings.alarms);
    QCOMPARE(read.settings.timers, settings.timers);
    // The countdown must be there again for every row, even for the year 99999, where its text is
    // not compared.
    QVERIFY(read.settings.countdown);
    // The countdown's date-time value reaches to about the year 29000 (model/DateTime.h).
    if (moment.date().year() < 29000)
        QCOMPARE(values.value(QStringLiteral("Countdown/Due")), text);

    // The next ring of a daily alarm in Berlin set then, on the zone's rules for then, is written and read too.
    model::ScheduledAlarm berlin;
    berlin.alarm.time = QTime(7, 0);
    berlin.alarm.place = QStringLiteral("Europe/Berlin");
    berlin.alarm.days = 0x7f;
    // The place is named, so the machine's zone passed here has no part in the result.
    berlin.dueMs = model::nextRing(berlin.alarm, ms, QTimeZone::utc());
    // Strictly later, and at most 24 hours on. From 07:05:03 UTC on 29 February 10400 the next
    // 07:00 in Berlin is 06:00 UTC on 1 March, 22 hours and 55 minutes later. The bound would be
    // too tight on the night summer time ends, when a day lasts 25 hours; no row falls there.
    QVERIFY(berlin.dueMs > ms && berlin.dueMs <= ms + 86400000);
    settings.alarms = {berlin};
    const model::CheckedSettings again = model::settingsFromValues(model::valuesFromSettings(settings));
    QCOMPARE(again.problems, QStringList());
    QCOMPARE(again.settings.alarms, settings.alarms);
}

void AlarmSettingsTest::dueTextsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no offset") << "2024-07-10T13:00:00.000";
    QTest::newRow("five digits without a sign") << "10000-01-01T00:00:00.000Z";
    QTest::newRow("six digits") << "+100000-01-01T00:00:00.000Z";
    // The year as written is still in range, but five hours are added to reach UTC, giving 04:00
    // on 1 January 100000. The range has to be checked after the offset is applied.
    QTest::newRow("past 99999 once in UTC") << "+99999-12-31T23:00:00.000-05:00";
    QTest::newRow("a month 13") << "+10000-13-01T00:00:00.000Z";
    // 10100 divides by 100 but not by 400, so it is no leap year, unlike 10400 among the accepted
    // rows.
    QTest::newRow("no 29 February in 10100") << "+10100-02-29T00:00:00.000Z";
    QTest::newRow("an hour 24") << "+10000-01-01T24:00:00.000Z";
    QTest::newRow("an offset of a day") << "+10000-01-01T00:00:00.000+24:00";
    QTest::newRow("empty, as an earlier version wrote year 10000") << "";
}

// Each text is tried twice, on its own and inside an alarm whose time is good. The due moment is
// then the only thing wrong, and it must cost the whole group and be said once.
void AlarmSettingsTest::dueTextsRefused()
{
    QFETCH(QString, text);
    QCOMPARE(model::utcMomentOf(text), std::nullopt);
    model::SettingsValues values{{QStringLiteral("Alarm0/Time"), QStringLiteral("07:00")},
                                 {QStringLiteral("Alarm0/Due"), text}};
    const model::CheckedSettings read = model::settingsFromValues(values);
    QVERIFY(read.settings.alarms.empty());
    QCOMPARE(read.problems.size(), 1);
}

// The count is what exists before the new one is added, so 499 is the last value that still leaves
// room and 500 the first that does not.
void AlarmSettingsTest::limits_data()
{
    QTest::addColumn<int>("count"); // alarms or timers there are
    QTest::addColumn<int>("labelLength");
    QTest::addColumn<QString>("alarmRefusal");
    QTest::addColumn<QString>("timerRefusal");
    const QString labelTooLong = QStringLiteral("a label is at most 100 characters long (this one has 101)");
    QTest::newRow("none yet") << 0 << 0 << QString() << QString();
    QTest::newRow("the last one kept, its label at the longest") << 499 << 100 << QString() << QString();
    QTest::newRow("one past the most")
        << 500 << 0 << QStringLiteral("there can be at most 500 alarms: delete one before adding another")
        << QStringLiteral("there can be at most 500 timers: cancel one before starting another");
    QTest::newRow("a label one character too long") << 0 << 101 << labelTooLong << labelTooLong;
    // Both limits are broken here, but the text speaks only of the count: that refusal comes
    // before the one for the label.
    QTest::newRow("far past the most, a label far too long")
        << 100000 << 100000 << QStringLiteral("there can be at most 500 alarms: delete one before adding another")
        << QStringLiteral("there can be at most 500 timers: cancel one before starting another");
}

// One alarm or timer more is taken up to the most the clock keeps, with a label up to its longest; past them, the
// one line says why, in the language the program speaks.
void AlarmSettingsTest::limits()
{
    QFETCH(int, count);
    QFETCH(int, labelLength);
    QFETCH(QString, alarmRefusal);
    QFETCH(QString, timerRefusal);
    // The refusals are translated when they are made, so the English texts must be loaded and
    // installed before the calls below, and this object kept alive until they are done.
    app::Translations english(QStringLiteral("en"));
    QVERIFY(english.loaded());
    english.install();
    const QString label(labelLength, QLatin1Char('x'));
    QCOMPARE(model::alarmRefusal(std::size_t(count), label), alarmRefusal);
    QCOMPARE(model::timerRefusal(std::size_t(count), label), timerRefusal);
    // The label's own check knows nothing of the count: a row with 500 alarms and an empty label
    // is refused above but must pass here.
    QCOMPARE(model::labelRefusal(label).isEmpty(), labelLength <= model::kMaxLabelLength);
}

// However many groups a file holds, every one is read: none is dropped for a cap on reading.
void AlarmSettingsTest::everyGroupIsRead()
{
    model::SettingsValues values;
    // Three times the most one may add, 1500 with the limit of 500. The limit holds for adding,
    // not for reading, so nothing already in a file is lost.
    const int many = 3 * model::kMaxAlarms;
    for (int i = 0; i < many; ++i) {
        values.insert(QStringLiteral("Alarm%1/Time").arg(i), QStringLiteral("07:00"));
        values.insert(QStringLiteral("Alarm%1/Due").arg(i), QStringLiteral("2024-07-10T13:00:00.000Z"));
        values.insert(QStringLiteral("Timer%1/Due").arg(i), QStringLiteral("2024-07-10T13:00:00.000Z"));
        values.insert(QStringLiteral("Timer%1/Duration").arg(i), QStringLiteral("0:25:00"));
        // The label carries the group's number, which lets the end of the test tell which timer
        // came last.
        values.insert(QStringLiteral("Timer%1/Label").arg(i), QString::number(i));
    }
    const model::CheckedSettings read = model::settingsFromValues(values);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(int(read.settings.alarms.size()), many);
    QCOMPARE(int(read.settings.timers.size()), many);
    // Proves order by number, not by text: sorted as text, Timer999 would come after Timer1499 and
    // the last label would be 999.
    QCOMPARE(read.settings.timers.back().label, QString::number(many - 1));
}

void AlarmSettingsTest::ringChoicesRead_data()
{
    QTest::addColumn<QString>("group");     // Alarm0 or Timer0, with what it needs
    QTest::addColumn<QStringList>("lines"); // key=value in that group
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("snooze");
    QTest::addColumn<int>("giveUp");
    QTest::addColumn<int>("problems");
    // Alarms and timers share the same ring keys, so each row is added once for either group: ten
    // cases, twenty rows.
    for (const QString& group : {QStringLiteral("Alarm0"), QStringLiteral("Timer0")}) {
        // Adds the named row with its group cell already filled; what is streamed after it starts
        // at the second column.
        const auto row = [&group](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(group), name) << group;
        };
        row("a file written before the choices: the defaults") << QStringList() << "alarm-clock-elapsed" << 5 << 5 << 0;
        row("each choice") << QStringList{"Tone=complete", "SnoozeMinutes=10", "GiveUpMinutes=2"} << "complete" << 10
                           << 2 << 0;
        row("a file of one's own") << QStringList{"Tone=/srv/tones/a b.ogg"} << "/srv/tones/a b.ogg" << 5 << 5 << 0;
        row("the ends of the ranges") << QStringList{"SnoozeMinutes=1", "GiveUpMinutes=30"} << "alarm-clock-elapsed"
                                      << 1 << 30 << 0;
        // 0 becomes 1 and 999 becomes 30. Each value is reported separately, hence two problems.
        row("past the ends: clamped") << QStringList{"SnoozeMinutes=0", "GiveUpMinutes=999"} << "alarm-clock-elapsed"
                                      << 1 << 30 << 2;
        row("far past: clamped") << QStringList{"SnoozeMinutes=999999999"} << "alarm-clock-elapsed" << 60 << 5 << 1;
        // A minus sign makes the text no number at all: -3 becomes the default of 5 and is not
        // clamped to 1 as 0 is.
        row("not numbers: the defaults") << QStringList{"SnoozeMinutes=ten", "GiveUpMinutes=-3"}
                                         << "alarm-clock-elapsed" << 5 << 5 << 2;
        row("an event not offered: the default")
            << QStringList{"Tone=dialog-warning"} << "alarm-clock-elapsed" << 5 << 5 << 1;
        // Paths in the settings must be absolute, which is stricter than soundChoice, where a
        // relative path is accepted.
        row("a file by a relative path: the default")
            << QStringList{"Tone=tones/a.wav"} << "alarm-clock-elapsed" << 5 << 5 << 1;
        row("a file of another kind: the default")
            << QStringList{"Tone=/srv/a.mp3"} << "alarm-clock-elapsed" << 5 << 5 << 1;
    }
}

// What an alarm or timer rings with is read back as written; a file of an earlier version, without the keys, rings
// as it did; a number of minutes out of its range is clamped and anything else unusable is its default, each said.
void AlarmSettingsTest::ringChoicesRead()
{
    QFETCH(QString, group);
    QFETCH(QStringList, lines);
    QFETCH(QString, sound);
    QFETCH(int, snooze);
    QFETCH(int, giveUp);
    QFETCH(int, problems);
    model::SettingsValues values{{group + QStringLiteral("/Due"), QStringLiteral("2024-07-10T13:00:00.000Z")}};
    // Adds the second key a group cannot do without, Time for an alarm and Duration for a timer.
    // Without it the group would be left out and there would be no choices to look at.
    values.insert(
        group + (group.startsWith(QLatin1String("Alarm")) ? QStringLiteral("/Time") : QStringLiteral("/Duration")),
        group.startsWith(QLatin1String("Alarm")) ? QStringLiteral("07:00") : QStringLiteral("25m"));
    for (const QString& line : lines)
        values.insert(group + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0),
                      line.section(QLatin1Char('='), 1));
    const model::CheckedSettings read = model::settingsFromValues(values);
    QVERIFY2(read.problems.size() == problems, qPrintable(read.problems.join(QLatin1Char('|'))));
    const bool alarm = group.startsWith(QLatin1String("Alarm"));
    QCOMPARE(read.settings.alarms.size(), std::size_t(alarm ? 1 : 0));
    QCOMPARE(read.settings.timers.size(), std::size_t(alarm ? 0 : 1));
    // The size checks above return on failure, so the list picked here has its one entry. The
    // reference points into read, which must outlive it.
    const model::RingChoices& choices = alarm ? read.settings.alarms.front().alarm.choices
                                              : read.settings.timers.front().choices;
    QCOMPARE(choices.sound, sound);
    QCOMPARE(choices.snoozeMinutes, snooze);
    QCOMPARE(choices.giveUpMinutes, giveUp);
}

// Makes a main() with a QCoreApplication, so the test runs without a display. The moc file must be
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(AlarmSettingsTest)
#include "AlarmSettingsTest.moc"
