/*
 * Draws a button with a two-ring edge and an optional arrow picture. setArrow turns a character
 * pattern into an image once, and paintEvent reuses that image at each repaint. Pressing and
 * clicking are left to QAbstractButton, whose isDown() selects the raised or the sunken look.
 */
#include "TSpeedButton.h"

#include "Edges.h"

#include <QPainter>

#include <array>

namespace {

// The pictures as drawn, row by row from the top: '#' dark blue, '.' the white that the button treats as
// transparent (the colour of the bottom-left pixel).
constexpr std::array<const char*, 9> kLeftArrow{
    "......",
    "...#..",
    "..##..",
    ".###..",
    "####..",
    ".###..",
    "..##..",
    "...#..",
    "......",
};
constexpr std::array<const char*, 9> kRightArrow{
    "......",
    ".#....",
    ".##...",
    ".###..",
    ".####.",
    ".###..",
    ".##...",
    ".#....",
    "......",
};

constexpr QRgb kGlyphBlue = 0xFF0000BF; // (0, 0, 191)

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(false);
}

QImage TSpeedButton::arrowGlyph(Arrow arrow)
{
    if (arrow == NoArrow)
        return {};
    const auto& rows = arrow == LeftArrow ? kLeftArrow : kRightArrow;
    QImage image(6, 9, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop writes only the '#' ones, so the rest must
    // be cleared first.
    image.fill(Qt::transparent);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x)
            if (rows[y][x] == '#')
                image.setPixel(x, y, kGlyphBlue);
    return image;
}

void TSpeedButton::setArrow(Arrow arrow)
{
    arrow_ = arrow;
    glyph_ = arrowGlyph(arrow);
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    painter.fillRect(r, controls::faceColour(pal));
    const bool down = isDown();
    // Pressed and raised use the same two rings, one pixel apart, with the colours of each
    // swapped.
    if (down) {
        controls::drawEdge(painter, r, controls::darkShadowColour(pal), controls::highlightColour(pal));
        controls::drawEdge(painter, r.adjusted(1, 1, -1, -1), controls::shadowColour(pal), controls::faceColour(pal));
    } else {
        controls::drawEdge(painter, r, controls::highlightColour(pal), controls::darkShadowColour(pal));
        controls::drawEdge(painter, r.adjusted(1, 1, -1, -1), controls::faceColour(pal), controls::shadowColour(pal));
    }
    // NoArrow gives a null image and draws nothing here. In a 23-pixel-wide button the 6-pixel
    // arrow starts at (23 - 6 + 1) / 2 = 9, leaving 8 pixels on its right.
    if (!glyph_.isNull()) {
        // Centred, rounding up; pressed, the picture moves one pixel right and down.
        QPoint at((r.width() - glyph_.width() + 1) / 2, (r.height() - glyph_.height() + 1) / 2);
        if (down)
            at += QPoint(1, 1);
        painter.drawImage(at, glyph_);
    }
}
