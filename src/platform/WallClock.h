#pragma once
// The wall clock to the millisecond as date-time values: now() in the machine's local time, utcNow() in UTC. Both
// come from one replaceable function, so that tests can set the moment.
#include <QTimeZone>

#include <cstdint>
#include <functional>

namespace platform {

using ClockFunction = std::function<double()>;

double now();
// The same moment in UTC. With a test clock set, the test clock's time: tests keep the machine in UTC.
double utcNow();
// The same in milliseconds since 1970-01-01 00:00 UTC, the unit of due moments and previewed moments.
std::int64_t utcNowMs();

// The machine's local time at the UTC moment utcMs (milliseconds since 1970-01-01 00:00 UTC), as a date-time value,
// read as now() reads it; with a test clock set, UTC, as the test clock's now() is.
double localTimeAt(std::int64_t utcMs);
// The zone localTimeAt reads the local time in.
QTimeZone localTimeZone();

// Replaces the clock, for tests; returns the previous one. An empty function restores the system clock.
ClockFunction setClock(ClockFunction clock);

using ElapsedClockFunction = std::function<std::int64_t()>;

// The machine's elapsed time in milliseconds from an arbitrary start: CLOCK_BOOTTIME, which nobody sets and which
// also counts the time the machine was suspended. Timers run on it, so that setting the machine's clock moves no
// timer. With a test clock set and no elapsed clock of the test's own, the test clock's UTC milliseconds: the two
// then never part, as if nobody set the clock.
std::int64_t elapsedMs();
// Replaces the elapsed clock, for tests; returns the previous one. An empty function restores the system's.
ElapsedClockFunction setElapsedClock(ElapsedClockFunction clock);

// The system's local time, read once, as a date-time value.
double systemNow();

} // namespace platform
