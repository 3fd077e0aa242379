/*
 * Writes a duration as text and parses such text strictly into a fraction of a day. Both
 * directions encode the separator with utf8, so any character can stand between the numbers.
 * parseTimeOfDay moves one position through the text with readNumber and readSeparator, which
 * advance it only past what they accept, and any mismatch ends in NotATimeError.
 */
#include "TimeOfDayText.h"

#include "model/DateTime.h"

#include <cstdint>
#include <optional>

namespace reference {

namespace {

// U+5206 takes the three-byte branch and becomes E5 88 86.
std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// A run of ASCII digits at pos (at most 9, so the value cannot overflow).
std::optional<int> readNumber(const std::string& text, std::size_t& pos)
{
    const std::size_t start = pos;
    int value = 0;
    // A tenth digit is left unread, so the separator or end check that follows refuses the text.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 9) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}

bool readSeparator(const std::string& text, std::size_t& pos, const std::string& separator)
{
    // compare stops at the end of the text, so a cut-off separator simply fails to match; pos may
    // equal the size but not exceed it.
    if (text.compare(pos, separator.size(), separator) != 0)
        return false;
    pos += separator.size();
    return true;
}

} // namespace

NotATimeError::NotATimeError(const std::string& text) : std::runtime_error("'" + text + "' is not a time") {}

// Hours "1" and minutes "30" with ':' give "01:30:00"; hours "12" give "012:30:00", which still
// parses as 12.
std::string durationText(const std::string& hoursText, const std::string& minutesText, char32_t separator)
{
    const std::string sep = utf8(separator);
    return "0" + hoursText + sep + minutesText + sep + "00";
}

double parseTimeOfDay(const std::string& text, char32_t separator)
{
    const std::string sep = utf8(separator);
    std::size_t pos = 0;
    const auto hours = readNumber(text, pos);
    if (!hours || !readSeparator(text, pos, sep))
        throw NotATimeError(text);
    const auto minutes = readNumber(text, pos);
    if (!minutes || !readSeparator(text, pos, sep))
        throw NotATimeError(text);
    const auto seconds = readNumber(text, pos);
    // Limits are checked only after all three numbers are read; the result therefore stays below
    // one day.
    if (!seconds || pos != text.size() || *hours >= 24 || *minutes >= 60 || *seconds >= 60)
        throw NotATimeError(text);
    // The sum stays in whole milliseconds so that only the division rounds: 1:30:00 is 5,400,000
    // ms, 0.0625 days.
    const std::int64_t ms = static_cast<std::int64_t>(*hours) * 3'600'000 + *minutes * 60'000 + *seconds * 1'000;
    return static_cast<double>(ms) / static_cast<double>(model::kMsPerDay);
}

} // namespace reference
