/*
 * Time is kept as a banked sum plus, while running, the clock's advance since the last start, so
 * pauses add nothing.
 */
#include "model/Stopwatch.h"

#include <algorithm>
#include <utility>

namespace model {

Stopwatch::Stopwatch(Clock clock) : clock_(std::move(clock)) {}

std::int64_t Stopwatch::elapsedMs() const
{
    return running_ ? measuredMs_ + (clock_() - startedAt_) : measuredMs_;
}

void Stopwatch::start()
{
    if (running_)
        return;
    startedAt_ = clock_();
    running_ = true;
}

void Stopwatch::stop()
{
    if (!running_)
        return;
    // Must come before the flag is cleared: elapsedMs() counts the current stretch only while
    // running_ is true.
    measuredMs_ = elapsedMs();
    running_ = false;
}

void Stopwatch::lap()
{
    if (!running_)
        return;
    const std::int64_t total = elapsedMs();
    // Totals of 5300 and then 8000 give laps of 5300 and 2700.
    laps_.push_back({total - (laps_.empty() ? 0 : laps_.back().totalMs), total});
}

void Stopwatch::reset()
{
    if (running_)
        return;
    measuredMs_ = 0;
    laps_.clear();
}

QString Stopwatch::timeText(std::int64_t ms)
{
    // Negative times show as zero; 3723450 ms gives 37234 tenths, 3723 whole seconds, hence
    // "1:02:03.4".
    const std::int64_t tenths = std::max<std::int64_t>(ms, 0) / 100;
    const std::int64_t seconds = tenths / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString Stopwatch::lapsText(const std::vector<std::size_t>& indices) const
{
    QString text;
    for (const std::size_t i : indices) {
        // An index past the last lap is skipped.
        if (i < laps_.size())
            text += QStringLiteral("%1\t%2\t%3\n").arg(i + 1).arg(timeText(laps_[i].lapMs), timeText(laps_[i].totalMs));
    }
    return text;
}

} // namespace model
