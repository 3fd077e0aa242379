/*
 * Works out window positions by arithmetic on rectangles alone and moves no window itself. A
 * window in a corner is described by its offset from anchoredTopLeft: placementOf and
 * placeAfterScreenChange subtract that point, and atCorner adds the offset to the same corner of
 * another screen. A window without a corner is pushed inside by keepWhole, which treats each axis
 * on its own. restoredTopLeft chooses the monitor first and then goes one of these two ways.
 */
#include "model/ScreenPlacement.h"

#include <algorithm>

namespace model {

namespace {

// The start along one axis that keeps [start, start + length) inside [screenStart, screenStart + screenLength),
// moving it as little as possible; the screen's start wins where the length does not fit.
int keepInside(int start, int length, int screenStart, int screenLength)
{
    const int screenEnd = screenStart + screenLength;
    if (start + length > screenEnd)
        start = screenEnd - length;
    // Tested last so that the start wins: length 300 from 50 on a screen 0 to 200 first moves to
    // -100, then to 0.
    if (start < screenStart)
        start = screenStart;
    return start;
}

// The top-left at offset from the corner of screen; along an axis where the window is larger than the screen, the
// screen's left or top edge.
QPoint atCorner(Qt::Corner corner, const QRect& screen, const QSize& window, const QPoint& offset)
{
    QPoint placed = anchoredTopLeft(corner, screen, window) + offset;
    // The offset is dropped along this axis, since a right-hand corner would put the left edge of
    // too wide a window off the screen.
    if (window.width() > screen.width())
        placed.setX(screen.x());
    if (window.height() > screen.height())
        placed.setY(screen.y());
    return placed;
}

qint64 area(const QRect& r)
{
    // Widened before multiplying, so that the product of two large sides does not overflow an int.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

} // namespace

QPoint anchoredTopLeft(Qt::Corner corner, const QRect& screen, const QSize& window)
{
    // x() + width() rather than right(): QRect's right() is the last pixel column, one short of the outer edge.
    const int left = screen.x();
    // A window 186 wide on a screen 1920 wide from 0 gets 1734 here.
    const int right = screen.x() + screen.width() - window.width();
    const int top = screen.y();
    const int bottom = screen.y() + screen.height() - window.height();
    switch (corner) {
    case Qt::TopLeftCorner:
        return {left, top};
    case Qt::TopRightCorner:
        return {right, top};
    case Qt::BottomLeftCorner:
        return {left, bottom};
    case Qt::BottomRightCorner:
        return {right, bottom};
    }
    return {left, top};
}

QPoint keepWhole(const QRect& window, const QRect& screen)
{
    if (screen.isEmpty())
        return window.topLeft();
    return {keepInside(window.x(), window.width(), screen.x(), screen.width()),
            keepInside(window.y(), window.height(), screen.y(), screen.height())};
}

QPoint keepRememberedWhole(const QRect& window, const QRect& screen)
{
    QPoint at = keepWhole(window, screen);
    // keepWhole has just moved such a window down by one pixel; only y is put back, so a
    // correction along x stays.
    if (!screen.isEmpty() && window.y() == screen.y() - 1 && window.height() < screen.height())
        at.setY(window.y());
    return at;
}

QPoint placeAfterScreenChange(const Anchor& anchor, const QRect& oldScreen, const QRect& newScreen, const QRect& window)
{
    if (newScreen == oldScreen || newScreen.isEmpty())
        return window.topLeft();
    if (!anchor || oldScreen.isEmpty())
        return keepWhole(window, newScreen);
    // With the right-hand corners the distance to the right edge is what is kept: a window 186
    // wide at 1724 on a 1920 wide screen has offset -10, and on a 2560 wide one it goes to 2374 -
    // 10 = 2364.
    const QPoint offset = window.topLeft() - anchoredTopLeft(*anchor, oldScreen, window.size());
    return atCorner(*anchor, newScreen, window.size(), offset);
}

FacePlacement placementOf(const Anchor& corner, const QRect& window, const Monitor& monitor)
{
    FacePlacement placement;
    placement.corner = corner;
    if (corner) {
        placement.offset = window.topLeft() - anchoredTopLeft(*corner, monitor.geometry, window.size());
        placement.monitor = monitor;
    } else {
        placement.position = window.topLeft();
    }
    return placement;
}

QPoint restoredTopLeft(const FacePlacement& placement, const QSize& window, const QList<Monitor>& monitors,
                       const QRect& primary)
{
    if (placement.corner) {
        // An empty name matches nothing, or a placement without a name would take the first
        // nameless monitor.
        const auto byName = [&](const Monitor& m) {
            return !placement.monitor.name.isEmpty() && m.name == placement.monitor.name;
        };
        const auto byGeometry = [&](const Monitor& m) {
            return !placement.monitor.geometry.isEmpty() && m.geometry == placement.monitor.geometry;
        };
        QRect screen = primary;
        if (auto it = std::find_if(monitors.begin(), monitors.end(), byName); it != monitors.end())
            screen = it->geometry;
        else if (it = std::find_if(monitors.begin(), monitors.end(), byGeometry); it != monitors.end())
            screen = it->geometry;
        const QPoint atOffset = atCorner(*placement.corner, screen, window, placement.offset);
        // The monitor may be smaller than the remembered one, or the offset may lead over an edge,
        // so the result is still pushed inside.
        return keepRememberedWhole(QRect(atOffset, window), screen);
    }
    const QRect rect(placement.position, window);
    QRect screen = primary;
    qint64 most = 0;
    for (const Monitor& m : monitors) {
        // Only a strictly larger share replaces the choice: the earlier monitor wins a tie, and a
        // window that touches none stays with the primary.
        if (const qint64 shared = area(rect & m.geometry); shared > most) {
            most = shared;
            screen = m.geometry;
        }
    }
    return keepWhole(rect, screen);
}

} // namespace model
