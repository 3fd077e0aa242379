#include "face/FacePainter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace face {

namespace {

// The pixels of a 32-bit picture as they lie in memory: rows of 4-byte pixels, stride bytes apart; null for a
// picture of any other depth.
struct PixelView {
    std::uint8_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return bits != nullptr; }
    std::uint8_t* row(int y) const { return bits + y * stride; }
};

// The writable view detaches a shared image first, as any writing to it would; the read-only one is only read
// through.
PixelView writableView(QImage& image)
{
    if (image.isNull() || image.depth() != 32)
        return {};
    return {image.bits(), image.bytesPerLine(), image.width(), image.height()};
}

PixelView readOnlyView(const QImage& image)
{
    if (image.isNull() || image.depth() != 32)
        return {};
    return {const_cast<uchar*>(image.constBits()), image.bytesPerLine(), image.width(), image.height()};
}

QRect copyView(const PixelView& dst, const model::Rect& dstRect, const PixelView& src, const model::Rect& srcRect)
{
    if (!dst || !src)
        return {};
    // Work in 64 bits: rectangles come from outside data and may sit anywhere.
    long long sx = srcRect.Left, sy = srcRect.Top;
    long long dx = dstRect.Left, dy = dstRect.Top;
    // Widths and heights too: Right - Left of two far-apart edges does not fit in 32 bits.
    long long w = std::min(0LL + srcRect.Right - srcRect.Left, 0LL + dstRect.Right - dstRect.Left);
    long long h = std::min(0LL + srcRect.Bottom - srcRect.Top, 0LL + dstRect.Bottom - dstRect.Top);
    // Clip the left and top edges of both rectangles, moving the other one along.
    const long long cutX = std::max({0LL, -sx, -dx});
    const long long cutY = std::max({0LL, -sy, -dy});
    sx += cutX, dx += cutX, w -= cutX;
    sy += cutY, dy += cutY, h -= cutY;
    w = std::min({w, src.width - sx, dst.width - dx});
    h = std::min({h, src.height - sy, dst.height - dy});
    if (w <= 0 || h <= 0)
        return {};
    // Row by row on the bits.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    const std::ptrdiff_t srcStride = src.stride;
    const std::ptrdiff_t dstStride = dst.stride;
    const std::uint8_t* from = src.bits + sy * srcStride + sx * 4;
    std::uint8_t* to = dst.bits + dy * dstStride + dx * 4;
    // Rows already equal are left alone and not reported, so that a tick can show only what it changed.
    long long firstChanged = -1;
    long long lastChanged = -1;
    for (long long row = 0; row < h; ++row, from += srcStride, to += dstStride) {
        if (std::memcmp(to, from, rowBytes) == 0)
            continue;
        std::memmove(to, from, rowBytes);
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    if (firstChanged < 0)
        return {};
    return QRect(int(dx), int(dy + firstChanged), int(w), int(lastChanged - firstChanged + 1));
}

QRect frameView(const PixelView& dst, const model::Rect& r, QRgb fill)
{
    if (!dst)
        return {};
    const int left = std::max(r.Left, 0);
    const int top = std::max(r.Top, 0);
    const int right = std::min(r.Right, dst.width);
    const int bottom = std::min(r.Bottom, dst.height);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(dst.row(y));
        const bool edgeRow = y == r.Top || y == r.Bottom - 1;
        for (int x = left; x < right; ++x)
            line[x] = (edgeRow || x == r.Left || x == r.Right - 1) ? black : fill;
    }
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

} // namespace

QRect copyRect(QImage& dst, const model::Rect& dstRect, const QImage& src, const model::Rect& srcRect)
{
    const PixelView from = readOnlyView(src);
    if (!from)
        return {};
    return copyView(writableView(dst), dstRect, from, srcRect);
}

QRect framedRect(QImage& dst, const model::Rect& r, QRgb fill)
{
    return frameView(writableView(dst), r, fill);
}

} // namespace face
