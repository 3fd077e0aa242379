#pragma once
// Every place of the system's time-zone database with the names it is known by: the zone ids QTimeZone lists,
// plus UTC, each with its exemplar city and its country in the clock's language and in English, from ICU's CLDR
// data. The list is read once, when it is first asked for (the place picker's first opening), since reading all
// names takes a moment; a single place's names are read on their own.
#include "model/PlaceSearch.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

class PlaceDirectory {
public:
    // language: the clock's language as the program's translation names it ("en"; empty for Japanese).
    explicit PlaceDirectory(QString language);

    // Every place, sorted by zone id; read at the first call.
    const std::vector<model::PlaceEntry>& places();

    // One place's names, with its offset from UTC at utcMs; nothing for an id the database does not know.
    std::optional<model::PlaceEntry> place(const QByteArray& zoneId, std::int64_t utcMs) const;

    // Whether the database knows zoneId ("UTC" included).
    static bool knows(const QByteArray& zoneId);

private:
    QString language_;
    std::vector<model::PlaceEntry> places_;
    bool read_ = false;
};

// The zone's transitions from just after utcMs to 14 days later, and the next summer-time change among them.
std::optional<model::SummerTimeChange> summerTimeChangeAfter(const QByteArray& zoneId, std::int64_t utcMs);

} // namespace platform
