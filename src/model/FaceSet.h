#pragma once
// The set of faces one program shows: which zone a face added to it shows, and where it stands.
#include "model/Settings.h"

#include <QPoint>
#include <QRect>
#include <QSize>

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

// Where a new face of outer size window stands beside the face whose outer bounds are from: right below it, or right
// above it where the monitor has no room below, left edges in line; moved as little as needed to be whole on the
// monitor.
QPoint placeBeside(const QRect& from, const QSize& window, const QRect& monitor);

} // namespace model
