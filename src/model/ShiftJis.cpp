/*
 * Measures UTF-16 text in Shift-JIS bytes by code ranges alone, without converting it; both
 * functions step through the text with charBytes.
 */
#include "model/ShiftJis.h"

namespace model {

namespace {

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// Bytes of the character starting at text[i], and how many UTF-16 units it spans.
std::size_t charBytes(std::u16string_view text, std::size_t i, std::size_t& units)
{
    const char16_t c = text[i];
    // A high surrogate at the very end counts as one unit, so the index never runs past the text.
    units = (isHighSurrogate(c) && i + 1 < text.size()) ? 2 : 1;
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
        return 1;
    return 2;
}

} // namespace

std::size_t shiftJisLength(std::u16string_view text)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0, units = 0; i < text.size(); i += units)
        bytes += charBytes(text, i, units);
    return bytes;
}

std::size_t shiftJisFit(std::u16string_view text, std::size_t maxBytes)
{
    std::size_t bytes = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t units = 0;
        const std::size_t b = charBytes(text, i, units);
        // Stops at the first character that does not fit, even if a shorter one follows.
        if (bytes + b > maxBytes)
            break;
        bytes += b;
        i += units;
    }
    return i;
}

} // namespace model
