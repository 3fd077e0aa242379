#pragma once
// The nine world zones, chosen by the marks printed along the bottom of the face: fixed offsets in days from the
// machine's local time, with no summer time (with real places instead, see model/Places.h).
#include "model/Mark.h"
#include "model/Real48.h"

#include <array>
#include <cstdint>

namespace model {

constexpr int kZoneCount = Mark::kCount;

// What the nine marks stand for: the fixed offsets from the machine's local time below, or the real local time of
// the places in model/Places.h, summer time included.
enum class ZoneMode { FixedOffsets, RealPlaces };

struct Zone {
    const char* mark; // the letter printed on the face (UTF-8)
    int offsetHours;  // offset from local time
    Real48 offset;    // offset in days, as stored
};

// Row z (1..9) is zoneTable()[z - 1].
const std::array<Zone, kZoneCount>& zoneTable();

// The stored offset of zone z, or nullptr when z is not 1..9.
const Real48* zoneOffset(std::int32_t zone);

// The mark column 0..8 containing x, or -100 when x lies in no column.
std::int32_t markColumn(std::int32_t x);

// The zone 1..9 whose mark lies under (x, y) on the face, or 0.
std::int32_t zoneAt(std::int32_t x, std::int32_t y);

// Now plus the zone's offset, summed exactly and rounded once to a 6-byte real.
Real48 zoneTimeAt(double now, const Real48& offset);

} // namespace model
