#include "model/DateTime.h"

#include <cmath>
#include <cstdio>

namespace model {

namespace {

// Days from 1970-01-01 (Howard Hinnant's algorithm), exact for the whole proleptic Gregorian calendar.
std::int64_t daysFromEpoch1970(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr std::int64_t kDays1899To1970 = 25569;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::int64_t daysFromCivil(int year, int month, int day)
{
    return daysFromEpoch1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDays1899To1970;
}

CivilDate civilFromDays(std::int64_t days)
{
    std::int64_t z = days - kDays1899To1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

double encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    const auto days = static_cast<double>(daysFromCivil(year, month, day));
    const std::int64_t ms = ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return days + static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

std::int64_t secondsSince1970(int year, int month, int day, int hour, int minute, int second)
{
    const std::int64_t days = daysFromEpoch1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

double dateTimeFromSecondsSince1970(std::int64_t seconds, int millisecond)
{
    const std::int64_t days = floorDiv(seconds, 86'400);
    const auto secondOfDay = static_cast<int>(seconds - days * 86'400);
    const CivilDate date = civilFromDays(days + kDays1899To1970);
    return encodeDateTime(date.year, date.month, date.day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60,
                          millisecond);
}

std::int64_t millisecondsSince1970(double value)
{
    return roundToMilliseconds(value) - kDays1899To1970 * kMsPerDay;
}

std::int64_t roundToMilliseconds(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    // Beyond about 27,000 years the calendar has nothing to show; keep the arithmetic below in range.
    constexpr double kLimitDays = 1e7;
    if (std::fabs(value) > kLimitDays)
        value = std::copysign(kLimitDays, value);
    int exp = 0;
    const double frac = std::frexp(value, &exp);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(frac, 53)); // value = mantissa * 2^(exp-53)
    const int shift = exp - 53;
    const __int128 product = static_cast<__int128>(mantissa) * kMsPerDay;
    if (shift >= 0)
        return static_cast<std::int64_t>(product << shift);
    if (shift <= -120)
        return 0;
    // Round half away from zero: a tie cannot move a value across a minute or a day (the 6-byte real's grid
    // never puts one there), so the tie rule shows nowhere on the face.
    const bool negative = product < 0;
    const unsigned __int128 magnitude = negative ? -product : product;
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
    const auto rounded = static_cast<std::int64_t>((magnitude + half) >> -shift);
    return negative ? -rounded : rounded;
}

DecodedDateTime decodeDateTime(double value)
{
    const std::int64_t total = roundToMilliseconds(value);
    const std::int64_t days = floorDiv(total, kMsPerDay);
    std::int64_t ms = total - days * kMsPerDay;
    DecodedDateTime t;
    t.date = civilFromDays(days);
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    // 1899-12-30 (day 0) was a Saturday.
    t.weekday = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
    return t;
}

namespace {

// Appends value in decimal with at least `digits` digits (leading zeros), as the tick does every 450 ms: plain
// arithmetic rather than a formatted print.
void appendPadded(std::string& out, int value, int digits)
{
    char buf[12];
    int n = 0;
    const bool negative = value < 0;
    unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < digits)
        buf[n++] = '0';
    if (negative)
        out += '-';
    while (n > 0)
        out += buf[--n];
}

} // namespace

std::string formatDate8(const DecodedDateTime& t)
{
    std::string s;
    appendPadded(s, t.date.year, 4);
    appendPadded(s, t.date.month, 2);
    appendPadded(s, t.date.day, 2);
    return s;
}

std::string formatTime4(const DecodedDateTime& t)
{
    std::string s;
    appendPadded(s, t.hour, 2);
    appendPadded(s, t.minute, 2);
    return s;
}

} // namespace model
