#pragma once
// How far the local wall time is ahead of UTC, in seconds, at a given moment. The clock reads the local time twice
// a second, and the C library's conversion takes its zone's lock and searches the zone's rules every time; the
// offset itself changes only at a zone's transitions, months apart. LocalOffsetCache asks once for each minute and
// answers from that within the minute, where the offset at the minute's first and last seconds agree (a minute
// holding a transition is asked about second by second).
#include <cstdint>

namespace platform {

class LocalOffsetCache {
public:
    // The offset at one moment; false where there is none to give (the moment cannot be converted, or it is a leap
    // second, which no offset describes).
    using Lookup = bool (*)(std::int64_t utcSeconds, std::int64_t& offset);

    constexpr explicit LocalOffsetCache(Lookup lookup) : lookup_(lookup) {}

    // The offset at utcSeconds (seconds since 1970-01-01 00:00 UTC); false where lookup has none.
    bool offsetAt(std::int64_t utcSeconds, std::int64_t& offset);
    // Forgets what it was told: the zone has changed.
    void forget() { from_ = 1, until_ = 0; }

private:
    Lookup lookup_;
    std::int64_t from_ = 1; // the minute [from_, until_) whose offset is offset_; empty at first
    std::int64_t until_ = 0;
    std::int64_t offset_ = 0;
};

// The process's local time zone through localtime_r: the local wall time's fields, read as if they were UTC, less
// the moment. Leap seconds of a zone that counts them are part of the offset.
bool systemLocalOffset(std::int64_t utcSeconds, std::int64_t& offset);

} // namespace platform
