#pragma once
// The time a face shows: the zone it shows, as the wall clock's local time plus the zone's fixed offset, or with
// real places as the place's own wall-clock time from the time-zone database.
#include "model/Preview.h"
#include "model/Real48.h"
#include "model/Zones.h"
#include "platform/PlaceClock.h"

#include <cstdint>

namespace platform {

class ZoneClock {
public:
    // 1..9; 0 for none (a face whose pictures could not be read), which keeps the offset it had.
    void setZone(std::int32_t zone);
    std::int32_t zone() const { return zone_; }
    // The zone's fixed offset from local time, as stored.
    const model::Real48& offset() const { return offset_; }

    // The zone's time now, as a date-time value. A place the database does not know shows its fixed offset.
    double timeNow(model::ZoneMode mode);
    // The zone's time at the UTC moment utcMs (milliseconds since 1970-01-01 00:00 UTC), as timeNow() reads now.
    double timeAt(model::ZoneMode mode, std::int64_t utcMs);
    // The UTC moment at which the zone's wall clock shows time on the day chosen, counted from its date at
    // nowUtcMs.
    std::int64_t typedMoment(model::ZoneMode mode, std::int64_t nowUtcMs, model::PreviewDay day, QTime time) const;

private:
    // The fixed offset to the nearest millisecond.
    std::int64_t offsetMs() const;

    PlaceClock placeClock_;
    std::int32_t zone_ = 0;
    model::Real48 offset_;
};

} // namespace platform
