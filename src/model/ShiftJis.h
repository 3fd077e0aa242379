#pragma once
#include <cstddef>
#include <string_view>

namespace model {

// Bytes a UTF-16 text takes in Shift-JIS: ASCII and half-width katakana one byte each, every other character two.
std::size_t shiftJisLength(std::u16string_view text);

// The longest prefix of text (in UTF-16 units, never splitting a surrogate pair) that fits maxBytes of Shift-JIS.
std::size_t shiftJisFit(std::u16string_view text, std::size_t maxBytes);

} // namespace model
