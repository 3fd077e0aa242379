#pragma once
// When several places can meet: the moments of one day at which every place is within its working hours, read on
// each place's own wall clock (summer time included), the columns a planner shows for that day, the next day with
// such moments, and the texts that tell them. Moments are UTC milliseconds since 1970-01-01 00:00.
#include "model/WorkHours.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// A place as the planner reads it: its name, the zone its wall clock follows and how far ahead of that zone it runs
// (a fixed-offset mark is the machine's zone plus its offset; a place of the database is its own zone with nothing
// ahead), and its working hours.
struct MeetingPlace {
    QString name;
    QTimeZone zone;
    std::int64_t aheadMs = 0;
    WorkHours hours;
};

// The place's wall clock at utcMs: a QDateTime in UTC whose fields are what the wall clock shows.
QDateTime wallClockAt(const MeetingPlace& place, std::int64_t utcMs);
// The first moment at which the place's wall clock shows time on date (a skipped time: the first after the gap).
std::int64_t momentAt(const MeetingPlace& place, QDate date, QTime time);

// The moments [from, to).
struct Span {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t lengthMs() const { return to - from; }
    friend bool operator==(const Span&, const Span&) = default;
};

// The day the planner shows: from the first place's midnight of date to its next midnight (23 or 25 hours on the
// days its clock changes).
Span daySpan(const MeetingPlace& first, QDate date);

// The moments within span at which place works, in order, each whole and apart from the next.
std::vector<Span> workingSpans(const MeetingPlace& place, Span span);

// The moments of date (the first place's day) at which every place works; none for no places.
std::vector<Span> overlapOn(const std::vector<MeetingPlace>& places, QDate date);

// The first day after date, at most maxDays later, with an overlap.
std::optional<QDate> nextDayWithOverlap(const std::vector<MeetingPlace>& places, QDate date, int maxDays = 14);

// The columns of date: whole hours of the first place, or half hours where a place's offset from it is not a whole
// number of hours at the day's start. Each column starts at a moment and lasts until the next.
std::int64_t columnLengthMs(const std::vector<MeetingPlace>& places, QDate date);
std::vector<std::int64_t> columnStarts(const std::vector<MeetingPlace>& places, QDate date);
// Whether the column [from, from + length) lies wholly within the overlap.
bool inOverlap(const std::vector<Span>& overlap, std::int64_t from, std::int64_t length);

// What the planner says of a day's overlap in the first place's time: "重なる時間: 16:00–18:00 (2時間)", windows
// joined by "、"; "重なる時間はありません" for none. In the language the program speaks.
QString overlapText(const MeetingPlace& first, const std::vector<Span>& overlap);
// A length: "2時間", "1時間30分", "45分".
QString lengthText(std::int64_t ms);

// What the place's people are doing at utcMs, and for how long more they work where they are at work.
struct WorkState {
    LocalState state = LocalState::Awake;
    std::int64_t workLeftMs = 0; // at work: until the shift ends
};
WorkState workStateAt(const MeetingPlace& place, std::int64_t utcMs);
// "勤務時間 (あと2時間)" (the time left rounded up to the minute), "勤務時間外", "就寝中", "休日".
QString workStateText(const WorkState& state);
// "勤務時間", "勤務時間外", "就寝中", "休日".
QString localStateText(LocalState state);

// A day as the planner marks it: "1月9日(火)".
QString dayText(QDate date);

// The moment utcMs as every place's wall clock shows it, one line each: "1月8日(月) 16:00 東京".
QStringList momentLines(const std::vector<MeetingPlace>& places, std::int64_t utcMs);

// One window on every place's wall clock, places named by their names: "16:00-18:00 Asia/Tokyo = 07:00-09:00
// Europe/London".
QString windowLine(const std::vector<MeetingPlace>& places, Span window);

} // namespace model
