/*
 * Works out when the working hours of several places coincide on one day of the first place, and
 * puts the result into words. Spans are compared as UTC milliseconds; wallClockAt turns such a
 * moment into a place's clock reading and momentAt goes back, both allowing for the place's
 * aheadMs on top of its time zone. daySpan bounds the day, workingSpans cuts a place's shifts to
 * it and overlapOn intersects them place by place. The column functions divide that same day into
 * equal lengths.
 */
#include "model/MeetingPlan.h"

#include "model/PlaceSearch.h"

#include <QCoreApplication>

#include <algorithm>

namespace model {

namespace {

// Gives the free functions here a tr() with the context model::MeetingPlan; translations are
// looked up under that name.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(model::MeetingPlan)
};

constexpr std::int64_t kHourMs = 3600 * 1000;

// The spans of a and of b both: each sorted, whole and apart.
std::vector<Span> intersection(const std::vector<Span>& a, const std::vector<Span>& b)
{
    std::vector<Span> both;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::int64_t from = std::max(a[i].from, b[j].from);
        const std::int64_t to = std::min(a[i].to, b[j].to);
        // Spans that only touch share nothing. Whichever span ends first can meet nothing later in
        // the other list, so its side moves on.
        if (from < to)
            both.push_back({from, to});
        (a[i].to < b[j].to ? i : j)++;
    }
    return both;
}

QString clockText(QTime time)
{
    return time.toString(QStringLiteral("hh:mm"));
}

} // namespace

QString dayText(QDate date)
{
    return Words::tr("%1月%2日(%3)", "month, day, weekday")
        .arg(date.month())
        .arg(date.day())
        .arg(weekdayText(date.dayOfWeek()));
}

QDateTime wallClockAt(const MeetingPlace& place, std::int64_t utcMs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, place.zone);
    // The zone's reading is relabelled as UTC so that adding aheadMs is plain arithmetic, with no
    // daylight-saving jump in it. The result's own epoch count is therefore a clock reading, not
    // the moment.
    const QDateTime fields(local.date(), local.time(), QTimeZone::utc());
    return fields.addMSecs(place.aheadMs);
}

std::int64_t momentAt(const MeetingPlace& place, QDate date, QTime time)
{
    // The zone's wall clock runs aheadMs behind the place's.
    const QDateTime inZone = QDateTime(date, time, QTimeZone::utc()).addMSecs(-place.aheadMs);
    // Taking off aheadMs can change the date, so both parts come from inZone: 00:00 at a place
    // five minutes ahead is 23:55 of the day before in the zone.
    return wallClockMoment(place.zone, inZone.date(), inZone.time());
}

Span daySpan(const MeetingPlace& first, QDate date)
{
    // Both ends are midnights on the first place's clock, so a day on which the clocks change may
    // last 23 or 25 hours.
    return {momentAt(first, date, QTime(0, 0)), momentAt(first, date.addDays(1), QTime(0, 0))};
}

std::vector<Span> workingSpans(const MeetingPlace& place, Span span)
{
    std::vector<Span> spans;
    if (span.to <= span.from)
        return spans;
    // A shift that starts the day before the span's first day may still run into it.
    const QDate last = wallClockAt(place, span.to).date();
    for (QDate date = wallClockAt(place, span.from).date().addDays(-1); date <= last; date = date.addDays(1)) {
        // The day a shift starts decides whether it is worked: Friday's 22:00 to 06:00 still
        // counts on a free Saturday morning.
        if (!worksOn(place.hours, date))
            continue;
        // An end no later than the start falls on the next day: 22:00 to 06:00 ends tomorrow, and
        // 00:00 to 00:00 lasts the whole day.
        const QDate endDay = place.hours.start < place.hours.end ? date : date.addDays(1);
        // Cut to the span, a shift wholly outside it ends up with from at or past to and is
        // dropped.
        const std::int64_t from = std::max(span.from, momentAt(place, date, place.hours.start));
        const std::int64_t to = std::min(span.to, momentAt(place, endDay, place.hours.end));
        if (from >= to)
            continue;
        // Shifts that meet (every day past midnight, 00:00 to 00:00) are one.
        if (!spans.empty() && spans.back().to >= from)
            spans.back().to = std::max(spans.back().to, to);
        else
            spans.push_back({from, to});
    }
    return spans;
}

std::vector<Span> overlapOn(const std::vector<MeetingPlace>& places, QDate date)
{
    if (places.empty())
        return {};
    const Span day = daySpan(places.front(), date);
    // Starting from the whole day, each place, the first included, can only narrow what is left,
    // so an empty result is final.
    std::vector<Span> overlap{day};
    for (const MeetingPlace& place : places) {
        overlap = intersection(overlap, workingSpans(place, day));
        if (overlap.empty())
            break;
    }
    return overlap;
}

std::optional<QDate> nextDayWithOverlap(const std::vector<MeetingPlace>& places, QDate date, int maxDays)
{
    // The search begins the day after date and includes the day maxDays ahead; a maxDays of 0
    // finds nothing.
    for (int days = 1; days <= maxDays; ++days) {
        if (!overlapOn(places, date.addDays(days)).empty())
            return date.addDays(days);
    }
    return std::nullopt;
}

