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

// Where a new face of outer size window stands beside the face whose outer bounds are from, among the faces shown
// (their outer bounds, from among them): at the first place, kept whole on the monitor, that overlaps no face:
// right below from, right above it, right of it, left of it (edges in line), then the places of a grid of such
// steps around from, nearer columns first and nearer rows first in each. Where no such place is left, it overlaps:
// a title bar's height (titleBar) down and right of from, stepping on by as much while another face's top-left lies
// within a title bar's height of it, so that every face still shows; once that leaves the monitor, the first such
// place row by row over the monitor, a title bar's height apart.
QPoint placeNewFace(const QRect& from, const std::vector<QRect>& faces, const QSize& window, const QRect& monitor,
                    int titleBar);

} // namespace model
