#pragma once
// The wall-clock time of the nine places at a UTC moment, from the system's time-zone database, summer time
// included and whatever zone the machine keeps. The clock asks twice a second, and a place's offset from UTC changes
// only at its transitions, months apart: the offset is looked up once together with the transitions around it, and
// answered from that until a moment falls outside them or another zone is asked about. A transition therefore shows
// on the millisecond it happens.
#include "model/Places.h"

#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct PlaceTime {
    double dateTime;   // the place's wall-clock time as a date-time value (days since 1899-12-30)
    int offsetSeconds; // how far the place's wall clock is ahead of UTC
};

class PlaceClock {
public:
    // The nine places of model::placeTable().
    PlaceClock();
    // Places of one's own: zone z is places[z - 1]. A place whose id the database lacks keeps its fallback offset.
    explicit PlaceClock(std::vector<model::Place> places);

    // The wall-clock time of zone's place at the UTC moment utcMs (milliseconds since 1970-01-01 00:00 UTC);
    // nothing for a zone that has no place.
    std::optional<PlaceTime> timeAt(int zone, std::int64_t utcMs);

private:
    // Reads the offset at utcMs and the span of moments around it that share it.
    void lookUp(std::int64_t utcMs);

    std::vector<model::Place> places_;
    int zone_ = 0; // the zone whose time zone is held; 0 for none
    QTimeZone timeZone_;
    // The moments [from_, until_), in milliseconds since 1970 UTC, at which the held zone is offset_ ahead of UTC;
    // empty when nothing is held.
    std::int64_t from_ = 1;
    std::int64_t until_ = 0;
    int offset_ = 0;
};

} // namespace platform
