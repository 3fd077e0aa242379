#pragma once
// The time a face shows: the zone it shows, as the wall clock's local time plus the zone's fixed offset, or with
// real places as the place's own wall-clock time from the time-zone database. A mark given a place of one's own shows
// that place's wall-clock time in both modes.
#include "model/Real48.h"
#include "model/Zones.h"
#include "platform/PlaceClock.h"

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <array>
#include <cstdint>

namespace platform {

class ZoneClock {
public:
    ZoneClock() = default;
    // The places of one's own are read through pointers to the ids it holds.
    ZoneClock(const ZoneClock&) = delete;
    ZoneClock& operator=(const ZoneClock&) = delete;

    // The marks' places of one's own: places[z - 1] is mark z's zone id, empty for the mark's own place. An id the
    // database does not know is no place of one's own.
    void setOwnPlaces(const std::array<QByteArray, model::kZoneCount>& places);
    // The zone id of the place of one's own of the zone shown, empty for none.
    QByteArray ownPlace() const;

    // 1..9; 0 for none (a face whose pictures could not be read), which keeps the offset it had.
    void setZone(std::int32_t zone);
    std::int32_t zone() const { return zone_; }
    // The zone's fixed offset from local time, as stored.
    const model::Real48& offset() const { return offset_; }

    // The zone's time now, as a date-time value. A place the database does not know shows its fixed offset.
    double timeNow(model::ZoneMode mode);
    // The zone's time at the UTC moment utcMs (milliseconds since 1970-01-01 00:00 UTC), as timeNow() reads now.
    double timeAt(model::ZoneMode mode, std::int64_t utcMs);
    // The UTC moment at which the zone's wall clock shows time on date, and the date it shows at nowUtcMs.
    std::int64_t typedMoment(model::ZoneMode mode, QDate date, QTime time) const;
    QDate dateAt(model::ZoneMode mode, std::int64_t nowUtcMs) const;

private:
    // The zone's wall clock as a time zone and how far the zone is ahead of it (a fixed offset from local time).
    struct WallClock {
        QTimeZone zone;
        std::int64_t aheadMs = 0;
    };
    WallClock wallClock(model::ZoneMode mode) const;

    // The fixed offset to the nearest millisecond.
    std::int64_t offsetMs() const;

    PlaceClock placeClock_;
    std::array<QByteArray, model::kZoneCount> ownPlaces_;
    PlaceClock ownClock_{std::vector<model::Place>{}};
    std::int32_t zone_ = 0;
    model::Real48 offset_;
};

} // namespace platform
