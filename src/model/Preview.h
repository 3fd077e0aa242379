#pragma once
// The rules of the preview, in which every face shows another moment than now: the wheel's steps on the UTC
// quarter hours, the moment a typed date and time name in a place, and the difference from now that the face tells.
#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <cstdint>

namespace model {

constexpr std::int64_t kQuarterHourMs = 15 * 60 * 1000;

// The moment utcMs (milliseconds since 1970-01-01 00:00 UTC) moved by quarters quarter hours: forward, the first
// step goes to the next UTC quarter hour after it; back, to the last one before it; every further step is a whole
// quarter hour. A UTC quarter hour is a quarter hour on every wall clock the time-zone database knows.
std::int64_t stepQuarters(std::int64_t utcMs, int quarters);

// The UTC moment at which a wall clock shows time on date. The wall clock is zone's, aheadMs ahead of it (a
// fixed-offset zone is the machine's local time plus its offset; a place is its own zone with nothing ahead). A time
// that the wall clock skips at a summer-time change is read as the time zone reads it.
std::int64_t typedMoment(const QTimeZone& zone, std::int64_t aheadMs, QDate date, QTime time);
// The date that wall clock shows at the UTC moment nowUtcMs.
QDate wallDate(const QTimeZone& zone, std::int64_t aheadMs, std::int64_t nowUtcMs);

// How far a moment lies from now, in whole minutes (rounded to the nearest), as the face tells it: "+5時間55分".
struct TimeDifference {
    bool later = true; // the moment is now or after now
    std::int64_t hours = 0;
    int minutes = 0;
};
TimeDifference timeDifference(std::int64_t fromUtcMs, std::int64_t toUtcMs);

} // namespace model
