#pragma once
// Where the faces that follow the first face stand: in a column from the first face's corner, downwards from a top
// corner and upwards from a bottom one, then in the next column beside it, away from the corner's side, every
// column starting in line with the first face (on the monitor). A face taken out of the column (dragged, or put in a
// corner) stands where the user put it; the column keeps clear of it. Rectangles are outer (frame) bounds in
// virtual-desktop coordinates; a monitor is its full geometry.
#include "model/ScreenPlacement.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace model {

// The first face of a column and which way its column grows.
struct ColumnStart {
    QRect first;
    bool upwards = false;   // from a bottom corner: each face stands on top of the one before
    bool leftwards = false; // from a right corner: the next column stands left of this one, right edges in line
};

// The column of a first face at first: its corner says the way; a face without one (dragged) grows away from the
// nearer edges of monitor, as seen from its middle.
ColumnStart columnStart(const Anchor& corner, const QRect& first, const QRect& monitor);

// The outer top-left of each face of the column after the first, in their order, given their outer sizes. Each
// stands on from the one before, with its corner's side in line with the first face's (its left side, or its right
// side from a right corner); a face that would pass the monitor's far edge starts the next column, beside the widest
// face of this one. A place that overlaps one of others is passed over: the face goes on past that face. Where no
// column beside is left on the monitor, the faces still to place overlap as overlappingPlace puts them, its steps
// going away from the first face's corner.
std::vector<QPoint> columnPositions(const ColumnStart& start, const std::vector<QSize>& faces,
                                    const std::vector<QRect>& others, const QRect& monitor, int titleBar);

// Where a face of outer size window stands when there is no room beside the others (faces, from among them): a
// title bar's height (titleBar) down and right of from, stepping on by as much while another face's top-left lies
// within a title bar's height of it, so that every face still shows; once that leaves the monitor, the first such
// place row by row over the monitor, a title bar's height apart.
QPoint overlappingPlace(const QRect& from, const std::vector<QRect>& faces, const QSize& window, const QRect& monitor,
                        int titleBar);

} // namespace model
