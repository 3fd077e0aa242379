#pragma once
// Where everything stands on the clock's face and in its picture sheets, in face pixels. Rectangles are Left, Top,
// Right, Bottom with Right and Bottom exclusive.
#include "model/Rect.h"

#include <array>
#include <cstdint>

namespace model::face_layout {

// The face, and the picture that holds it.
constexpr int kFaceWidth = 186;
constexpr int kFaceHeight = 84;

// The picture sheets' sizes: what a sheet is made as before its file is read.
constexpr int kFlagsWidth = 531, kFlagsHeight = 54;
constexpr int kDateDigitsWidth = 121, kDateDigitsHeight = 20;
constexpr int kTimeDigitsWidth = 161, kTimeDigitsHeight = 26;
constexpr int kWeekdaysWidth = 190, kWeekdaysHeight = 28;

// The flag of zone z (1..9) is cell z - 1 of the flag strip, 59 x 54, shown at (4, 4).
constexpr int kFlagWidth = 59;
constexpr int kFlagHeight = 54;
constexpr Rect kFlag{4, 4, 4 + kFlagWidth, 4 + kFlagHeight};
constexpr Rect flagCell(std::int32_t zone)
{
    return {kFlagWidth * (zone - 1), 0, kFlagWidth * (zone - 1) + kFlagWidth, kFlagHeight};
}

// The colon: two 4 x 4 squares with a black ring.
constexpr Rect kColonUpper{111, 37, 115, 41};
constexpr Rect kColonLower{111, 45, 115, 49};

// The weekday w (1 = Sunday ... 7 = Saturday), 26 x 26.
constexpr Rect kWeekday{152, 29, 178, 55};
constexpr Rect weekdayCell(int weekday)
{
    return {27 * weekday - 26, 1, 27 * weekday, 27};
}

// The date's eight digits (yyyymmdd), 11 x 18, at y 7; digit d of the sheet at x 1 + 12d, y 1.
constexpr std::array<std::int32_t, 8> kDateDigitX{70, 82, 94, 106, 124, 136, 154, 166};
constexpr std::int32_t kDateDigitY = 7;
constexpr std::int32_t kDateDigitWidth = 11;
constexpr std::int32_t kDateDigitHeight = 18;
constexpr std::int32_t dateDigitCellX(int digit)
{
    return 1 + 12 * digit;
}

// The time's four digits (hhmm), 15 x 24, at y 30; digit d of the sheet at x 1 + 16d, y 1.
constexpr std::array<std::int32_t, 4> kTimeDigitX{78, 94, 116, 132};
constexpr std::int32_t kTimeDigitY = 30;
constexpr std::int32_t kTimeDigitWidth = 15;
constexpr std::int32_t kTimeDigitHeight = 24;
constexpr std::int32_t timeDigitCellX(int digit)
{
    return 1 + 16 * digit;
}

// The small button that opens the settings, over the face's lower right corner.
constexpr Rect kSettingsButton{154, 64, 174, 77};

} // namespace model::face_layout
