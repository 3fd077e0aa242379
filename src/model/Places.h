#pragma once
// The nine places the zone marks stand for when the clock shows real local time: each zone number's time-zone id
// in the system's database, its name, and the fixed offset from UTC used where the database does not know the id.
#include <array>

namespace model {

constexpr int kPlaceCount = 9;

struct Place {
    const char* timeZoneId;     // IANA id, e.g. "Europe/London"
    const char* japaneseName;   // UTF-8; the source text of its translations, in the context "model::Places"
    int fallbackUtcOffsetHours; // standard time's offset, for a database that lacks the id
};

// Row z (1..9) is placeTable()[z - 1].
const std::array<Place, kPlaceCount>& placeTable();

// The place of zone z, or nullptr when z is not 1..9.
const Place* placeOfZone(int zone);

} // namespace model
