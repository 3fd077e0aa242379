#include "platform/WallClock.h"

#include "model/DateTime.h"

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
    // The machine's zone can change under a running clock (/etc/localtime replaced, or TZ changed): tzset() reads
    // the zone again when its file or TZ changed, and costs one stat() when nothing did. localtime_r() alone never
    // looks again.
    tzset();
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) == 0) {
        const time_t seconds = ts.tv_sec;
        tm local{};
        // A leap second of a zone that counts them comes as second 60, as the C library gives it.
        if (localtime_r(&seconds, &local)) {
            return model::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
        }
    }
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime c = t.time();
    return model::encodeDateTime(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), c.msec());
}

double utcNow()
{
    if (override())
        return override()();
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) == 0)
        return model::dateTimeFromSecondsSince1970(ts.tv_sec, static_cast<int>(ts.tv_nsec / 1000000));
    const QDateTime t = QDateTime::currentDateTimeUtc();
    return model::dateTimeFromSecondsSince1970(t.toSecsSinceEpoch(), t.time().msec());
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
