/*
 * Works out a face's time from three sources tried in one order: the mark's own place, the real
 * place if the mode asks for it, then local time plus the zone's fixed offset. timeNow() and
 * timeAt() give the time shown, while typedMoment() and dateAt() go through wallClock(), which
 * makes the same choice. All of them depend on the zone and places set last.
 */
#include "platform/ZoneClock.h"

#include "model/DateTime.h"
#include "model/Mark.h"
#include "model/Places.h"
#include "model/Preview.h"
#include "platform/WallClock.h"

#include <QTimeZone>

#include <cmath>
#include <utility>

namespace platform {

void ZoneClock::setOwnPlaces(const std::array<QByteArray, model::kZoneCount>& places)
{
    ownPlaces_ = places;
    std::vector<model::Place> own;
    // The places in own point into the ids that ownPlaces_ holds, so the clock must be rebuilt
    // whenever those ids change. Empty ids are pushed too, which keeps each mark at its position.
    for (QByteArray& id : ownPlaces_) {
        if (!id.isEmpty() && id != "UTC" && !QTimeZone::isTimeZoneIdAvailable(id))
            id.clear();
        own.push_back(model::Place{id.constData(), "", 0});
    }
    ownClock_ = PlaceClock(std::move(own));
}

QByteArray ZoneClock::ownPlace() const
{
    const std::optional<model::Mark> mark = model::Mark::of(zone_);
    return mark ? ownPlaces_[mark->index()] : QByteArray();
}

void ZoneClock::setZone(std::int32_t zone)
{
    zone_ = zone;
    if (const model::Real48* offset = model::zoneOffset(zone))
        offset_ = *offset;
}

double ZoneClock::timeNow(model::ZoneMode mode)
{
    if (!ownPlace().isEmpty())
        return ownClock_.timeAt(zone_, utcNowMs())->dateTime;
    if (mode == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, utcNowMs()))
            return place->dateTime;
    }
    return model::zoneTimeAt(now(), offset_).toDouble();
}

double ZoneClock::timeAt(model::ZoneMode mode, std::int64_t utcMs)
{
    if (!ownPlace().isEmpty())
        return ownClock_.timeAt(zone_, utcMs)->dateTime;
    if (mode == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, utcMs))
            return place->dateTime;
    }
    // Added in whole milliseconds: a moment on the quarter hour stays on it, where the 6-byte real's steps of a few
    // milliseconds could put it just before its minute.
    const std::int64_t zoneMs = model::millisecondsSince1970(localTimeAt(utcMs)) + offsetMs();
    // C++'s % keeps the sign, so this lifts the rest into 0..999: for zoneMs -1 it gives 999 and
    // the second becomes -1, not second 0 with -1 ms.
    const std::int64_t ms = ((zoneMs % 1000) + 1000) % 1000;
    return model::dateTimeFromSecondsSince1970((zoneMs - ms) / 1000, static_cast<int>(ms));
}

std::int64_t ZoneClock::offsetMs() const
{
    // The offset is stored in days: 0.375 gives 32,400,000 ms, nine hours. Rounding matters
    // because a stored value slightly under the true one would otherwise lose a millisecond.
    return static_cast<std::int64_t>(std::llround(offset_.toDouble() * double(model::kMsPerDay)));
}

ZoneClock::WallClock ZoneClock::wallClock(model::ZoneMode mode) const
{
    if (const QByteArray own = ownPlace(); !own.isEmpty())
        return {QTimeZone(own), 0};
    if (mode == model::ZoneMode::RealPlaces) {
        if (const model::Place* place = model::placeOfZone(zone_)) {
            QTimeZone zone(place->timeZoneId);
            // A place the database does not know keeps its fixed offset, as its face shows.
            if (!zone.isValid())
                zone = QTimeZone(place->fallbackUtcOffsetHours * 3600);
            return {zone, 0};
        }
    }
    return {localTimeZone(), offsetMs()};
}

std::int64_t ZoneClock::typedMoment(model::ZoneMode mode, QDate date, QTime time) const
{
    const WallClock clock = wallClock(mode);
    return model::typedMoment(clock.zone, clock.aheadMs, date, time);
}

QDate ZoneClock::dateAt(model::ZoneMode mode, std::int64_t nowUtcMs) const
{
    const WallClock clock = wallClock(mode);
    return model::wallDate(clock.zone, clock.aheadMs, nowUtcMs);
}

} // namespace platform
