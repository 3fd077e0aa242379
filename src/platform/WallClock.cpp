#include "platform/WallClock.h"

#include "model/DateTime.h"

#include <utility>

#include <ctime>

namespace platform {

namespace {

ClockFunction& override()
{
    static ClockFunction f;
    return f;
}

ElapsedClockFunction& elapsedOverride()
{
    static ElapsedClockFunction f;
    return f;
}

} // namespace

double systemNow()
{
    // The machine's zone can change under a running clock (/etc/localtime replaced, or TZ changed): tzset() reads
    // the zone again when its file or TZ changed, and costs one stat() when nothing did. localtime_r() alone never
    // looks again. CLOCK_REALTIME is always there.
    tzset();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const time_t seconds = ts.tv_sec;
    tm local{};
    // A leap second of a zone that counts them comes as second 60, as the C library gives it.
    localtime_r(&seconds, &local);
    return model::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

double utcNow()
{
    if (override())
        return override()();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return model::dateTimeFromSecondsSince1970(ts.tv_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

std::int64_t utcNowMs()
{
    return model::millisecondsSince1970(utcNow());
}

double localTimeAt(std::int64_t utcMs)
{
    const std::int64_t ms = ((utcMs % 1000) + 1000) % 1000;
    const time_t seconds = static_cast<time_t>((utcMs - ms) / 1000);
    if (override())
        return model::dateTimeFromSecondsSince1970(seconds, static_cast<int>(ms));
    tzset();
    tm local{};
    localtime_r(&seconds, &local);
    return model::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec, static_cast<int>(ms));
}

QTimeZone localTimeZone()
{
    return override() ? QTimeZone::utc() : QTimeZone::systemTimeZone();
}

double now()
{
    return override() ? override()() : systemNow();
}

ClockFunction setClock(ClockFunction clock)
{
    return std::exchange(override(), std::move(clock));
}

std::int64_t elapsedMs()
{
    if (elapsedOverride())
        return elapsedOverride()();
    if (override())
        return model::millisecondsSince1970(override()());
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

ElapsedClockFunction setElapsedClock(ElapsedClockFunction clock)
{
    return std::exchange(elapsedOverride(), std::move(clock));
}

} // namespace platform
