#pragma once
// now(): the local wall-clock time to the millisecond as a date-time value, from one replaceable function so that
// tests can set the moment.
#include <functional>

namespace platform {

using ClockFunction = std::function<double()>;

double now();

// Replaces the clock, for tests; returns the previous one. An empty function restores the system clock.
ClockFunction setClock(ClockFunction clock);

// The system's local time, read once, as a date-time value.
double systemNow();

} // namespace platform
