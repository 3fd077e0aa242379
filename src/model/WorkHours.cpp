/*
 * Parses and writes hours of work and sets of days, and judges a wall clock against them. A set of
 * days is a mask with Monday at bit 0, read through hasDay. localStateAt asks shiftDayAt first, so
 * work comes before sleep, and sleep before a day off.
 */
#include "model/WorkHours.h"

#include <QStringList>

#include <array>

namespace model {

namespace {

constexpr std::array<const char*, 7> kDayNames{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

int dayIndex(QStringView name)
{
    for (int d = 0; d < int(kDayNames.size()); ++d) {
        if (name.compare(QLatin1String(kDayNames[std::size_t(d)]), Qt::CaseInsensitive) == 0)
            return d;
    }
    return -1;
}

// The index may lie outside 0..6 and wraps around the week: -1 is Sunday, 7 is Monday.
bool hasDay(WorkDays days, int index)
{
    return days & (1u << ((index % 7 + 7) % 7));
}

// Whether time lies in [from, to) on a clock that runs past midnight where to is not after from.
bool within(QTime time, QTime from, QTime to)
{
    return from < to ? (from <= time && time < to) : (from <= time || time < to);
}

} // namespace

std::optional<HoursOfDay> parseWorkHours(QStringView text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return std::nullopt;
    const std::optional<QTime> start = parseTimeOfDay(text.left(dash).trimmed());
    const std::optional<QTime> end = parseTimeOfDay(text.mid(dash + 1).trimmed());
    // Equal times would pass through shiftDayAt's overnight branch as a shift of 24 hours.
    if (!start || !end || *start == *end)
        return std::nullopt;
    return HoursOfDay{*start, *end};
}

QString workHoursText(QTime start, QTime end)
{
    return start.toString(QStringLiteral("hh:mm")) + QLatin1Char('-') + end.toString(QStringLiteral("hh:mm"));
}

std::optional<WorkDays> parseWorkDays(QStringView text)
{
    WorkDays days = 0;
    // An empty part matches no day name, so a stray comma refuses the whole text.
    for (QStringView part : text.split(QLatin1Char(','))) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        const int first = dayIndex((dash < 0 ? part : part.left(dash)).trimmed());
        const int last = dash < 0 ? first : dayIndex(part.mid(dash + 1).trimmed());
        if (first < 0 || last < 0)
            return std::nullopt;
        // The end is tested after the bit is set, so a single day runs once and a range can wrap:
        // "sun-thu" visits 6, 0, 1, 2, 3 and gives 0x4f.
        for (int d = first;; d = (d + 1) % 7) {
            days |= 1u << d;
            if (d == last)
                break;
        }
    }
    return days;
}

QString workDaysText(WorkDays days)
{
    days &= 0x7f;
    // This return must come before the search for a day off, which would never end on a full week.
    if (days == 0x7f)
        return QStringLiteral("mon-sun");
    if (days == 0)
        return QString();
    // Start after a day off, so that a run through Sunday stays one range.
    int from = 0;
    // For "sat-wed" this stops at 4, Friday, because Thursday is off; the run from Saturday is
    // then met whole.
    while (hasDay(days, from - 1))
        ++from;
    QStringList parts;
    for (int i = 0; i < 7;) {
        const int d = (from + i) % 7;
        if (!hasDay(days, d)) {
            ++i;
            continue;
        }
        int length = 1;
        while (i + length < 7 && hasDay(days, d + length))
            ++length;
        const QString first = QLatin1String(kDayNames[std::size_t(d)]);
        const QString last = QLatin1String(kDayNames[std::size_t((d + length - 1) % 7)]);
        // Two days in a row are written as "fri,sat", a range only from three on.
        if (length == 1)
            parts << first;
        else if (length == 2)
            parts << first << last;
        else
            parts << first + QLatin1Char('-') + last;
        i += length;
    }
    return parts.join(QLatin1Char(','));
}

bool worksOn(const WorkHours& hours, QDate date)
{
    // An invalid date has dayOfWeek() 0, which hasDay would wrap to Sunday.
    return date.isValid() && hasDay(hours.days, date.dayOfWeek() - 1);
}

std::optional<QDate> shiftDayAt(const WorkHours& hours, QDate date, QTime time)
{
    if (hours.start < hours.end) {
        if (worksOn(hours, date) && hours.start <= time && time < hours.end)
            return date;
        return std::nullopt;
    }
    // Past midnight: the evening of the day it starts and the morning after.
    if (time >= hours.start && worksOn(hours, date))
        return date;
    // With 22:00-06:00 on mon-fri, Saturday 03:00 still belongs to Friday, but Monday 03:00 to no
    // shift, since Sunday is off.
    if (time < hours.end && worksOn(hours, date.addDays(-1)))
        return date.addDays(-1);
    return std::nullopt;
}

LocalState localStateAt(const WorkHours& hours, QDate date, QTime time)
{
    if (shiftDayAt(hours, date, time))
        return LocalState::Working;
    if (within(time, sleepStart(), sleepEnd()))
        return LocalState::Asleep;
    // The calendar date decides here, not the shift: after Friday's night shift, Saturday 08:00 is
    // a day off.
    return worksOn(hours, date) ? LocalState::Awake : LocalState::DayOff;
}

} // namespace model
