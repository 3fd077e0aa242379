#pragma once
// The drawing operations of the face, on Format_RGB32 images: same-size rectangle copies and the colon's framed
// squares. Both clip to the images on either side, so a sheet smaller than its grid, or a cell outside it, copies
// only what lies inside and never touches memory outside a picture.
#include "model/Rect.h"

#include <QImage>

namespace face {

// Copies src's srcRect onto dst's dstRect, pixel for pixel (no blending). The two rectangles have the same size;
// where they do not, the smaller width and height are copied. Returns the part of dst whose pixels changed (the
// rows that differed, as one rectangle), empty when the copy left dst as it was.
QRect copyRect(QImage& dst, const model::Rect& dstRect, const QImage& src, const model::Rect& srcRect);

// A rectangle outlined in black, one pixel wide, and filled inside with fill. Returns the part of dst drawn.
QRect framedRect(QImage& dst, const model::Rect& r, QRgb fill);

} // namespace face
