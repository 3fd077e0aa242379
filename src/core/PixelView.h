#pragma once
// The pixels of a 32-bit picture as they lie in memory: rows of 4-byte pixels, stride bytes apart. A view neither
// owns nor checks the picture; whoever makes one keeps the picture alive and in place while it is used.
#include <cstddef>
#include <cstdint>

namespace core {

struct PixelView {
    std::uint8_t* bits = nullptr; // null: no picture
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return bits != nullptr; }
    std::uint8_t* row(int y) const { return bits + y * stride; }
};

} // namespace core
