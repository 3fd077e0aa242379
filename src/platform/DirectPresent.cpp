/*
 * Sends rectangles of a 32-bit picture to an X11 window as PutImage requests. present() checks the
 * window, its visual and the request size, sends the rectangles and then arms the object, having
 * stored the connection, the widget's offset and a large enough row buffer. presentAside() draws
 * from that stored state alone, so it needs a successful present() first and refuses once
 * disarmed. Both calls write to rows_ without a lock, so the caller must keep them from
 * overlapping.
 */
#include "platform/DirectPresent.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Null when there is no application object or the toolkit is not running on X11.
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The visual's description from the server's setup, or null.
const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id)
{
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id)
                    return visual.data;
            }
        }
    }
    return nullptr;
}

// Whether 24-bit pixels travel as 32-bit little-endian words, as QImage::Format_RGB32 holds them on this machine.
bool serverTakesRgb32(const xcb_setup_t* setup)
{
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return false;
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // The first depth-24 format decides. Its padding matters as well as its pixel size, since
    // putOnWindow() packs rows of 4-byte pixels with no filler between them.
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        if (format.data->depth == 24)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    }
    return false;
}

} // namespace

DirectPresenter::~DirectPresenter()
{
    releaseGc();
}

void DirectPresenter::releaseGc()
{
    // With the connection already gone there is nothing to send the request on, so just the id is
    // dropped. Zero means no context, which makes a second call harmless.
    if (gc_ != 0) {
        if (xcb_connection_t* c = x11Connection())
            xcb_free_gc(c, gc_);
        gc_ = 0;
    }
}

bool DirectPresenter::windowTakesPixels(std::uint32_t window)
{
    // A refusal is remembered as well as a yes, so an unsuitable window is not queried at every
    // present().
    if (window == window_)
        return windowSuitable_;
    releaseGc();
    window_ = window;
    windowSuitable_ = false;
    xcb_connection_t* c = x11Connection();
    if (!c || xcb_connection_has_error(c))
        return false;

    // Two round trips, once for each window the clock gets (a new one only when its frame is switched).
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(c, window);
    // Both requests go out before either reply is awaited. A reply is null on error and otherwise
    // belongs to the caller, hence the two frees below, which accept null.
    const xcb_get_window_attributes_cookie_t attributesCookie = xcb_get_window_attributes(c, window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, geometryCookie, nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(c, attributesCookie, nullptr);
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_visualtype_t* visual = attributes ? findVisual(setup, attributes->visual) : nullptr;
    windowSuitable_ = geometry && geometry->depth == 24 && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                      visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
                      visual->blue_mask == 0x0000FF && serverTakesRgb32(setup);
    std::free(geometry);
    std::free(attributes);
    if (!windowSuitable_)
        return false;

    const std::uint32_t noExposures = 0;
    gc_ = xcb_generate_id(c);
    xcb_create_gc(c, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // The request header of PutImage is 24 bytes.
    maxRequestBytes_ = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 24;
    return true;
}

bool DirectPresenter::present(QWidget* widget, const QImage& picture, const QRegion& region)
{
    // An empty region succeeds before armed_ is cleared, so an earlier arming stays in force.
    if (region.isEmpty())
        return true;
    armed_ = false;
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (!handle || !handle->isExposed() || handle->devicePixelRatio() != 1.0)
        return false;
    if (picture.format() != QImage::Format_RGB32)
        return false;
    if (!windowTakesPixels(static_cast<std::uint32_t>(handle->winId())))
        return false;
    // Each rectangle goes in one request; a larger one than the server takes (a whole face is a quarter of the
    // usual limit) is left to the repaint.
    const QRect pictureRect = picture.rect();
    // Every rectangle is checked before the first is sent, so false means nothing was drawn. The
    // limit derives from 4-byte units: 65535 of them give 65535 * 4 - 24 = 262116 bytes, so a 256
    // x 256 rectangle (262144 bytes) is refused.
    for (const QRect& r : region) {
        if (!pictureRect.contains(r) || std::size_t(r.width()) * std::size_t(r.height()) * 4 > maxRequestBytes_)
            return false;
    }
    // Stored now because presentAside() may run on another thread and must not ask the toolkit.
    connection_ = x11Connection();
    offset_ = widget->mapTo(top, QPoint(0, 0));
    // Room for the whole picture, so that neither call allocates again, on whichever thread.
    rows_.reserve(std::size_t(picture.width()) * std::size_t(picture.height()) * 4);
    const core::PixelView pixels{const_cast<uchar*>(picture.constBits()), picture.bytesPerLine(), picture.width(),
                                 picture.height()};
    for (const QRect& r : region)
        putOnWindow(pixels, r);
    // xcb queues requests in its own buffer; without the flush the pixels could wait there.
    xcb_flush(static_cast<xcb_connection_t*>(connection_));
    armed_ = true;
    return true;
}

// QRect's right and bottom are inclusive: in a picture 200 wide, right 199 fits and 200 does not.
bool DirectPresenter::presentAside(const core::PixelView& picture, const QRect& rect)
{
    if (!armed_ || !picture || rect.isEmpty() || rect.left() < 0 || rect.top() < 0 || rect.right() >= picture.width ||
        rect.bottom() >= picture.height)
        return false;
    // Capacity is compared, not size: within it the resize in putOnWindow() cannot reallocate.
    const std::size_t bytes = std::size_t(rect.width()) * std::size_t(rect.height()) * 4;
    if (bytes > rows_.capacity() || bytes > maxRequestBytes_)
        return false;
    putOnWindow(picture, rect);
    xcb_flush(static_cast<xcb_connection_t*>(connection_));
    return true;
}

// One PutImage of the rectangle's rows, packed.
void DirectPresenter::putOnWindow(const core::PixelView& picture, const QRect& r)
{
    const std::size_t rowBytes = std::size_t(r.width()) * 4;
    const std::size_t bytes = rowBytes * std::size_t(r.height());
    rows_.resize(bytes);
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(rows_.data() + std::size_t(y) * rowBytes,
                    picture.row(r.top() + y) + std::size_t(r.left()) * 4, rowBytes);
    // Picture coordinates become window coordinates here: with offset_ (10, 20), a rectangle at
    // (5, 6) lands at (15, 26).
    xcb_put_image(static_cast<xcb_connection_t*>(connection_), XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, r.width(),
                  r.height(), r.left() + offset_.x(), r.top() + offset_.y(), 0, 24, static_cast<std::uint32_t>(bytes),
                  rows_.data());
}

} // namespace platform
