#pragma once
// The drawing operations of the face, on Format_RGB32 images: same-size rectangle copies and the colon's framed
// squares. Both clip to the images on either side, so a sheet smaller than its grid, or a cell outside it, copies
// only what lies inside and never touches memory outside a picture.
#include "core/PixelView.h"
#include "core/Rect.h"

#include <QImage>

#include <algorithm>

namespace face {

// The pixels of a 32-bit image, null for any other. The writable view detaches a shared image first, as any
// writing to it would; the read-only one must only be read through.
core::PixelView writableView(QImage& image);
core::PixelView readOnlyView(const QImage& image);

// Copies src's srcRect onto dst's dstRect, pixel for pixel (no blending). The two rectangles have the same size;
// where they do not, the smaller width and height are copied. Returns the part of dst whose pixels changed (the
// rows that differed, as one rectangle), empty when the copy left dst as it was.
QRect copyRect(const core::PixelView& dst, const core::Rect& dstRect, const core::PixelView& src,
               const core::Rect& srcRect);
QRect copyRect(QImage& dst, const core::Rect& dstRect, const QImage& src, const core::Rect& srcRect);

// A rectangle outlined in black, one pixel wide, and filled inside with fill. Returns the part of dst drawn.
QRect framedRect(const core::PixelView& dst, const core::Rect& r, QRgb fill);
QRect framedRect(QImage& dst, const core::Rect& r, QRgb fill);

// The bounds of both rectangles (either may be empty), and whether two rectangles overlap: the same as QRect's own
// operations on the valid rectangles drawing gives, written out here so that the clock's tick calls no library.
inline QRect bounds(const QRect& a, const QRect& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

inline bool overlap(const QRect& a, const QRect& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

} // namespace face
