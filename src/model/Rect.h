#pragma once
#include <cstdint>

namespace model {

// A rectangle in pixels; Right and Bottom are exclusive, so (0, 0, 186, 84) covers 186 x 84 pixels.
struct Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t width() const { return Right - Left; }
    constexpr std::int32_t height() const { return Bottom - Top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace model
