/*
 * Turns small character pictures into images and paints them on a button face with two nested
 * edges. setArrow() builds the image once and keeps it in glyph_, so that paintEvent() has only to
 * place it; the pressed look comes from isDown() at the time of painting.
 */
#include "ui/widgets/ArrowButton.h"

#include "ui/widgets/Edges.h"

#include <QPainter>

#include <array>

namespace ui {

namespace {

// The pictures as drawn, row by row from the top: '#' dark blue, '.' the white that the button treats as
// transparent (the colour of the bottom-left pixel).
constexpr std::array<const char*, 9> kLeftArrow{
    "......", "...#..", "..##..", ".###..", "####..", ".###..", "..##..", "...#..", "......",
};
// Not an exact mirror within the six columns: the widest row covers columns 1 to 4 here, and 0 to
// 3 in the left arrow.
constexpr std::array<const char*, 9> kRightArrow{
    "......", ".#....", ".##...", ".###..", ".####.", ".###..", ".##...", ".#....", "......",
};

constexpr QRgb kGlyphBlue = 0xFF0000BF; // (0, 0, 191)

} // namespace

ArrowButton::ArrowButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(false);
}

QImage ArrowButton::arrowGlyph(Arrow arrow)
{
    // The null image tells paintEvent() to draw the bare face.
    if (arrow == NoArrow)
        return {};
    const auto& rows = arrow == LeftArrow ? kLeftArrow : kRightArrow;
    QImage image(6, 9, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the loop below sets only the blue ones.
    image.fill(Qt::transparent);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x)
            if (rows[y][x] == '#')
                image.setPixel(x, y, kGlyphBlue);
    return image;
}

void ArrowButton::setArrow(Arrow arrow)
{
    arrow_ = arrow;
    glyph_ = arrowGlyph(arrow);
    update();
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    painter.fillRect(r, widgets::faceColour(pal));
    const bool down = isDown();
    // Swapping the light and dark sides makes the face look sunken; the second edge lies one pixel
    // inside the first.
    if (down) {
        widgets::drawEdge(painter, r, widgets::darkShadowColour(pal), widgets::highlightColour(pal));
        widgets::drawEdge(painter, r.adjusted(1, 1, -1, -1), widgets::shadowColour(pal), widgets::faceColour(pal));
    } else {
        widgets::drawEdge(painter, r, widgets::highlightColour(pal), widgets::darkShadowColour(pal));
        widgets::drawEdge(painter, r.adjusted(1, 1, -1, -1), widgets::faceColour(pal), widgets::shadowColour(pal));
    }
    // At 10 x 17 the 6 x 9 picture stands at ((10 - 6 + 1) / 2, (17 - 9 + 1) / 2) = (2, 4); at
    // width 11 it starts at 3.
    if (!glyph_.isNull()) {
        // Centred, rounding up; pressed, the picture moves one pixel right and down.
        QPoint at((r.width() - glyph_.width() + 1) / 2, (r.height() - glyph_.height() + 1) / 2);
        if (down)
            at += QPoint(1, 1);
        painter.drawImage(at, glyph_);
    }
}

} // namespace ui
