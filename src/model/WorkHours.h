#pragma once
// When a place works: its hours of work on its days of work, as the settings file and the planner write them
// ("08:30-17:00", "sun-thu"), and what a place's wall clock at a moment means for the people there: at work, awake,
// asleep, or on a day off. Hours that end at or before they start run past midnight (a night shift, "22:00-06:00"):
// such a shift belongs to the day it starts on.
#include "model/Alarm.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace model {

// The days a place works: bit (d - 1) for Qt::DayOfWeek d (Monday 1 .. Sunday 7), as model::RepeatDays.
using WorkDays = unsigned;
constexpr WorkDays kMondayToFriday = 0x1f;

struct WorkHours {
    QTime start{9, 0};
    QTime end{18, 0};
    WorkDays days = kMondayToFriday;
    friend bool operator==(const WorkHours&, const WorkHours&) = default;
};

// People sleep from 23:00 to 07:00 wherever they are.
inline QTime sleepStart()
{
    return QTime(23, 0);
}
inline QTime sleepEnd()
{
    return QTime(7, 0);
}

// "09:00-18:00", "8:30-17:00", "22:00-06:00" (past midnight): two times of day as parseTimeOfDay reads them, with a
// dash; none for anything else and for a start equal to its end.
struct HoursOfDay {
    QTime start;
    QTime end;
    friend bool operator==(const HoursOfDay&, const HoursOfDay&) = default;
};
std::optional<HoursOfDay> parseWorkHours(QStringView text);
// "09:00-18:00".
QString workHoursText(QTime start, QTime end);

// Day names (the first three letters in English, any case) and ranges of them separated by commas; a range runs on
// through Sunday to Monday: "mon-fri", "sun-thu", "fri", "fri,sat". None for anything else.
std::optional<WorkDays> parseWorkDays(QStringView text);
// The days as parseWorkDays reads them back, shortest, a range starting where the days start after a day off:
// "mon-fri", "sun-thu", "sat-wed", "mon,wed"; "mon-sun" for every day, "" for none.
QString workDaysText(WorkDays days);

// Whether a place works on date's weekday.
bool worksOn(const WorkHours& hours, QDate date);

// The day the shift that the wall clock (date, time) lies in started on; none outside working hours.
std::optional<QDate> shiftDayAt(const WorkHours& hours, QDate date, QTime time);

enum class LocalState {
    Working, // within the hours of work of a working day
    Awake,   // outside them on a working day, and not asleep
    Asleep,  // sleepStart() to sleepEnd(), unless at work
    DayOff,  // awake on a day that is not a working day
};
LocalState localStateAt(const WorkHours& hours, QDate date, QTime time);

} // namespace model
