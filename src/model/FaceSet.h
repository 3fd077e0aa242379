#pragma once
// The set of faces one program shows: how many may be open, and which zone a face added to it shows (where it
// stands: model/FaceColumns.h).
#include "model/Settings.h"

#include <vector>

namespace model {

// Whether one more face may be opened beside those shown.
inline bool canAddFace(std::size_t shown)
{
    return shown < static_cast<std::size_t>(kMaxFaces);
}

// The zone a new face shows: the next after from in mark order (1 follows 9) that no face shows; 0 when all nine
// are shown. A from outside 1..9 starts the search at 1.
int nextFreeZone(int from, const std::vector<int>& shown);

} // namespace model
