#pragma once
// The date-time value: days since 1899-12-30 00:00 as a double, whole part the date, fraction the time of day.
// Turning a value into calendar fields first rounds it to the nearest millisecond, so 23:59:59.9996 reads as
// 00:00:00.000 of the next day.
#include <cstdint>
#include <string>

namespace model {

constexpr std::int64_t kMsPerDay = 86'400'000;

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct DecodedDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 7; // 1 = Sunday ... 7 = Saturday
};

// Days from 1899-12-30 to the given proleptic Gregorian date.
std::int64_t daysFromCivil(int year, int month, int day);
CivilDate civilFromDays(std::int64_t days);

// Seconds from 1970-01-01 00:00 to the given date and time of day, on one wall clock (no zone is involved).
std::int64_t secondsSince1970(int year, int month, int day, int hour, int minute, int second);
// The date-time value of a moment counted in seconds and milliseconds from 1970-01-01 00:00, on one wall clock.
double dateTimeFromSecondsSince1970(std::int64_t seconds, int millisecond);

// Milliseconds from 1970-01-01 00:00 to a date-time value, on one wall clock (rounded to the millisecond first).
std::int64_t millisecondsSince1970(double value);

// A date and a time of day to the millisecond as a date-time value: whole days plus the milliseconds of the day
// divided by the milliseconds of a day.
double encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

// Nearest whole millisecond of a date-time value, counted from 1899-12-30 00:00. Computed exactly: the product
// value x 86,400,000 is never rounded to a double before it is rounded to a whole number.
std::int64_t roundToMilliseconds(double value);

DecodedDateTime decodeDateTime(double value);

// "yyyymmdd" and "hhnn" of a date-time value. The year has four places: one of five digits (10000 on) gives its
// last four, so that the month and the day keep theirs.
std::string formatDate8(const DecodedDateTime& t);
std::string formatTime4(const DecodedDateTime& t);

} // namespace model
