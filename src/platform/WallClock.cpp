#include "platform/WallClock.h"

#include "model/DateTime.h"
#include "platform/LocalOffset.h"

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

// The local offset of this thread's readings, asked of the C library once a minute. The zone the library converts
// with changes only through tzset() with another TZ, which also gives it other zone names: the offsets are asked
// again then.
struct ZoneOffsets {
    LocalOffsetCache cache{systemLocalOffset};
    const char* names[2] = {nullptr, nullptr};
    long utcOffset = 0;
};
thread_local ZoneOffsets zoneOffsets;

} // namespace

double systemNow()
{
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) == 0) {
        const int millisecond = static_cast<int>(ts.tv_nsec / 1000000);
        ZoneOffsets& z = zoneOffsets;
        if (z.names[0] != tzname[0] || z.names[1] != tzname[1] || z.utcOffset != timezone) {
            z.cache.forget();
            z.names[0] = tzname[0];
            z.names[1] = tzname[1];
            z.utcOffset = timezone;
        }
        std::int64_t offset = 0;
        if (z.cache.offsetAt(ts.tv_sec, offset))
            return model::dateTimeFromSecondsSince1970(ts.tv_sec + offset, millisecond);
        // A leap second of a zone that counts them: as the C library gives it, second 60 included.
        const time_t seconds = ts.tv_sec;
        tm local{};
        if (localtime_r(&seconds, &local)) {
            return model::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec, millisecond);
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
