#pragma once
// Places of one's own: what the place picker's search finds and in which order, the texts a mark's tooltip shows,
// and the next summer-time change a tooltip announces. Plain rules over the names and transitions that
// platform::PlaceDirectory reads from the time-zone database and ICU.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// One zone of the time-zone database, with the names it is found by.
struct PlaceEntry {
    QString zoneId;         // "Asia/Kolkata", "UTC"
    QString city;           // the exemplar city in the clock's language: "コルカタ"
    QString cityEnglish;    // "Kolkata"
    QString countryCode;    // ISO 3166 "IN"; empty for a zone of no country (UTC, Etc/...)
    QString country;        // in the clock's language: "インド"
    QString countryEnglish; // "India"
    int offsetSeconds = 0;  // the zone's offset from UTC when the list was read
};

// Text folded for matching: compatibility forms (full-width letters and digits), case and the accents of Latin
// letters set aside: "São Paulo" -> "sao paulo", "ＵＴＣ" -> "utc". Japanese kana keep their voicing marks.
QString foldedForSearch(const QString& text);

// An offset from UTC as the picker and the tooltip write it: "UTC+5:30", "UTC+0", "UTC-3", "UTC+5:45".
QString utcOffsetText(int offsetSeconds);

// The picker's search over a list of places, folded once.
class PlaceSearch {
public:
    explicit PlaceSearch(std::vector<PlaceEntry> places);

    const std::vector<PlaceEntry>& places() const { return places_; }

    // The indices into places() of the places text finds, best first: a place with a name (the id, a part of the
    // id, a city or country name in either language, the offset text) that is the text, then one with a name that
    // starts with it ("India" finds India's Kolkata before "Indian/Maldives"), then one with a name that only
    // contains it; within each, by city name, then id. An empty text finds every place.
    std::vector<std::size_t> find(const QString& text) const;

private:
    struct Keys {
        QStringList words; // folded names and id parts
        QString sortName;  // the city as shown, for the order
    };

    std::vector<PlaceEntry> places_;
    std::vector<Keys> keys_;
};

// A change of a zone's offset, as the database lists it.
struct ZoneTransition {
    std::int64_t atUtcMs = 0; // milliseconds since 1970-01-01 00:00 UTC
    int offsetAfter = 0;      // seconds ahead of UTC from then on
    bool daylightAfter = false;
};

// The next summer-time change a tooltip tells of: a transition after nowUtcMs and no more than 14 days later that
// begins or ends summer time, with the offset that held before it.
struct SummerTimeChange {
    std::int64_t atUtcMs = 0;
    int offsetBefore = 0;
    int offsetAfter = 0;
    bool begins = false; // true: summer time begins; false: it ends
    friend bool operator==(const SummerTimeChange&, const SummerTimeChange&) = default;
};

constexpr std::int64_t kSummerTimeNoticeMs = 14LL * 24 * 3600 * 1000;

// transitions: the zone's transitions after nowUtcMs in time order; offsetNow and daylightNow: what holds at
// nowUtcMs. A transition that changes neither the offset nor whether it is summer time is passed over.
std::optional<SummerTimeChange> nextSummerTimeChange(const std::vector<ZoneTransition>& transitions,
                                                     std::int64_t nowUtcMs, int offsetNow, bool daylightNow);

// What a mark's tooltip and accessible description say, one line each.
struct MarkTip {
    QString name;                       // the name of one's own, else the city; empty for a mark without a place
    QDateTime wallClock;                // the place's (or zone's) date and time, as its wall clock shows it
    std::optional<int> utcOffset;       // seconds ahead of UTC, for a place
    std::optional<int> localDifference; // seconds ahead of the machine's local time, for a fixed-offset mark
    std::optional<SummerTimeChange> change;
};

// "コルカタ\n2024年10月20日(日) 14:35\nUTC+5:30", with a fourth line "10月27日(日) 2:00 に夏時間終了 (UTC+1 → UTC+0)"
// before a summer-time change; a fixed-offset mark's third line is "現地時刻 -9:00" (from the machine's local time).
QString markTipText(const MarkTip& tip);

// A weekday's short name for Qt::DayOfWeek d (Monday 1): "月", in the language the program speaks.
QString weekdayText(int dayOfWeek);

// A place's date and time on one line: "2024年10月20日(日) 14:35".
QString placeDateTimeText(const QDateTime& wallClock);

} // namespace model
