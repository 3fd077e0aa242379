#pragma once
// Every place of the system's time-zone database with the names it is known by: the zone ids QTimeZone lists,
// plus UTC, each with its exemplar city and its country in the clock's language and in English, from ICU's CLDR
// data; then the cities of the GeoNames data in those zones (platform/GeoNamesCities.h), their countries named by
// ICU as the zones' are. The list is read once, when it is first asked for (the place picker's first opening), since
// reading all names takes a moment; a single place's names are read on their own.
#include "model/PlaceSearch.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace platform {

class PlaceDirectory {
public:
    // language: the language of the names, as ICU names it ("ja", "en"); empty for Japanese.
    explicit PlaceDirectory(QString language);

    // The language the clock speaks now, as its translation names it: "ja" for the source texts.
    static QString clockLanguage();

    // Every zone, sorted by id, then every city, each with its offset from UTC at utcMs; the names are read at the
    // first call.
    const std::vector<model::PlaceEntry>& places(std::int64_t utcMs);
    // The offset from UTC at utcMs of places()[index].
    int offsetAt(std::size_t index, std::int64_t utcMs) const;

    // One place's names, with its offset from UTC at utcMs; nothing for an id the database does not know.
    std::optional<model::PlaceEntry> place(const QByteArray& zoneId, std::int64_t utcMs) const;

    // The city zoneId is named by, in the clock's language; empty for an id the database does not know.
    static QString cityName(const QByteArray& zoneId);

    // The ISO 3166 code of zoneId's country ("IN" for Asia/Kolkata); empty for a zone of no country or none known.
    static QString countryCode(const QByteArray& zoneId);

    // zoneId's wall clock at utcMs (a QDateTime in UTC whose fields are the wall clock's) and its offset from UTC;
    // nothing for a zone the database does not know.
    struct ZonedTime {
        QDateTime wallClock;
        int offsetSeconds = 0;
    };
    static std::optional<ZonedTime> timeIn(const QByteArray& zoneId, std::int64_t utcMs);

    // Whether the database knows zoneId ("UTC" included).
    static bool knows(const QByteArray& zoneId);

private:
    QString language_;
    std::vector<model::PlaceEntry> places_;
    std::vector<QTimeZone> zones_;    // every zone of places_, in their order
    std::vector<std::size_t> zoneOf_; // places_[i]'s zone, an index into zones_
    bool read_ = false;
};

// The zone's transitions from just after utcMs to 14 days later, and the next summer-time change among them.
std::optional<model::SummerTimeChange> summerTimeChangeAfter(const QByteArray& zoneId, std::int64_t utcMs);

} // namespace platform
