#include "platform/LocalOffset.h"

#include "model/DateTime.h"

#include <ctime>

namespace platform {

bool LocalOffsetCache::offsetAt(std::int64_t utcSeconds, std::int64_t& offset)
{
    if (utcSeconds >= from_ && utcSeconds < until_) {
        offset = offset_;
        return true;
    }
    if (!lookup_(utcSeconds, offset))
        return false;
    // The minute is kept only where its first and last seconds have this offset too. Two transitions within one
    // minute that undo each other would slip through; no zone has them.
    const std::int64_t from = utcSeconds - ((utcSeconds % 60) + 60) % 60;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (lookup_(from, first) && lookup_(from + 59, last) && first == offset && last == offset) {
        from_ = from;
        until_ = from + 60;
        offset_ = offset;
    } else {
        forget();
    }
    return true;
}

bool systemLocalOffset(std::int64_t utcSeconds, std::int64_t& offset)
{
    const auto t = static_cast<time_t>(utcSeconds);
    if (static_cast<std::int64_t>(t) != utcSeconds)
        return false;
    tm local{};
    if (!localtime_r(&t, &local) || local.tm_sec > 59)
        return false;
    offset = model::secondsSince1970(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                    local.tm_sec) -
             utcSeconds;
    return true;
}

} // namespace platform
