#include "platform/ZoneClock.h"

#include "model/DateTime.h"
#include "platform/WallClock.h"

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

} // namespace platform
