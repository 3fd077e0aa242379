#include "platform/ZoneClock.h"

#include "model/DateTime.h"
#include "model/Places.h"
#include "platform/WallClock.h"

#include <cmath>

namespace platform {

void ZoneClock::setZone(std::int32_t zone)
{
    zone_ = zone;
    if (const model::Real48* offset = model::zoneOffset(zone))
        offset_ = *offset;
}

double ZoneClock::timeNow(model::ZoneMode mode)
{
    if (mode == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, model::millisecondsSince1970(utcNow())))
            return place->dateTime;
    }
    return model::zoneTimeAt(now(), offset_).toDouble();
}

double ZoneClock::timeAt(model::ZoneMode mode, std::int64_t utcMs)
{
    if (mode == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, utcMs))
            return place->dateTime;
    }
    return model::zoneTimeAt(localTimeAt(utcMs), offset_).toDouble();
}

std::int64_t ZoneClock::typedMoment(model::ZoneMode mode, std::int64_t nowUtcMs, model::PreviewDay day,
                                    QTime time) const
{
    if (mode == model::ZoneMode::RealPlaces) {
        if (const model::Place* place = model::placeOfZone(zone_)) {
            QTimeZone zone(place->timeZoneId);
            // A place the database does not know keeps its fixed offset, as its face shows.
            if (!zone.isValid())
                zone = QTimeZone(place->fallbackUtcOffsetHours * 3600);
            return model::typedMoment(zone, 0, nowUtcMs, day, time);
        }
    }
    const auto aheadMs = static_cast<std::int64_t>(std::llround(offset_.toDouble() * double(model::kMsPerDay)));
    return model::typedMoment(localTimeZone(), aheadMs, nowUtcMs, day, time);
}

} // namespace platform
