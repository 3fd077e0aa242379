/*
 * Picks the zone for an added face by going once round the zones.
 */
#include "model/FaceSet.h"

#include "model/Mark.h"

#include <algorithm>

namespace model {

int nextFreeZone(int from, const std::vector<int>& shown)
{
    const int start = Mark::of(from) ? from : 0;
    for (int step = 1; step <= kZoneCount; ++step) {
        // From 0 and from 9 alike, the first step gives 1: (8 + 1 + 9) % 9 + 1.
        const int zone = (start - 1 + step + kZoneCount) % kZoneCount + 1;
        if (std::find(shown.begin(), shown.end(), zone) == shown.end())
            return zone;
    }
    return 0;
}

} // namespace model
