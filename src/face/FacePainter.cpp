#include "FacePainter.h"

#include <algorithm>
#include <cstring>

namespace face {

QRect copyRect(QImage& dst, const core::Rect& dstRect, const QImage& src, const core::Rect& srcRect)
{
    if (dst.isNull() || src.isNull() || dst.depth() != 32 || src.depth() != 32)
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
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0)
        return {};
    // Row by row on the bits, asking each image for them once: scanLine() checks for sharing on every call,
    // which costs more than copying a glyph's row.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    const qsizetype srcStride = src.bytesPerLine();
    const qsizetype dstStride = dst.bytesPerLine();
    const uchar* from = src.constBits() + sy * srcStride + sx * 4;
    uchar* to = dst.bits() + dy * dstStride + dx * 4;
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

QRect framedRect(QImage& dst, const core::Rect& r, QRgb fill)
{
    if (dst.isNull() || dst.depth() != 32)
        return {};
    const int left = std::max(r.Left, 0);
    const int top = std::max(r.Top, 0);
    const int right = std::min(r.Right, dst.width());
    const int bottom = std::min(r.Bottom, dst.height());
    const QRgb black = qRgb(0, 0, 0);
    uchar* bits = dst.bits();
    const qsizetype stride = dst.bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        const bool edgeRow = y == r.Top || y == r.Bottom - 1;
        for (int x = left; x < right; ++x)
            line[x] = (edgeRow || x == r.Left || x == r.Right - 1) ? black : fill;
    }
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

} // namespace face
