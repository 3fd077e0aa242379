#include "Panel.h"

#include "Flags.h"
#include "Glyphs.h"
#include "Paint.h"
#include "Palette.h"

#include <QPainter>

namespace skin {

namespace {

constexpr QSize faceSize{186, 84};

// The display window holds the date, the time and the weekday. Its inside runs from x 68 to 179, which leaves
// about as much display left of the year's ink as right of the day's.
constexpr QRect displayWindow{68, 4, 112, 54};

void sunken(QPainter& p, const QRect& inside)
{
    bevelOutside(p, inside, colours().chromeDark, colours().chrome);
    bevelOutside(p, inside.adjusted(-1, -1, 1, 1), colours().chromeShade, colours().chromeLight);
}

void raised(QPainter& p, const QRect& inside)
{
    bevelOutside(p, inside, colours().chromeLight, colours().chromeShade);
}

void markStrip(QPainter& p)
{
    const QRect strip(markLeft, markTop, markCount * markWidth, markBottom - markTop + 1);
    bevelOutside(p, strip, colours().chromeShade, colours().chromeLight);
    const QFont font = gothic("IPAGothic", 13, true);
    for (int k = 0; k < markCount; ++k) {
        const QRect key(markLeft + markWidth * k, markTop, markWidth, strip.height());
        // Each mark is a key: one-pixel bevel, the letter in the middle of its face.
        p.fillRect(key, colours().chrome);
        raised(p, key.adjusted(1, 1, -1, -1));
        drawCentredInk(p, font, QString::fromUtf16(zones()[k].mark), 2 * key.left() + key.width(),
                       2 * key.top() + key.height(), colours().ink);
    }
}

} // namespace

QImage panel(const QImage& flags)
{
    QImage face = newImage(faceSize.width(), faceSize.height(), colours().chrome);
    {
        QPainter p(&face);
        // The window's own edge: light above and left, shaded below and right.
        const QRect all(0, 0, faceSize.width(), faceSize.height());
        bevelOutside(p, all.adjusted(1, 1, -1, -1), colours().chromeLight, colours().chromeDark);
        bevelOutside(p, all.adjusted(2, 2, -2, -2), colours().chrome, colours().chromeShade);

        sunken(p, flagPlace);
        p.drawImage(flagPlace.topLeft(), flagCell(flags, 1));

        sunken(p, displayWindow);
        p.fillRect(displayWindow, colours().lcd);

        // The colon as it looks before the first tick: its black ring around an unlit centre.
        for (const QRect& dot : {colonUpper, colonLower}) {
            p.fillRect(dot, colours().ink);
            p.fillRect(dot.adjusted(1, 1, -1, -1), colours().lcdUnlit);
        }

        markStrip(p);
    }
    // Dashes between year and month and between month and day.
    drawDateSeparator(face, 117, 7, smallDigitTop);
    drawDateSeparator(face, 147, 7, smallDigitTop);
    return face;
}

} // namespace skin
