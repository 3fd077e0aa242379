#pragma once
// An alarm at a time of day on a place's wall clock, and the rules of when it rings: the days it repeats, the time
// of day and place as the command line and the settings file write them, and its next ring moment. Moments are UTC
// milliseconds since 1970-01-01 00:00.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QTimeZone>

#include <cstdint>
#include <optional>

namespace model {

// The days an alarm repeats: bit (d - 1) for Qt::DayOfWeek d (Monday 1 .. Sunday 7); none: it rings once.
using RepeatDays = unsigned;
constexpr RepeatDays kEveryDay = 0x7f;

// The place's id that stands for the machine's own local time, whatever zone the machine is in when it rings.
inline const QString kLocalPlace = QStringLiteral("local");

// The sound theme's event an alarm or timer rings with unless another is chosen.
inline const QString kDefaultAlarmSound = QStringLiteral("alarm-clock-elapsed");
// The sound theme's events an alarm or timer may ring with, in the order they are offered.
const QStringList& themeAlarmSounds();

// How long a snoozed ring waits, and how long one that nobody answers rings before it gives up, in whole minutes.
constexpr int kDefaultSnoozeMinutes = 5;
constexpr int kLeastSnoozeMinutes = 1;
constexpr int kMostSnoozeMinutes = 60;
constexpr int kDefaultGiveUpMinutes = 5;
constexpr int kLeastGiveUpMinutes = 1;
constexpr int kMostGiveUpMinutes = 30;

// What an alarm or a timer rings with and for how long.
struct RingChoices {
    // A name of themeAlarmSounds(), or the absolute path of a sound file of one's own (isSoundFile).
    QString sound = kDefaultAlarmSound;
    int snoozeMinutes = kDefaultSnoozeMinutes; // kLeastSnoozeMinutes .. kMostSnoozeMinutes
    int giveUpMinutes = kDefaultGiveUpMinutes; // kLeastGiveUpMinutes .. kMostGiveUpMinutes
    // The same lengths in milliseconds, clamped to their ranges whatever the fields hold.
    std::int64_t snoozeMs() const;
    std::int64_t giveUpMs() const;
    friend bool operator==(const RingChoices&, const RingChoices&) = default;
};

// Whether sound names a file rather than a theme's event: a path, absolute or not.
bool isSoundFile(const QString& sound);
// The sound a text chooses: one of themeAlarmSounds() as written, or a path ending in .wav, .ogg, .oga or .flac
// (any case), returned as written ("./" before a bare file name, so that it reads as a path). None for anything else
// (an event the list does not have, another kind of file).
std::optional<QString> soundChoice(QStringView text);
// A length of whole minutes from least to most, written as parseDuration reads it ("10m", "1h", "0:10:00"); none
// for anything else (a part of a minute, a length out of the range).
std::optional<int> parseWholeMinutes(QStringView text, int least, int most);

struct Alarm {
    QTime time{7, 0};
    QString place = kLocalPlace; // kLocalPlace or a zone id of the time-zone database
    RepeatDays days = 0;
    QString label;
    bool sound = true;
    bool message = true;
    bool on = true;
    RingChoices choices;
    friend bool operator==(const Alarm&, const Alarm&) = default;
};

// An alarm as the clock holds it: when it rings next (UTC); for one that is off, when it was to ring when it was
// turned off.
struct ScheduledAlarm {
    Alarm alarm;
    std::int64_t dueMs = 0;
    friend bool operator==(const ScheduledAlarm&, const ScheduledAlarm&) = default;
};

// A timer that runs: when it runs out (UTC), how long it was set for, and its label. A paused timer keeps the time
// it had left instead, which no clock moves: its due moment counts for nothing until it is resumed.
struct RunningTimer {
    std::int64_t dueMs = 0;
    std::int64_t durationMs = 0;
    QString label;
    RingChoices choices;
    std::optional<std::int64_t> pausedLeftMs;
    friend bool operator==(const RunningTimer&, const RunningTimer&) = default;

    bool paused() const { return pausedLeftMs.has_value(); }
    // The time left at nowMs (UTC): what it had when paused, else until its due moment (less than 0 once past).
    std::int64_t leftMs(std::int64_t nowMs) const { return pausedLeftMs ? *pausedLeftMs : dueMs - nowMs; }
    // Pausing keeps the time left at nowMs, resuming runs it out that long after nowMs; either does nothing to a
    // timer already so, and a running timer whose time is up is left to ring. Each says whether it changed the timer.
    bool pause(std::int64_t nowMs);
    bool resume(std::int64_t nowMs);
};

// "daily", "once" (none), or day names and ranges of them separated by commas, Monday first in a range:
// "mon-fri", "sat,sun", "mon,wed-fri". Names are the first three letters in English, any case. None for anything
// else, and for a range that runs backwards ("fri-mon").
std::optional<RepeatDays> parseRepeatDays(QStringView text);
// The days as parseRepeatDays reads them back, shortest: "daily", "once", "mon-fri", "sat,sun".
QString repeatDaysText(RepeatDays days);

// The days as the alarm list shows them, in the language of locale and of the program's translation: its short day
// names, Monday first; three days or more in a row as a range, others listed ("月〜金", "土・日", "月・水〜金" in
// Japanese; "Mon–Fri", "Sat, Sun" in English), "毎日" for every day and "一度だけ" for none, as translated.
QString repeatDaysShown(RepeatDays days, const QLocale& locale);

// "07:00", "7:05", "23:59": hours 0 to 23 and two digits of minutes; none for anything else.
std::optional<QTime> parseTimeOfDay(QStringView text);

// Whether place is kLocalPlace or a zone id the time-zone database knows.
bool isKnownPlace(const QString& place);
// The zone an alarm's place reads its wall clock in: localZone for kLocalPlace.
QTimeZone placeZone(const QString& place, const QTimeZone& localZone);

// The first UTC moment at which zone's wall clock shows time on date. A time the clock skips that day (the hour
// lost in spring) is the first moment after the gap; a time it shows twice (the hour repeated in autumn) is the
// first of the two.
std::int64_t wallClockMoment(const QTimeZone& zone, QDate date, QTime time);

// The next moment strictly after afterUtcMs at which alarm rings, read on its place's wall clock (localZone for
// the machine's own time): on the next of its days, or on the next day at all for one that rings once. Every day's
// moment is read anew from the wall clock, so 07:00 Tokyo stays 07:00 Tokyo whatever offset Tokyo or the machine
// has that day. Whether the alarm is on does not matter here.
std::int64_t nextRing(const Alarm& alarm, std::int64_t afterUtcMs, const QTimeZone& localZone);

} // namespace model
