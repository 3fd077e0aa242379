#include "Icon.h"

#include "Paint.h"

#include <QPainter>

#include <cmath>

namespace skin {

namespace {

// Colours of the classic 16-colour palette.
const QColor black{0, 0, 0}, white{255, 255, 255}, lightGrey{192, 192, 192}, grey{128, 128, 128}, blue{0, 0, 255};

// The design is laid out on a 32 x 32 grid; Grid maps its cells to pixels at any size.
struct Grid {
    int size;
    int at(int unit) const { return int(std::lround(unit * size / 32.0)); }
    // The grid cells x0..x1-1, y0..y1-1.
    QRect cells(int x0, int y0, int x1, int y1) const
    {
        return QRect(QPoint(at(x0), at(y0)), QPoint(at(x1) - 1, at(y1) - 1));
    }
};

} // namespace

QImage icon(int size)
{
    const Grid g{size};
    QImage image = newImage(size, size, lightGrey);
    QPainter p(&image);

    // Tile: outline, highlights above and left, shadows below and right, white corner pixels.
    p.fillRect(g.cells(0, 0, 32, 1), black);
    p.fillRect(g.cells(0, 31, 32, 32), black);
    p.fillRect(g.cells(0, 0, 1, 32), black);
    p.fillRect(g.cells(31, 0, 32, 32), black);
    p.fillRect(g.cells(1, 1, 30, 2), white);
    p.fillRect(g.cells(1, 1, 2, 30), white);
    p.fillRect(g.cells(1, 30, 31, 31), grey);
    p.fillRect(g.cells(30, 1, 31, 31), grey);
    for (const QRect& corner :
         {g.cells(0, 0, 1, 1), g.cells(31, 0, 32, 1), g.cells(0, 31, 1, 32), g.cells(31, 31, 32, 32)})
        p.fillRect(corner, white);

    // Sunken panel: dark upper and left edges, light right and lower edges.
    p.fillRect(g.cells(4, 4, 28, 5), black);
    p.fillRect(g.cells(4, 4, 5, 28), black);
    p.fillRect(g.cells(27, 4, 28, 28), white);
    p.fillRect(g.cells(5, 27, 28, 28), white);

    const bool smooth = size > 32;
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    const QFont font = gothic("IPAGothic", g.at(20), smooth);
    // The middle of the panel's inside (grid cells 5 to 26), in half pixels.
    const int centre2 = g.at(5) + g.at(27);
    if (smooth) {
        drawCentredInk(p, font, QStringLiteral("時"), centre2, centre2, blue, size / 48.0);
    } else {
        // Without smoothing a traced outline clogs the small character; doubling it one pixel to the right
        // thickens the upright strokes only, as bold pixel fonts do.
        drawCentredInk(p, font, QStringLiteral("時"), centre2, centre2, blue);
        drawCentredInk(p, font, QStringLiteral("時"), centre2 + 2, centre2, blue);
    }
    return image;
}

} // namespace skin
