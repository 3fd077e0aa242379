#include "Glyphs.h"

#include "Paint.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <array>
#include <stdexcept>
#include <string>

#include <cmath>

namespace skin {

namespace {

// A seven-segment face: the box the segments fill inside a cell, the stroke thickness and the half-gap between
// neighbouring segments. Segments are hexagons: their ends taper at 45 degrees, so two segments meeting at a
// corner leave a one-pixel diagonal slit, the mark of a real display.
struct SegmentStyle {
    int boxLeft, boxTop, boxWidth, boxHeight;
    int thickness;
    double gap;
};

// Small digits: 9 x 16 inside the 11 x 18 cell, two-pixel strokes. Large digits: 13 x 23 inside 15 x 24, three-pixel
// strokes. Both keep a blank column on either side, so neighbouring digits never touch.
constexpr SegmentStyle smallStyle{1, 1, 9, 16, 2, 0.5};
constexpr SegmentStyle largeStyle{1, 1, 13, 23, 3, 0.5};

enum Segment { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

// a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle. 6 and 9 carry their tails
// (6 with a, 9 with d) so that they cannot be taken for b and a reversed 6.
constexpr int segmentsOf(int d)
{
    switch (d) {
    case 0:
        return A | B | C | D | E | F;
    case 1:
        return B | C;
    case 2:
        return A | B | D | E | G;
    case 3:
        return A | B | C | D | G;
    case 4:
        return B | C | F | G;
    case 5:
        return A | C | D | F | G;
    case 6:
        return A | C | D | E | F | G;
    case 7:
        return A | B | C;
    case 8:
        return A | B | C | D | E | F | G;
    default:
        return A | B | C | D | F | G;
    }
}

// Which segment covers the pixel whose centre is (px, py), in cell coordinates; 0 for none.
int segmentAt(const SegmentStyle& s, double px, double py)
{
    const double half = s.thickness / 2.0;
    const double xl = s.boxLeft + half, xr = s.boxLeft + s.boxWidth - half;
    const double yt = s.boxTop + half, yb = s.boxTop + s.boxHeight - half, ym = (yt + yb) / 2;
    const auto horizontal = [&](double cy) {
        const double d = std::abs(py - cy);
        return d < half && px - xl > d + s.gap && xr - px > d + s.gap;
    };
    const auto vertical = [&](double cx, double y0, double y1) {
        const double d = std::abs(px - cx);
        return d < half && py - y0 > d + s.gap && y1 - py > d + s.gap;
    };
    if (horizontal(yt))
        return A;
    if (horizontal(ym))
        return G;
    if (horizontal(yb))
        return D;
    if (vertical(xr, yt, ym))
        return B;
    if (vertical(xr, ym, yb))
        return C;
    if (vertical(xl, ym, yb))
        return E;
    if (vertical(xl, yt, ym))
        return F;
    return 0;
}

void drawDigit(QImage& sheet, QPoint cellOrigin, QSize cellSize, const SegmentStyle& style, int digit)
{
    const int lit = segmentsOf(digit);
    for (int y = 0; y < cellSize.height(); ++y)
        for (int x = 0; x < cellSize.width(); ++x) {
            const int seg = segmentAt(style, x + 0.5, y + 0.5);
            if (seg == 0)
                continue;
            sheet.setPixelColor(cellOrigin + QPoint(x, y), (lit & seg) ? colours().lcdLit : colours().lcdUnlit);
        }
}

QImage digitSheet(QSize cell, const SegmentStyle& style)
{
    QImage sheet = newImage(1 + 10 * (cell.width() + 1), cell.height() + 2, colours().lcd);
    for (int d = 0; d < 10; ++d)
        drawDigit(sheet, QPoint(1 + d * (cell.width() + 1), 1), cell, style, d);
    return sheet;
}

} // namespace

QImage smallDigitSheet()
{
    return digitSheet(smallDigitSize, smallStyle);
}
QImage largeDigitSheet()
{
    return digitSheet(largeDigitSize, largeStyle);
}

void drawDateSeparator(QImage& panel, int x, int gapWidth, int y)
{
    // The middle bar of a small digit, shortened to leave a column of display either side.
    for (int row = 0; row < smallDigitSize.height(); ++row)
        for (int col = 1; col < gapWidth - 1; ++col)
            if (segmentAt(smallStyle, smallStyle.boxLeft + smallStyle.boxWidth / 2.0, row + 0.5) == G)
                panel.setPixelColor(x + col, y + row, colours().lcdLit);
}

namespace {

// One language's weekday signs, Sunday first, and the font they are drawn in. A pixel size of 0 takes the largest, up
// to the English signs' cap height and a little over, at which every sign of the row leaves two pixels of its cell
// free on either side, so that the signs stand apart as the English ones do.
struct WeekdaySigns {
    const char* language;
    const char* family;
    int pixelSize;
    std::array<const char16_t*, 7> signs;
};

// The Japanese sheet and the Chinese and Korean ones: one sign a cell, as large as the cell holds, each in the
// Noto face of its own writing (the Han characters take each region's forms). The Latin ones: the desktop's short
// names in DejaVu Sans; the English one, in capitals, matches the Japanese font's Latin letters.
const WeekdaySigns kWeekdaySigns[] = {
    {"", "IPAGothic", 23, {u"日", u"月", u"火", u"水", u"木", u"金", u"土"}},
    {"en", "IPAGothic", 14, {u"SU", u"MO", u"TU", u"WE", u"TH", u"FR", u"SA"}},
    {"de", "DejaVu Sans", 0, {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"}},
    {"es", "DejaVu Sans", 0, {u"Do", u"Lu", u"Ma", u"Mi", u"Ju", u"Vi", u"Sá"}},
    {"fr", "DejaVu Sans", 0, {u"Di", u"Lu", u"Ma", u"Me", u"Je", u"Ve", u"Sa"}},
    {"ko", "Noto Sans CJK KR", 23, {u"일", u"월", u"화", u"수", u"목", u"금", u"토"}},
    {"pt_BR", "DejaVu Sans", 0, {u"Dom", u"Seg", u"Ter", u"Qua", u"Qui", u"Sex", u"Sáb"}},
    {"zh_CN", "Noto Sans CJK SC", 23, {u"日", u"一", u"二", u"三", u"四", u"五", u"六"}},
    {"zh_TW", "Noto Sans CJK TC", 23, {u"日", u"一", u"二", u"三", u"四", u"五", u"六"}},
};

const WeekdaySigns& weekdaySigns(const QString& language)
{
    for (const WeekdaySigns& s : kWeekdaySigns)
        if (language == QLatin1String(s.language))
            return s;
    throw std::runtime_error("no weekday signs for " + language.toStdString());
}

// The ink of text in font, as drawCentredInk() fills and traces it (its pen adds half a pixel all round).
QSizeF inkSize(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect().size() + QSizeF(1, 1);
}

QFont weekdayFont(const WeekdaySigns& s)
{
    if (s.pixelSize > 0)
        return gothic(s.family, s.pixelSize, true);
    for (int size = 16; size > 6; --size) {
        const QFont font = gothic(s.family, size, true);
        bool fits = true;
        for (const char16_t* sign : s.signs)
            fits = fits && inkSize(font, QString::fromUtf16(sign)).width() <= weekdaySize.width() - 4;
        if (fits)
            return font;
    }
    throw std::runtime_error(std::string("the weekdays of ") + s.language + " fit no font size");
}

} // namespace

QStringList weekdayLanguages()
{
    QStringList languages;
    for (const WeekdaySigns& s : kWeekdaySigns)
        if (*s.language)
            languages << QString::fromLatin1(s.language);
    return languages;
}

QImage weekdaySheet(const QString& language)
{
    const WeekdaySigns& s = weekdaySigns(language);
    QImage sheet = newImage(1 + 7 * (weekdaySize.width() + 1), weekdaySize.height() + 2, colours().lcd);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont font = weekdayFont(s);
    for (int w = 1; w <= 7; ++w) {
        const QColor colour = w == 1 ? colours().lcdSunday : w == 7 ? colours().lcdSaturday : colours().lcdLit;
        const int left = 27 * w - 26;
        drawCentredInk(p, font, QString::fromUtf16(s.signs[std::size_t(w - 1)]), 2 * left + weekdaySize.width(),
                       2 * 1 + weekdaySize.height(), colour, 1.0);
    }
    return sheet;
}

} // namespace skin
