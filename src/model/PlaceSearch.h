#pragma once
// Places of one's own: what the place picker's search finds and in which order, the texts a mark's tooltip shows,
// and the next summer-time change a tooltip announces. Plain rules over the names and transitions that
// platform::PlaceDirectory reads from the time-zone database and ICU.
#include "model/DateFormats.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// A place the picker finds: a zone of the time-zone database, or a city of the GeoNames data in its zone.
struct PlaceEntry {
    QString zoneId;         // "Asia/Kolkata", "UTC"
    QString city;           // the city in the clock's language: "コルカタ" (a zone's exemplar city), "ムンバイ"
    QString cityEnglish;    // "Kolkata"
    QString countryCode;    // ISO 3166 "IN"; empty for a zone of no country (UTC, Etc/...)
    QString country;        // in the clock's language: "インド"
    QString countryEnglish; // "India"
    int offsetSeconds = 0;  // the zone's offset from UTC when the list was read

    // A city's alone.
    bool isCity = false;
    QString state;          // its state or province, in the clock's language: "オレゴン州"
    QString stateEnglish;   // "Oregon"
    QStringList otherNames; // more names it is found by: its Japanese name, a former or English name ("Bombay")
    std::uint32_t population = 0;
    bool nameShared = false; // another city of its country has its name: the state tells them apart
};

// A city of one name as the picker shows it: "Portland (Oregon)" where another city of its country is named
// Portland too, else "Portland"; a zone's city as it is.
QString shownCityName(const PlaceEntry& place);

// Marks every city whose name (as shown in the clock's language) another city of the same country has.
void markSharedNames(std::vector<PlaceEntry>& places);

// Former and English names that the city data lacks, each with the city it stands for (by its English name and
// its country).
struct CityAlias {
    const char* alias;       // "Bombay"
    const char* cityEnglish; // "Mumbai"
    const char* countryCode; // "IN"
};
const std::vector<CityAlias>& cityAliases();

// Gives each alias of aliases to the most populous city of places with the alias's English name and country.
void addCityAliases(std::vector<PlaceEntry>& places, const std::vector<CityAlias>& aliases = cityAliases());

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

    // The indices into places() of the places text finds, best first: a place with a name (a city, state or
    // country name in the clock's language or English, a city's other names; for a zone also its id, a part of the
    // id and its offset text) that is the text comes first, then one with a name that starts with it ("India" finds
    // India's Kolkata before "Indian/Maldives"), then one with a name that only contains it; within each, the
    // cities by population (most first), then the zones by city name, then id. A zone is left out where a city
    // found is in that zone and has the zone's city name. An empty text finds every place.
    std::vector<std::size_t> find(const QString& text) const;

private:
    struct Keys {
        QStringList words; // folded names and id parts
        QString sortName;  // the city as shown, for the order
        QString cityKey;   // a zone's city, or a city's name, folded: a city hides the zone it names
        QString cityEnglishKey;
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

// How many days the place's date at utcMs is ahead of the machine's (negative: behind), from their offsets from UTC.
int daysAhead(std::int64_t utcMs, int placeOffsetSeconds, int machineOffsetSeconds);

// The picker's day column: "明日" (tomorrow), "昨日" (yesterday), "+2日" and "-2日" further off; empty for today.
QString dayDifferenceText(int daysAhead);

// "コルカタ\n2024年10月20日(日) 14:35\nUTC+5:30", with a fourth line "10月27日(日) 2:00 に夏時間終了 (UTC+1 → UTC+0)"
// before a summer-time change; a fixed-offset mark's third line is "現地時刻 -9:00" (from the machine's local time).
// Dates and times are written in formats, with QLocale()'s names.
QString markTipText(const MarkTip& tip, const DateFormats& formats);

// A weekday's short name for Qt::DayOfWeek d (Monday 1): "月", in the language the program speaks.
QString weekdayText(int dayOfWeek);

// A place's date and time on one line, as formats writes them with QLocale()'s names: "2024年10月20日(日) 14:35".
QString placeDateTimeText(const QDateTime& wallClock, const DateFormats& formats);

} // namespace model
