#pragma once
// The wall clock to the millisecond as date-time values: now() in the machine's local time, utcNow() in UTC. Both
// come from one replaceable function, so that tests can set the moment.
#include <functional>

namespace platform {

using ClockFunction = std::function<double()>;

double now();
// The same moment in UTC. With a test clock set, the test clock's time: tests keep the machine in UTC.
double utcNow();

// Replaces the clock, for tests; returns the previous one. An empty function restores the system clock.
ClockFunction setClock(ClockFunction clock);

// The system's local time, read once, as a date-time value.
double systemNow();

} // namespace platform
