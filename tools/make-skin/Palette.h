#pragma once
// Colours and face places shared by the sheets. The glyph sheets and the panel must agree on the display colours,
// because the clock copies glyph cells onto the panel as they are: a cell whose background differed from the
// panel around its place would show as a patch.
#include <QColor>
#include <QRect>

namespace skin {

// The window chrome: a light grey panel with raised and sunken bevels.
inline const QColor chrome{212, 208, 200};
inline const QColor chromeLight{255, 255, 255};
inline const QColor chromeShade{128, 128, 128};
inline const QColor chromeDark{64, 64, 64};
inline const QColor ink{0, 0, 0};

// The display window: a pale reflective liquid-crystal look. Dark segments keep the colon's black ring visible,
// and both of its centre colours (blue and lime) stand out on the pale green-grey.
inline const QColor lcd{196, 207, 186};
inline const QColor lcdLit{22, 30, 26};
inline const QColor lcdUnlit{183, 194, 172};
inline const QColor lcdSunday{200, 16, 24};
inline const QColor lcdSaturday{16, 40, 200};

// The well the flag hangs in.
inline const QColor flagWell{58, 66, 76};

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
inline constexpr int markTop = 62;     // rows 62 to 78
inline constexpr int markBottom = 78;
inline constexpr int markLeft = 5;     // column k covers x 5+16k to 20+16k
inline constexpr int markWidth = 16;
inline constexpr int markCount = 9;

// Cell sizes and the glyph sheets' one-row grids (one-pixel margin, one-pixel gaps).
inline constexpr QSize smallDigitSize{11, 18};
inline constexpr QSize largeDigitSize{15, 24};
inline constexpr QSize weekdaySize{26, 26};
inline constexpr QSize flagSize{59, 54};
inline constexpr int zoneCount = 9;

} // namespace skin
