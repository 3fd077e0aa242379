#pragma once
// Where a window stands after the primary screen's geometry changes (another resolution, a monitor added or taken
// away, another primary screen), and the rule that keeps a window whole on a screen. Positions and rectangles are
// a window's outer (frame) geometry in virtual-desktop coordinates; a screen is its full geometry, panels included.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace model {

// The corner a window was put in, by a corner button or by the clock's start position (which counts as the top-left
// corner); no anchor once the user has dragged the window elsewhere.
using Anchor = std::optional<Qt::Corner>;

// The top-left position that puts a window of the given size with its outer edges on the corner's two edges of
// screen.
QPoint anchoredTopLeft(Qt::Corner corner, const QRect& screen, const QSize& window);

// The top-left position nearest to the window's that puts the whole window on screen. Along an axis where the window
// is larger than the screen, its left or top edge goes onto the screen's. An empty screen (no screen at all) leaves
// the window where it is.
QPoint keepWhole(const QRect& window, const QRect& screen);

// The top-left nearest to the window's that puts a remembered window whole on screen, as keepWhole does, except
// that one pixel above the top edge (where the start spot puts the clock) stays so where the window fits.
QPoint keepRememberedWhole(const QRect& window, const QRect& screen);

// Where a window should stand once the screen it was placed on has become newScreen:
// - the same geometry: where it is;
// - an anchored window: at the same offset from that corner of newScreen as it had from the corner of oldScreen,
//   so a window deliberately a pixel over the edge stays so (along an axis where it is larger than newScreen, its
//   left or top edge goes onto the screen's);
// - a window without an anchor: keepWhole on newScreen.
// An empty newScreen leaves the window where it is; an empty oldScreen gives no offset to keep, so the window is
// only kept whole. Callers pass the last non-empty geometry they placed against as oldScreen.
QPoint placeAfterScreenChange(const Anchor& anchor, const QRect& oldScreen, const QRect& newScreen,
                              const QRect& window);

// A monitor as the platform names it ("HDMI-1") and where it stands among the others.
struct Monitor {
    QString name;
    QRect geometry;
    friend bool operator==(const Monitor&, const Monitor&) = default;
};

// Where a window is remembered to stand: in a corner of a monitor, or where the user dragged it.
struct FacePlacement {
    Anchor corner = Qt::TopLeftCorner; // none: dragged to position
    // With a corner: how far the window's top-left stands from where the corner alone puts it (the clock's start
    // spot is one pixel above the top-left corner), and the monitor of that corner.
    QPoint offset;
    Monitor monitor;
    // Without a corner: the window's outer top-left, and whether the program put it there as one of the column of
    // faces that follow the first face (model/FaceColumns.h), else the user dragged it.
    QPoint position;
    bool inColumn = false;
    friend bool operator==(const FacePlacement&, const FacePlacement&) = default;
};

// The placement to remember for a window standing at window (outer geometry) on monitor: with a corner, its offset
// from that corner of the monitor; without one, its position.
FacePlacement placementOf(const Anchor& corner, const QRect& window, const Monitor& monitor);

// Where a window of the given outer size stands again at start, on today's monitors:
// - in a corner: that corner of the monitor of the remembered name, else of the remembered geometry, else of the
//   primary monitor, at the remembered offset, kept whole on that monitor by keepRememberedWhole (along an axis
//   where the window is larger than the monitor, its left or top edge goes onto the monitor's);
// - dragged: kept whole on the monitor that holds the largest part of it, or on the primary when it is on none.
QPoint restoredTopLeft(const FacePlacement& placement, const QSize& window, const QList<Monitor>& monitors,
                       const QRect& primary);

} // namespace model
