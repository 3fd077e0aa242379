/*
 * Turns alarms and running timers into flat "group/key" entries of the settings map and back, and
 * decides whether another may be added. Reading gathers one kind's groups in number order, drops a
 * group whose essential values cannot be used, and puts defaults in place of other bad values,
 * adding a translated line to the caller's problem list for each. Writing numbers groups afresh by
 * position, so a group's number is no lasting identity. A key added to reading and writing also
 * belongs in the key lists, which decide what counts as a known key.
 */
#include "model/AlarmSettings.h"

#include "model/Duration.h"
#include "model/Settings.h"
#include "model/UtcMoment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace model {

namespace {

// Lends the free functions below a tr() whose translation context is model::AlarmSettings.
// Translations are looked up by that context, so changing the text loses them.
struct Problem {
    Q_DECLARE_TR_FUNCTIONS(model::AlarmSettings)
};

// The keys of what an alarm or a timer rings with and for how long, in both kinds of group.
const QStringList kChoiceKeys{QStringLiteral("Tone"), QStringLiteral("SnoozeMinutes"), QStringLiteral("GiveUpMinutes")};
// Built from kChoiceKeys when the program starts, so it must stay below it: constants of one
// source file are initialized in the order they are defined.
const QStringList kAlarmKeys = QStringList{QStringLiteral("Time"),  QStringLiteral("Place"), QStringLiteral("Repeat"),
                                           QStringLiteral("Label"), QStringLiteral("Sound"), QStringLiteral("Message"),
                                           QStringLiteral("On"),    QStringLiteral("Due")} +
                               kChoiceKeys;
const QStringList kTimerKeys =
    QStringList{QStringLiteral("Due"), QStringLiteral("Duration"), QStringLiteral("Label"), QStringLiteral("Left")} +
    kChoiceKeys;

// The number of a group "Alarm<N>" or "Timer<N>" as the clock writes it, or -1.
int groupNumber(const QString& group, const QString& kind)
{
    // Nine digits at most keep the number within an int. Refusing leading zeros keeps "Alarm01"
    // from being a second spelling of "Alarm1".
    static const QRegularExpression pattern(QStringLiteral("^(Alarm|Timer)(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() && match.captured(1) == kind ? match.captured(2).toInt() : -1;
}

// The groups of one kind by number, each once however many keys it has. The int key gives number
// order: Alarm2 comes before Alarm10, which the text order of the values would put first. Gaps in
// the numbering do no harm.
std::map<int, QString> groups(const QMap<QString, QString>& values, const QString& kind)
{
    std::map<int, QString> found;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        const QString group = it->section(QLatin1Char('/'), 0, 0);
        // A key without a slash belongs to no group, yet section() returns it whole, so a bare
        // "Alarm3" would otherwise pass for a group.
        if (it->contains(QLatin1Char('/')))
            if (const int number = groupNumber(group, kind); number >= 0)
                found.emplace(number, group);
    }
    return found;
}

// A missing key is the fallback without a problem; a value other than the two words, such as "1"
// or "yes", is the fallback with one.
bool readFlag(const QMap<QString, QString>& values, const QString& key, bool fallback, QStringList& problems)
{
    const auto it = values.constFind(key);
    if (it == values.cend())
        return fallback;
    if (it->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (it->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // All three texts go into a single arg call, so a percent sign in the user's value is not
    // taken for a placeholder.
    problems << Problem::tr("%1=%2 は true か false の値ではないため「%3」とします")
                    .arg(key, shownText(*it), fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return fallback;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Whole minutes from least to most; a number out of the range is the nearest end of it, anything else the fallback,
// each with a problem.
int readMinutes(const QMap<QString, QString>& values, const QString& key, int least, int most, int fallback,
                QStringList& problems)
{
    const auto it = values.constFind(key);
    if (it == values.cend())
        return fallback;
    // Nine digits always fit an int. A sign or a longer number does not match, so it gives the
    // fallback and not the nearest end: for a snooze of 1 to 60 with fallback 5, "90" becomes 60
    // but "-5" becomes 5.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
    if (!number.match(it->trimmed()).hasMatch()) {
        problems << Problem::tr("%1=%2 は分の数ではないため「%3」とします").arg(key, shownText(*it)).arg(fallback);
        return fallback;
    }
    const int minutes = it->trimmed().toInt();
    const int clamped = std::clamp(minutes, least, most);
    if (clamped != minutes)
        problems << Problem::tr("%1=%2 は %3 から %4 までではないため「%5」とします")
                        .arg(key, shownText(*it))
                        .arg(least)
                        .arg(most)
                        .arg(clamped);
    return clamped;
}

// Tone, SnoozeMinutes and GiveUpMinutes of the group whose keys begin with prefix.
RingChoices readChoices(const QMap<QString, QString>& values, const QString& prefix, QStringList& problems)
{
    RingChoices choices;
    const QString tone = prefix + QLatin1String("Tone");
    if (values.contains(tone)) {
        // A file is named by its whole path: one relative to whatever folder the clock starts in would change.
        const std::optional<QString> sound = soundChoice(values.value(tone));
        // soundChoice turns a bare "tone.wav" into "./tone.wav", which counts as a file but is not
        // absolute, so the default sound stays.
        if (sound && (!isSoundFile(*sound) || QDir::isAbsolutePath(*sound)))
            choices.sound = *sound;
        else
            problems << Problem::tr(
                            "%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします")
                            .arg(tone, shownText(values.value(tone)), choices.sound);
    }
    choices.snoozeMinutes = readMinutes(values, prefix + QLatin1String("SnoozeMinutes"), kLeastSnoozeMinutes,
                                        kMostSnoozeMinutes, choices.snoozeMinutes, problems);
    choices.giveUpMinutes = readMinutes(values, prefix + QLatin1String("GiveUpMinutes"), kLeastGiveUpMinutes,
                                        kMostGiveUpMinutes, choices.giveUpMinutes, problems);
    return choices;
}

// Written even where they equal the defaults, so a later change of a default leaves saved alarms
// and timers as they were. A sound file must be held by its absolute path, or readChoices will
// refuse it next time.
void writeChoices(const RingChoices& choices, const QString& prefix, QMap<QString, QString>& values)
{
    values.insert(prefix + QLatin1String("Tone"), choices.sound);
    values.insert(prefix + QLatin1String("SnoozeMinutes"), QString::number(choices.snoozeMinutes));
    values.insert(prefix + QLatin1String("GiveUpMinutes"), QString::number(choices.giveUpMinutes));
}

} // namespace

// Results are appended and neither vector is cleared, so entries already there stay in front.
void readAlarmGroups(const QMap<QString, QString>& values, std::vector<ScheduledAlarm>& alarms,
                     std::vector<RunningTimer>& timers, QStringList& problems)
{
    for (const auto& [number, group] : groups(values, QStringLiteral("Alarm"))) {
        const QString prefix = group + QLatin1Char('/');
        ScheduledAlarm scheduled;
        Alarm& alarm = scheduled.alarm;
        const std::optional<QTime> time = parseTimeOfDay(values.value(prefix + QLatin1String("Time")));
        // A missing Place means local time, without a problem. A missing Time reads as empty text,
        // which parseTimeOfDay refuses, so the whole alarm is dropped.
        const QString place = values.value(prefix + QLatin1String("Place"), kLocalPlace);
        const std::optional<std::int64_t> due = utcMomentOf(values.value(prefix + QLatin1String("Due")));
        if (!time || !isKnownPlace(place) || !due) {
            problems << Problem::tr("[%1] の Time、Place か Due が使えないため、このアラームは使いません").arg(group);
            continue;
        }
        alarm.time = *time;
        alarm.place = place;
        // Not compared with the present: a moment that has already passed is kept for the caller
        // to deal with.
        scheduled.dueMs = *due;
        const QString repeat = prefix + QLatin1String("Repeat");
        if (values.contains(repeat)) {
            // When the text is refused, as "fri-mon" is, days keeps its initial 0, which means the
            // alarm rings once.
            if (const std::optional<RepeatDays> days = parseRepeatDays(values.value(repeat)))
                alarm.days = *days;
            else
                problems << Problem::tr("%1=%2 は曜日ではないため「once」とします")
                                .arg(repeat, shownText(values.value(repeat)));
        }
        // Taken at whatever length it has; kMaxLabelLength is applied by labelRefusal, which is
        // not asked here.
        alarm.label = values.value(prefix + QLatin1String("Label"));
        alarm.sound = readFlag(values, prefix + QLatin1String("Sound"), alarm.sound, problems);
        alarm.message = readFlag(values, prefix + QLatin1String("Message"), alarm.message, problems);
        alarm.on = readFlag(values, prefix + QLatin1String("On"), alarm.on, problems);
        alarm.choices = readChoices(values, prefix, problems);
        alarms.push_back(scheduled);
    }
    for (const auto& [number, group] : groups(values, QStringLiteral("Timer"))) {
        const QString prefix = group + QLatin1Char('/');
        const std::optional<std::int64_t> duration = parseDuration(values.value(prefix + QLatin1String("Duration")));
        // The values are matched to RunningTimer's fields by position, so reordering those fields
        // breaks this line. The 0 for an unusable duration never reaches the list, since both ways
        // on require a duration.
        RunningTimer timer{0, duration.value_or(0), values.value(prefix + QLatin1String("Label")), {}, std::nullopt};
        // The presence of Left alone makes the timer a paused one. Due is then not looked at, even
        // if Left proves unusable and the timer is dropped.
        if (const auto left = values.constFind(prefix + QLatin1String("Left")); left != values.cend()) {
            bool isNumber = false;
            const std::int64_t ms = left->toLongLong(&isNumber);
            if (!isNumber || ms <= 0 || !duration) {
                problems << Problem::tr("[%1] の Left か Duration が使えないため、このタイマーは使いません").arg(group);
                continue;
            }
            // With Duration=0:25:00 (1,500,000 ms), a Left of 2,000,000 becomes 1,500,000. dueMs
            // stays 0, as a paused timer does not use it.
            timer.pausedLeftMs = std::min(ms, *duration);
        } else if (const std::optional<std::int64_t> due = utcMomentOf(values.value(prefix + QLatin1String("Due")));
                   due && duration) {
            timer.dueMs = *due;
        } else {
            problems << Problem::tr("[%1] の Due か Duration が使えないため、このタイマーは使いません").arg(group);
            continue;
        }
        timer.choices = readChoices(values, prefix, problems);
        timers.push_back(timer);
    }
}

// The map should hold no older alarm or timer groups: entries are only inserted, so with two
// alarms to write, an earlier Alarm2 would remain and be read back as a third.
void writeAlarmGroups(const std::vector<ScheduledAlarm>& alarms, const std::vector<RunningTimer>& timers,
                      QMap<QString, QString>& values)
{
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const QString prefix = QStringLiteral("Alarm%1/").arg(i);
        const Alarm& alarm = alarms[i].alarm;
        values.insert(prefix + QLatin1String("Time"), alarm.time.toString(QStringLiteral("hh:mm")));
        values.insert(prefix + QLatin1String("Place"), alarm.place);
        values.insert(prefix + QLatin1String("Repeat"), repeatDaysText(alarm.days));
        // An empty label is left out; reading a missing key gives the same empty text.
        if (!alarm.label.isEmpty())
            values.insert(prefix + QLatin1String("Label"), alarm.label);
        values.insert(prefix + QLatin1String("Sound"), boolText(alarm.sound));
        values.insert(prefix + QLatin1String("Message"), boolText(alarm.message));
        values.insert(prefix + QLatin1String("On"), boolText(alarm.on));
        values.insert(prefix + QLatin1String("Due"), utcMomentText(alarms[i].dueMs));
        writeChoices(alarm.choices, prefix, values);
    }
    for (std::size_t i = 0; i < timers.size(); ++i) {
        const QString prefix = QStringLiteral("Timer%1/").arg(i);
        // Just one of the two is written, because a Left beside a Due would bring a running timer
        // back as paused.
        if (timers[i].paused())
            values.insert(prefix + QLatin1String("Left"), QString::number(*timers[i].pausedLeftMs));
        else
            values.insert(prefix + QLatin1String("Due"), utcMomentText(timers[i].dueMs));
        values.insert(prefix + QLatin1String("Duration"), durationText(timers[i].durationMs));
        if (!timers[i].label.isEmpty())
            values.insert(prefix + QLatin1String("Label"), timers[i].label);
        writeChoices(timers[i].choices, prefix, values);
    }
}

// Exactly kMaxLabelLength units are still accepted. A character outside the basic plane, such as
// an emoji, counts as two.
QString labelRefusal(const QString& label)
{
    if (label.size() <= kMaxLabelLength)
        return QString();
    return Problem::tr("ラベルは %1 文字までです (%2 文字あります)").arg(kMaxLabelLength).arg(label.size());
}

// Takes the number of alarms before the new one is added: at 499 another fits, at 500 it is
// refused. A full list is reported ahead of a long label.
QString alarmRefusal(std::size_t alarms, const QString& label)
{
    if (alarms >= std::size_t(kMaxAlarms))
        return Problem::tr("アラームは %1 個までです。追加する前にどれかを削除してください").arg(kMaxAlarms);
    return labelRefusal(label);
}

QString timerRefusal(std::size_t timers, const QString& label)
{
    if (timers >= std::size_t(kMaxTimers))
        return Problem::tr("タイマーは %1 個までです。追加する前にどれかを取り消してください").arg(kMaxTimers);
    return labelRefusal(label);
}

// Everything after the first slash must be a key name of that kind, in its exact case:
// "Alarm3/Time" is one, while "Timer0/Time", "Alarm3/time" and "Alarm3/Time/x" are not.
bool isAlarmSettingsKey(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString group = key.left(slash);
    const QString name = key.mid(slash + 1);
    if (groupNumber(group, QStringLiteral("Alarm")) >= 0)
        return kAlarmKeys.contains(name);
    if (groupNumber(group, QStringLiteral("Timer")) >= 0)
        return kTimerKeys.contains(name);
    return false;
}

} // namespace model
