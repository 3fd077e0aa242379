#include "model/ScreenPlacement.h"

namespace model {

namespace {

// The start along one axis that keeps [start, start + length) inside [screenStart, screenStart + screenLength),
// moving it as little as possible; the screen's start wins where the length does not fit.
int keepInside(int start, int length, int screenStart, int screenLength)
{
    const int screenEnd = screenStart + screenLength;
    if (start + length > screenEnd)
        start = screenEnd - length;
    if (start < screenStart)
        start = screenStart;
    return start;
}

} // namespace

QPoint anchoredTopLeft(Qt::Corner corner, const QRect& screen, const QSize& window)
{
    // x() + width() rather than right(): QRect's right() is the last pixel column, one short of the outer edge.
    const int left = screen.x();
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

QPoint placeAfterScreenChange(const Anchor& anchor, const QRect& oldScreen, const QRect& newScreen,
                              const QRect& window)
{
    if (newScreen == oldScreen || newScreen.isEmpty())
        return window.topLeft();
    if (!anchor || oldScreen.isEmpty())
        return keepWhole(window, newScreen);
    const QPoint offset = window.topLeft() - anchoredTopLeft(*anchor, oldScreen, window.size());
    QPoint placed = anchoredTopLeft(*anchor, newScreen, window.size()) + offset;
    if (window.width() > newScreen.width())
        placed.setX(newScreen.x());
    if (window.height() > newScreen.height())
        placed.setY(newScreen.y());
    return placed;
}

} // namespace model
