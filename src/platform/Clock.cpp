#include "Clock.h"

#include "core/DateTime.h"

#include <QDateTime>

#include <utility>

#include <ctime>

namespace platform {

namespace {

ClockFunction& override()
{
    static ClockFunction f;
    return f;
}

} // namespace

double systemNow()
{
    // The C library's own conversion: the clock reads the time twice a second, and this touches a small part of the
    // memory that the general date-time classes do.
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) == 0) {
        const time_t seconds = ts.tv_sec;
        tm local{};
        if (localtime_r(&seconds, &local)) {
            return core::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
        }
    }
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime c = t.time();
    return core::encodeDateTime(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), c.msec());
}

double now()
{
    return override() ? override()() : systemNow();
}

ClockFunction setClock(ClockFunction clock)
{
    return std::exchange(override(), std::move(clock));
}

} // namespace platform
