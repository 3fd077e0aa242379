#pragma once
// Puts changed pixels of a widget's picture straight on its X11 window, one request per rectangle, without the
// toolkit's repaint. The window's backing store is left as it was: the caller has the widget repainted before the
// toolkit next shows the store (when the window is exposed again). Where the pixels cannot go on as they are
// (another platform, a scaled screen, a visual other than 24-bit RGB, a window that is not on the screen),
// present() says so and the caller repaints as usual.
#include "core/PixelView.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

class QImage;
class QWidget;

namespace platform {

class DirectPresenter {
public:
    DirectPresenter() = default;
    ~DirectPresenter();
    DirectPresenter(const DirectPresenter&) = delete;
    DirectPresenter& operator=(const DirectPresenter&) = delete;

    // Shows region of picture on widget, whose coordinates are picture pixels (widget shows the picture 1:1 from
    // its top-left corner). False when nothing was done: the caller then repaints region.
    bool present(QWidget* widget, const QImage& picture, const QRegion& region);

    // After a present() that went straight to the window, the same window takes further rectangles of the picture
    // (its pixels, as they lie in memory, in the format present() took) through presentAside(), from any thread,
    // until disarm(). Calls nothing in the toolkit. False when nothing was done (not armed, or a rectangle this call
    // would have to allocate for).
    bool presentAside(const core::PixelView& picture, const QRect& rect);
    // The window is no longer the one presented to, or no longer shows the picture 1:1.
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }

private:
    // Whether the X window can take the picture's 32-bit pixels as they are; asked once for each window.
    bool windowTakesPixels(std::uint32_t window);
    void releaseGc();

    void putOnWindow(const core::PixelView& picture, const QRect& rect);

    void* connection_ = nullptr; // the toolkit's X connection, kept for presentAside
    QPoint offset_;              // where the widget's top-left corner is in the window
    bool armed_ = false;
    std::uint32_t window_ = 0; // the X window last checked
    bool windowSuitable_ = false;
    std::uint32_t gc_ = 0;
    std::size_t maxRequestBytes_ = 0;
    std::vector<std::uint8_t> rows_; // the rectangle's rows, packed, reused between presents
};

} // namespace platform
