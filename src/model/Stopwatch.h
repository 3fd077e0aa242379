#pragma once
// A stopwatch: start, stop, lap and reset, and the laps taken, each with its own time and the total at its end. It
// reads one monotonic clock, given to it, in milliseconds from any start: a clock that nobody sets (the program
// gives it platform::elapsedMs), so that setting the machine's time moves nothing here.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace model {

class Stopwatch {
public:
    using Clock = std::function<std::int64_t()>;
    explicit Stopwatch(Clock clock);

    struct Lap {
        std::int64_t lapMs = 0;   // from the lap before (or the start) to this one
        std::int64_t totalMs = 0; // from the start to this lap
        friend bool operator==(const Lap&, const Lap&) = default;
    };

    bool running() const { return running_; }
    // The time measured so far: while running, up to the clock's reading now.
    std::int64_t elapsedMs() const;
    // Laps in the order taken.
    const std::vector<Lap>& laps() const { return laps_; }

    // Each does what its button says and nothing where it cannot: start runs on from the time stopped at, stop
    // keeps the time, lap (only while running) ends a lap at now, reset (only while stopped) clears time and laps.
    void start();
    void stop();
    void lap();
    void reset();

    // A time as the stopwatch shows it, with tenths (cut, not rounded: 0.99 s shows 0.9): "0:00:05.3",
    // "1:02:03.4"; minutes and seconds alone below an hour would change the width as it runs.
    static QString timeText(std::int64_t ms);
    // The laps at indices (of laps()) as text, one a line in the order given: its number (from 1), its own time and
    // the total, separated by tabs, so that a spreadsheet takes them as three columns: "1\t0:00:05.3\t0:00:05.3\n".
    QString lapsText(const std::vector<std::size_t>& indices) const;

private:
    Clock clock_;
    bool running_ = false;
    std::int64_t startedAt_ = 0;  // the clock's reading when last started
    std::int64_t measuredMs_ = 0; // the time measured before it was last started
    std::vector<Lap> laps_;
};

} // namespace model
