/*
 * Converts between calendar fields, counts from 1970 and a double of days from 1899-12-30, with
 * the standard calendar types doing the date arithmetic. Reading a double goes through
 * roundToMilliseconds first, so decodeDateTime and millisecondsSince1970 settle on the same
 * millisecond. The text functions work on decoded fields alone.
 */
#include "model/DateTime.h"

#include <chrono>
#include <cmath>

namespace model {

using namespace std::chrono;

namespace {

// Day 0 of the date-time value.
constexpr sys_days kEpoch = year{1899} / December / 30;

int asInt(month m)
{
    return static_cast<int>(static_cast<unsigned>(m));
}

int asInt(day d)
{
    return static_cast<int>(static_cast<unsigned>(d));
}

sys_days civilDay(int y, int m, int d)
{
    // Nothing is checked here: in a valid month, a day past its end runs on, so 30 February 2023
    // becomes 2 March.
    return year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)};
}

} // namespace

std::int64_t daysFromCivil(int year, int month, int day)
{
    return (civilDay(year, month, day) - kEpoch).count();
}

CivilDate civilFromDays(std::int64_t n)
{
    const year_month_day date{kEpoch + days{n}};
    return {static_cast<int>(date.year()), asInt(date.month()), asInt(date.day())};
}

double encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    const auto dayNumber = static_cast<double>(daysFromCivil(year, month, day));
    const milliseconds timeOfDay = hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
    // The fraction counts forward from midnight before day 0 too: 1899-12-29 06:00 is -1 + 0.25 =
    // -0.75.
    return dayNumber + static_cast<double>(timeOfDay.count()) / static_cast<double>(kMsPerDay);
}

std::int64_t secondsSince1970(int year, int month, int day, int hour, int minute, int second)
{
    const sys_seconds moment = civilDay(year, month, day) + hours{hour} + minutes{minute} + seconds{second};
    return moment.time_since_epoch().count();
}

double dateTimeFromSecondsSince1970(std::int64_t secondCount, int millisecond)
{
    const sys_seconds moment{seconds{secondCount}};
    // floor, unlike a cast, goes to the earlier midnight before 1970 as well: -1 s is 23:59:59 of
    // the day before.
    const sys_days midnight = floor<days>(moment);
    const milliseconds timeOfDay = moment - midnight + milliseconds{millisecond};
    return static_cast<double>((midnight - kEpoch).count()) +
           static_cast<double>(timeOfDay.count()) / static_cast<double>(kMsPerDay);
}

std::int64_t millisecondsSince1970(double value)
{
    return (kEpoch + milliseconds{roundToMilliseconds(value)}).time_since_epoch().count();
}

std::int64_t roundToMilliseconds(double value)
{
    // Casting a NaN or an infinity to an integer is undefined, so both read as day 0.
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    // Beyond about 27,000 years the calendar has nothing to show; keep the arithmetic below in range.
    constexpr double kLimitDays = 1e7;
    // The limit lands near the year 29,279, within the 32,767 a chrono year holds.
    if (std::fabs(value) > kLimitDays)
        value = std::copysign(kLimitDays, value);
    int exp = 0;
    const double frac = std::frexp(value, &exp);
    // frac has at most 53 significant bits, so scaled by 2^53 it is whole and the cast loses
    // nothing.
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(frac, 53)); // value = mantissa * 2^(exp-53)
    const int shift = exp - 53;
    // 53 bits times 27 bits needs up to 80, more than a 64-bit integer holds.
    const __int128 product = static_cast<__int128>(mantissa) * kMsPerDay;
    if (shift >= 0)
        return static_cast<std::int64_t>(product << shift);
    // The product is below 2^80, so the result is far below half a millisecond; the shifts further
    // down also need a count under 128.
    if (shift <= -120)
        return 0;
    // Round half away from zero: a tie cannot move a value across a minute or a day (the 6-byte real's grid
    // never puts one there), so the tie rule shows nowhere on the face.
    const bool negative = product < 0;
    const unsigned __int128 magnitude = negative ? -product : product;
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
    // For 0.5 the shift is -53 and the product 2^52 * 86,400,000, which gives 43,200,000, noon.
    const auto rounded = static_cast<std::int64_t>((magnitude + half) >> -shift);
    return negative ? -rounded : rounded;
}

DecodedDateTime decodeDateTime(double value)
{
    const sys_time<milliseconds> moment = kEpoch + milliseconds{roundToMilliseconds(value)};
    const sys_days midnight = floor<days>(moment);
    const hh_mm_ss timeOfDay{moment - midnight};
    DecodedDateTime t;
    t.date = civilFromDays((midnight - kEpoch).count());
    t.hour = static_cast<int>(timeOfDay.hours().count());
    t.minute = static_cast<int>(timeOfDay.minutes().count());
    t.second = static_cast<int>(timeOfDay.seconds().count());
    t.millisecond = static_cast<int>(timeOfDay.subseconds().count());
    // c_encoding counts from 0 for Sunday; day 0 is a Saturday, 6 + 1 = 7.
    t.weekday = static_cast<int>(weekday{midnight}.c_encoding()) + 1;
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
    // Negating as unsigned keeps the lowest int from overflowing.
    unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < digits)
        buf[n++] = '0';
    if (negative)
        out += '-';
    // The digits were made last first, so they are copied out backwards.
    while (n > 0)
        out += buf[--n];
}

} // namespace

std::string formatDate8(const DecodedDateTime& t)
{
    std::string s;
    appendPadded(s, t.date.year > 9999 ? t.date.year % 10000 : t.date.year, 4);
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
