#pragma once
// A moment as the settings file holds it (Due=): ISO 8601 in UTC to the millisecond, "2024-07-10T11:00:00.000+00:00",
// and past year 9999 with ISO 8601's expanded year, a sign and five digits: "+10000-01-01T00:00:00.000+00:00".
#include <QString>

#include <cstdint>
#include <optional>

namespace model {

// The years a moment of the file may fall in.
constexpr int kFirstMomentYear = 1;
constexpr int kLastMomentYear = 99999;

// The text of a moment, milliseconds since 1970 UTC; empty outside the years above.
QString utcMomentText(std::int64_t ms);
// The moment a text names: an ISO 8601 date and time with its offset from UTC (Z, +09:00), a year of four digits or
// of five with a sign. None for a text without an offset (it would be read in whatever zone the machine is in
// today), or outside the years above.
std::optional<std::int64_t> utcMomentOf(const QString& text);

} // namespace model
