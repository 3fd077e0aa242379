#pragma once
// A duration written as a time of day, "h<sep>m<sep>s", and read back into days: the way the countdown's duration
// was once computed, kept as the reference its arithmetic on hours and minutes is checked against.
#include <stdexcept>
#include <string>

namespace reference {

// Raised for a text that is not a time; its message names the text.
class NotATimeError : public std::runtime_error {
public:
    explicit NotATimeError(const std::string& text);
};

// The countdown's duration text: "0" + hours + sep + minutes + sep + "00".
std::string durationText(const std::string& hoursText, const std::string& minutesText, char32_t separator);

// Hours, then minutes and seconds each introduced by the separator, nothing left over; hours below 24, minutes and
// seconds below 60. Returns (h x 3,600,000 + m x 60,000 + s x 1,000) / 86,400,000 days.
double parseTimeOfDay(const std::string& text, char32_t separator);

} // namespace reference