std::int64_t columnLengthMs(const std::vector<MeetingPlace>& places, QDate date)
{
    if (places.empty())
        return kHourMs;
    const std::int64_t start = daySpan(places.front(), date).from;
    // A clock reading counted as if it were UTC, less the moment itself, is how far that clock
    // runs ahead of UTC.
    const std::int64_t firstAhead = wallClockAt(places.front(), start).toMSecsSinceEpoch() - start;
    for (const MeetingPlace& place : places) {
        const std::int64_t ahead = wallClockAt(place, start).toMSecsSinceEpoch() - start;
        // With places at +9:00 and +5:30 the difference is -3.5 hours, which leaves -30 minutes,
        // so the columns are half hours. Offsets are taken at the start of the day only.
        if ((ahead - firstAhead) % kHourMs != 0)
            return kHourMs / 2;
    }
    return kHourMs;
}

std::vector<std::int64_t> columnStarts(const std::vector<MeetingPlace>& places, QDate date)
{
    std::vector<std::int64_t> starts;
    if (places.empty())
        return starts;
    const Span day = daySpan(places.front(), date);
    const std::int64_t length = columnLengthMs(places, date);
    // Steps are in elapsed time, so a 23-hour day gets 23 columns of an hour.
    for (std::int64_t at = day.from; at < day.to; at += length)
        starts.push_back(at);
    return starts;
}

bool inOverlap(const std::vector<Span>& overlap, std::int64_t from, std::int64_t length)
{
    // The stretch must lie whole within a single span; one that reaches across a gap or past an
    // end does not count.
    return std::any_of(overlap.begin(), overlap.end(),
                       [&](const Span& span) { return span.from <= from && from + length <= span.to; });
}

QString lengthText(std::int64_t ms)
{
    // Seconds are dropped. 90 minutes gives both parts, 120 the hours alone, and 0 also takes the
    // hours form.
    const std::int64_t minutes = ms / 60000;
    if (minutes % 60 == 0)
        return Words::tr("%1時間").arg(minutes / 60);
    if (minutes < 60)
        return Words::tr("%1分").arg(minutes);
    return Words::tr("%1時間%2分").arg(minutes / 60).arg(minutes % 60);
}

QString overlapText(const MeetingPlace& first, const std::vector<Span>& overlap)
{
    if (overlap.empty())
        return Words::tr("重なる時間はありません");
    QStringList windows;
    for (const Span& span : overlap) {
        // The times are on the first place's clock without a date, so a window that lasts to the
        // end of the day reads 00:00 there.
        windows << Words::tr("%1–%2 (%3)", "from, to, length")
                       .arg(clockText(wallClockAt(first, span.from).time()),
                            clockText(wallClockAt(first, span.to).time()), lengthText(span.lengthMs()));
    }
    return Words::tr("重なる時間: %1").arg(windows.join(Words::tr("、")));
}

WorkState workStateAt(const MeetingPlace& place, std::int64_t utcMs)
{
    const QDateTime wallClock = wallClockAt(place, utcMs);
    WorkState state;
    state.state = localStateAt(place.hours, wallClock.date(), wallClock.time());
    // The shift under way may have begun yesterday, so its end is reckoned from its start day: at
    // 02:00 in a 22:00 to 06:00 shift the end is 06:00 today, four hours off.
    if (const std::optional<QDate> shiftDay = shiftDayAt(place.hours, wallClock.date(), wallClock.time())) {
        const QDate endDay = place.hours.start < place.hours.end ? *shiftDay : shiftDay->addDays(1);
        state.workLeftMs = momentAt(place, endDay, place.hours.end) - utcMs;
    }
    return state;
}

QString localStateText(LocalState state)
{
    switch (state) {
    case LocalState::Working:
        return Words::tr("勤務時間");
    case LocalState::Awake:
        return Words::tr("勤務時間外");
    case LocalState::Asleep:
        return Words::tr("就寝中");
    case LocalState::DayOff:
        return Words::tr("休日");
    }
    // A value that no case names gives an empty text.
    return QString();
}

QString workStateText(const WorkState& state)
{
    if (state.state != LocalState::Working)
        return localStateText(state.state);
    // Rounded up to whole minutes, so that the last 30 seconds of a shift read as 1 minute and not
    // as 0.
    const std::int64_t minutes = (state.workLeftMs + 59999) / 60000;
    return Words::tr("勤務時間 (あと%1)").arg(lengthText(minutes * 60000));
}

QStringList momentLines(const std::vector<MeetingPlace>& places, std::int64_t utcMs)
{
    QStringList lines;
    for (const MeetingPlace& place : places) {
        const QDateTime wallClock = wallClockAt(place, utcMs);
        // The day stands on every line because one moment can fall on different dates at different
        // places.
        lines << Words::tr("%1 %2 %3", "day, time, place")
                     .arg(dayText(wallClock.date()), clockText(wallClock.time()), place.name);
    }
    return lines;
}

QString windowLine(const std::vector<MeetingPlace>& places, Span window)
{
    QStringList parts;
    for (const MeetingPlace& place : places) {
        // The same two moments are read on each place's clock, so the parts joined by the equals
        // sign all name one window.
        parts << QStringLiteral("%1-%2 %3")
                     .arg(clockText(wallClockAt(place, window.from).time()),
                          clockText(wallClockAt(place, window.to).time()), place.name);
    }
    return parts.join(QStringLiteral(" = "));
}

} // namespace model
