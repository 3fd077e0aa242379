#pragma once
// Colours and face places shared by the sheets. The glyph sheets and the panel must agree on the display colours,
// because the clock copies glyph cells onto the panel as they are: a cell whose background differed from the
// panel around its place would show as a patch.
#include <QColor>
#include <QRect>

namespace skin {

// The colours one skin is drawn in.
struct Colours {
    // The window chrome: panel, raised and sunken bevels, and the marks' ink.
    QColor chrome, chromeLight, chromeShade, chromeDark, ink;
    // The display window and its segments: background, lit, unlit, and the weekend's signs.
    QColor lcd, lcdLit, lcdUnlit, lcdSunday, lcdSaturday;
    // The well the flag hangs in.
    QColor flagWell;
};

// The default skin: a light grey panel, and a pale reflective liquid-crystal display whose dark segments keep the
// colon's black ring visible, its blue and lime centres standing out on the pale green-grey.
inline const Colours day{{212, 208, 200}, {255, 255, 255}, {128, 128, 128}, {64, 64, 64},  {0, 0, 0},   {196, 207, 186},
                         {22, 30, 26},    {183, 194, 172}, {200, 16, 24},   {16, 40, 200}, {58, 66, 76}};
// The night skin: a dark panel and a dark display with light segments; the colon's ring, black, shows on the lit
// blue and lime it surrounds.
inline const Colours night{{46, 48, 54},    {92, 96, 106},   {22, 23, 27},    {8, 8, 10},
                           {214, 218, 226}, {14, 18, 26},    {214, 232, 255}, {26, 32, 44},
                           {255, 112, 112}, {124, 172, 255}, {24, 26, 32}};

// The colours the sheets are drawn in: the day's unless the night's were chosen.
const Colours& colours();
void drawWith(const Colours& chosen);

// Face places, as QRect(left, top, width, height); the clock copies its cells exactly there.
inline constexpr QRect flagPlace{4, 4, 59, 54};
inline constexpr int smallDigitX[8] = {70, 82, 94, 106, 124, 136, 154, 166};
inline constexpr int smallDigitTop = 7;
inline constexpr int largeDigitX[4] = {78, 94, 116, 132};
inline constexpr int largeDigitTop = 30;
inline constexpr QRect weekdayPlace{152, 29, 26, 26};
inline constexpr QRect colonUpper{111, 37, 4, 4};
inline constexpr QRect colonLower{111, 45, 4, 4};
inline constexpr QRect buttonPlace{154, 64, 20, 13};
inline constexpr int markTop = 62; // rows 62 to 78
inline constexpr int markBottom = 78;
inline constexpr int markLeft = 5; // column k covers x 5+16k to 20+16k
inline constexpr int markWidth = 16;
inline constexpr int markCount = 9;

// Cell sizes and the glyph sheets' one-row grids (one-pixel margin, one-pixel gaps).
inline constexpr QSize smallDigitSize{11, 18};
inline constexpr QSize largeDigitSize{15, 24};
inline constexpr QSize weekdaySize{26, 26};
inline constexpr QSize flagSize{59, 54};
inline constexpr int zoneCount = 9;

} // namespace skin
