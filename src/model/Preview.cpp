/*
 * Moves moments along the UTC quarter hours, converts between wall-clock readings and UTC moments,
 * and measures the distance between two moments.
 */
#include "model/Preview.h"

#include <QDateTime>

namespace model {

namespace {

// Rounded towards minus infinity, also for moments before 1970.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    // C++ division truncates, so a remainder with differing signs needs one less: -1 / 900,000
    // gives 0, but the floor is -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::int64_t stepQuarters(std::int64_t utcMs, int quarters)
{
    if (quarters == 0)
        return utcMs;
    const std::int64_t below = floorDiv(utcMs, kQuarterHourMs) * kQuarterHourMs;
    // On a quarter hour both bounds are the moment itself, so one step moves a full quarter. From
    // 10:07, +1 gives 10:15 and -1 gives 10:00.
    const std::int64_t above = below == utcMs ? utcMs : below + kQuarterHourMs;
    return quarters > 0 ? below + quarters * kQuarterHourMs : above + quarters * kQuarterHourMs;
}

// Wall-clock readings are handled as UTC date-times, where no summer time interferes with the arithmetic.
std::int64_t typedMoment(const QTimeZone& zone, std::int64_t aheadMs, QDate date, QTime time)
{
    // Taking off aheadMs gives the reading of zone's own clock, which may fall on another date.
    const QDateTime wanted = QDateTime(date, time, QTimeZone::utc()).addMSecs(-aheadMs);
    return QDateTime(wanted.date(), wanted.time(), zone).toMSecsSinceEpoch();
}

QDate wallDate(const QTimeZone& zone, std::int64_t aheadMs, std::int64_t nowUtcMs)
{
    const QDateTime zoneWallNow = QDateTime::fromMSecsSinceEpoch(nowUtcMs, zone);
    return QDateTime(zoneWallNow.date(), zoneWallNow.time(), QTimeZone::utc()).addMSecs(aheadMs).date();
}

TimeDifference timeDifference(std::int64_t fromUtcMs, std::int64_t toUtcMs)
{
    constexpr std::int64_t kMinuteMs = 60'000;
    const std::int64_t ms = toUtcMs - fromUtcMs;
    TimeDifference d;
    d.later = ms >= 0;
    // Half a minute is added to the magnitude, so 30 seconds round to 1 minute in both directions.
    const std::int64_t minutes = ((d.later ? ms : -ms) + kMinuteMs / 2) / kMinuteMs;
    d.hours = minutes / 60;
    d.minutes = static_cast<int>(minutes % 60);
    if (minutes == 0)
        d.later = true;
    return d;
}

} // namespace model
