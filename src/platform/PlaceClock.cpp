#include "platform/PlaceClock.h"

#include "model/DateTime.h"

#include <QDateTime>

#include <chrono>
#include <limits>
#include <utility>

namespace platform {

namespace {

QDateTime utcMoment(std::int64_t utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC);
}

} // namespace

PlaceClock::PlaceClock() : PlaceClock(std::vector<model::Place>(model::placeTable().begin(), model::placeTable().end()))
{
}

PlaceClock::PlaceClock(std::vector<model::Place> places) : places_(std::move(places)) {}

std::optional<PlaceTime> PlaceClock::timeAt(int zone, std::int64_t utcMs)
{
    if (zone < 1 || static_cast<std::size_t>(zone) > places_.size())
        return std::nullopt;
    if (zone != zone_) {
        zone_ = zone;
        timeZone_ = QTimeZone(QByteArray(places_[static_cast<std::size_t>(zone - 1)].timeZoneId));
        from_ = 1;
        until_ = 0;
    }
    if (utcMs < from_ || utcMs >= until_)
        lookUp(utcMs);
    const std::chrono::milliseconds local{utcMs + std::int64_t{offset_} * 1000};
    const auto localSeconds = std::chrono::floor<std::chrono::seconds>(local);
    return PlaceTime{
        model::dateTimeFromSecondsSince1970(localSeconds.count(), static_cast<int>((local - localSeconds).count())),
        offset_};
}

void PlaceClock::lookUp(std::int64_t utcMs)
{
    constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    if (!timeZone_.isValid()) {
        offset_ = places_[static_cast<std::size_t>(zone_ - 1)].fallbackUtcOffsetHours * 3600;
        from_ = kEarliest;
        until_ = kLatest;
        return;
    }
    const QDateTime moment = utcMoment(utcMs);
    offset_ = timeZone_.offsetFromUtc(moment);
    // previousTransition() gives the last transition strictly before its argument: asked a millisecond later, it
    // also gives one that falls on utcMs itself, where the new offset already holds.
    const QTimeZone::OffsetData previous = timeZone_.previousTransition(utcMoment(utcMs + 1));
    const QTimeZone::OffsetData next = timeZone_.nextTransition(moment);
    from_ = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : kEarliest;
    until_ = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : kLatest;
    // Where the database's transitions do not bracket the moment, hold the offset for this millisecond alone.
    if (from_ > utcMs || until_ <= utcMs) {
        from_ = utcMs;
        until_ = utcMs + 1;
    }
}

} // namespace platform
