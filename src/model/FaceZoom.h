#pragma once
// A face shown at a whole multiple of its size: every face pixel a square block of factor x factor screen pixels.
// What a position on the zoomed face points at is the face pixel whose block holds it.
#include <QPoint>

#include <cmath>

namespace model {

// The block size for a face size in per cent (100 -> 1 ... 400 -> 4); a size that is no whole multiple is shown at
// the multiple below it, never below 1.
constexpr int zoomFactor(int sizePercent)
{
    return sizePercent < 200 ? 1 : sizePercent / 100;
}

// The face pixel under (x, y), a position on the face zoomed by factor (fractions where the platform passes them).
inline QPoint facePixelAt(double x, double y, int factor)
{
    const double f = factor < 1 ? 1.0 : double(factor);
    return {static_cast<int>(std::floor(x / f)), static_cast<int>(std::floor(y / f))};
}

} // namespace model
