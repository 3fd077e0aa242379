#include "PreviewSign.h"

#include "Paint.h"
#include "Palette.h"

#include <QPainter>

namespace skin {

namespace {

// The colon's colour while a moment other than now is shown; the sign lights up in it on either skin.
constexpr QColor kLime{0, 255, 0};

// A clock with its hands at three, one ink pixel per '#'.
constexpr const char* kClock[] = {
    "...###...", //
    ".##...##.", //
    ".#..#..#.", //
    "#...#...#", //
    "#...###.#", //
    "#.......#", //
    ".#.....#.", //
    ".##...##.", //
    "...###...", //
};
constexpr int kClockSize = 9;

} // namespace

QImage previewSign()
{
    QImage sign = newImage(buttonPlace.width(), buttonPlace.height(), kLime);
    QPainter p(&sign);
    // The key's one-pixel bevel, as the marks' keys have it, lit inside.
    bevelOutside(p, sign.rect().adjusted(1, 1, -1, -1), colours().chromeLight, colours().chromeDark);
    const QPoint at((sign.width() - kClockSize) / 2, (sign.height() - kClockSize) / 2);
    for (int y = 0; y < kClockSize; ++y) {
        for (int x = 0; x < kClockSize; ++x) {
            if (kClock[y][x] == '#')
                p.fillRect(QRect(at + QPoint(x, y), QSize(1, 1)), Qt::black);
        }
    }
    return sign;
}

} // namespace skin
