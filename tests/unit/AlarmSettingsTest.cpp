// Alarms and timers in the settings file: written as [Alarm<N>] and [Timer<N>] and read back the same, and values
// that cannot be used: a group left out or a value defaulted, each said once, and never taken for an unknown key.
#include "model/Settings.h"

#include <QDateTime>
#include <QTest>

class AlarmSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void writtenAndReadBack();
    void read_data();
    void read();
};

namespace {

std::int64_t utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

void AlarmSettingsTest::writtenAndReadBack()
{
    model::Settings settings;
    model::ScheduledAlarm standUp;
    standUp.alarm.time = QTime(9, 0);
    standUp.alarm.place = QStringLiteral("America/New_York");
    standUp.alarm.days = 0x1f;
    standUp.alarm.label = QStringLiteral("朝会");
    standUp.alarm.message = false;
    standUp.dueMs = utc(2024, 7, 10, 13, 0);
    model::ScheduledAlarm off;
    off.alarm.on = false;
    off.alarm.sound = false;
    off.dueMs = utc(2024, 1, 1, 6, 0);
    settings.alarms = {standUp, off};
    settings.timers = {{utc(2024, 7, 10, 9, 2) + 123, 2 * 60 * 1000, QStringLiteral("お茶")},
                       {utc(2024, 7, 10, 10, 0), 3600 * 1000, QString()}};
    const model::SettingsValues values = model::valuesFromSettings(settings);
    QCOMPARE(values.value(QStringLiteral("Alarm0/Time")), QStringLiteral("09:00"));
    QCOMPARE(values.value(QStringLiteral("Alarm0/Repeat")), QStringLiteral("mon-fri"));
    QCOMPARE(values.value(QStringLiteral("Alarm0/Due")), QStringLiteral("2024-07-10T13:00:00.000+00:00"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/Place")), QStringLiteral("local"));
    QCOMPARE(values.value(QStringLiteral("Alarm1/On")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Timer0/Duration")), QStringLiteral("0:02:00"));
    QVERIFY(!values.contains(QStringLiteral("Timer1/Label")));
    const model::CheckedSettings read = model::settingsFromValues(values);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.settings.alarms, settings.alarms);
    QCOMPARE(read.settings.timers, settings.timers);
}

void AlarmSettingsTest::read_data()
{
    QTest::addColumn<QStringList>("lines"); // key=value
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("timers");
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("listed"); // the first alarm: time place days on/off label

    const QString due = QStringLiteral("Due=2024-07-10T13:00:00.000Z");
    QTest::newRow("the least an alarm needs")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due} << 1 << 0 << 0 << "07:00 local once on ";
    QTest::newRow("groups read in number order, gaps or not")
        << QStringList{"Alarm7/Time=08:00", "Alarm7/" + due, "Alarm2/Time=06:00", "Alarm2/" + due} << 2 << 0 << 0
        << "06:00 local once on ";
    QTest::newRow("a time that is none: left out")
        << QStringList{"Alarm0/Time=25:00", "Alarm0/" + due} << 0 << 0 << 1 << "";
    QTest::newRow("an unknown place: left out")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/Place=Mars/Base", "Alarm0/" + due} << 0 << 0 << 1 << "";
    QTest::newRow("a due moment without its zone: left out")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/Due=2024-07-10T13:00:00"} << 0 << 0 << 1 << "";
    QTest::newRow("bad days: once") << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/Repeat=someday"} << 1
                                    << 0 << 1 << "07:00 local once on ";
    QTest::newRow("a bad flag: its default")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/On=maybe", "Alarm0/Label=x"} << 1 << 0 << 1
        << "07:00 local once on x";
    QTest::newRow("a timer") << QStringList{"Timer0/" + due, "Timer0/Duration=25m"} << 0 << 1 << 0 << "";
    QTest::newRow("a timer without its length: left out") << QStringList{"Timer0/" + due} << 0 << 0 << 1 << "";
    QTest::newRow("an unknown key of an alarm's group")
        << QStringList{"Alarm0/Time=07:00", "Alarm0/" + due, "Alarm0/Snooze=5"} << 1 << 0 << 1
        << "07:00 local once on ";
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
    for (const QString& line : lines)
        values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    const model::CheckedSettings read = model::settingsFromValues(values);
    QCOMPARE(int(read.settings.alarms.size()), alarms);
    QCOMPARE(int(read.settings.timers.size()), timers);
    QVERIFY2(read.problems.size() == problems, qPrintable(read.problems.join(QLatin1Char('|'))));
    if (alarms > 0) {
        const model::Alarm& a = read.settings.alarms.front().alarm;
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(a.time.toString(QStringLiteral("hh:mm")), a.place, model::repeatDaysText(a.days),
                          a.on ? QStringLiteral("on") : QStringLiteral("off"), a.label),
                 listed);
    }
}

QTEST_GUILESS_MAIN(AlarmSettingsTest)
#include "AlarmSettingsTest.moc"
