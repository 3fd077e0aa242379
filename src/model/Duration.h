#pragma once
// The length of a timer as the command line and the settings file write it: "25m", "1h30m", "90s", "1h2m3s" (hours,
// minutes and seconds, each at most once and in that order), or a clock's reading "0:04:00" (h:mm:ss) or "4:00"
// (m:ss).
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace model {

// The longest timer taken: 99 hours 59 minutes 59 seconds, what the timers' hour, minute and second fields hold.
constexpr std::int64_t kMaxDurationMs = (99 * 3600 + 59 * 60 + 59) * std::int64_t(1000);

// The duration text names, in milliseconds; none for a text of neither form, for zero, and for one longer than
// kMaxDurationMs.
std::optional<std::int64_t> parseDuration(QStringView text);

// A duration as h:mm:ss, whole seconds rounded up (a timer with 0.2 s left shows 0:00:01): 240000 -> "0:04:00".
QString durationText(std::int64_t ms);

} // namespace model
