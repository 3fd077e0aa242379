/*
 * Builds the list of places a user can choose from: the system's time zones first, then the
 * GeoNames cities, each tied to one of those zones and named through ICU in the chosen language
 * and in English. The first call of places() does all the reading; later calls only bring the
 * offsets up to date. zones_ holds the time zones, and zoneOf_ runs parallel to places_ and gives
 * each place its index in zones_. place(), timeIn() and the other lookups by zone id work without
 * that list.
 */
#include "platform/PlaceDirectory.h"

#include "platform/GeoNamesCities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTimeZone>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    // The length is passed along and the text is copied, so the result does not depend on the
    // QString staying alive.
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// ICU's names in one language.
class Names {
public:
    // An empty language means Japanese, the same default that places() uses for the cities.
    explicit Names(const QString& language) : locale_(language.isEmpty() ? "ja" : language.toLatin1().constData())
    {
        UErrorCode status = U_ZERO_ERROR;
        zoneNames_.reset(icu::TimeZoneNames::createInstance(locale_, status));
        // Without zone names city() answers an empty string, and entryOf then falls back on the
        // zone's id; the names of countries still work.
        if (U_FAILURE(status))
            zoneNames_.reset();
    }

    // The exemplar city; ICU keeps its names under the canonical id (Asia/Calcutta for Asia/Kolkata).
    QString city(const QString& zoneId) const
    {
        if (!zoneNames_)
            return QString();
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString canonical;
        UBool system = false;
        icu::TimeZone::getCanonicalID(toIcu(zoneId), canonical, system, status);
        if (U_FAILURE(status))
            canonical = toIcu(zoneId);
        icu::UnicodeString name;
        zoneNames_->getExemplarLocationName(canonical, name);
        return fromIcu(name);
    }

    QString country(const QString& code) const
    {
        if (code.isEmpty())
            return QString();
        icu::UnicodeString name;
        // A locale with a country and no language is enough to ask for the country's name; locale_
        // decides the language of the answer.
        icu::Locale("", code.toLatin1().constData()).getDisplayCountry(locale_, name);
        return fromIcu(name);
    }

private:
    icu::Locale locale_;
    std::unique_ptr<icu::TimeZoneNames> zoneNames_;
};

// Falls back on the id as given when ICU does not know it, so that such a zone still has a key in
// byCanonical and can be matched by its own name.
QString canonicalId(const QString& zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool system = false;
    icu::TimeZone::getCanonicalID(toIcu(zoneId), canonical, system, status);
    return U_FAILURE(status) ? zoneId : fromIcu(canonical);
}

// The zone listed in zones (by id) that stands for zoneId: zoneId itself, or the listed zone ICU takes for the same
// (Europe/Kyiv for Europe/Kiev), or one with the same rules (Europe/Kyiv for Europe/Zaporozhye); empty for none.
QString listedZone(const QString& zoneId, const QHash<QString, std::size_t>& zones,
                   const QHash<QString, QString>& byCanonical)
{
    // The tests go from the closest match to the loosest: the id itself, another name of the same
    // zone, then a different zone with the same rules. Turned round, a city could land in a
    // neighbouring zone although its own is listed.
    if (zones.contains(zoneId))
        return zoneId;
    if (const QString listed = byCanonical.value(canonicalId(zoneId)); !listed.isEmpty())
        return listed;
    const icu::UnicodeString id = toIcu(zoneId);
    for (int32_t i = 0, n = icu::TimeZone::countEquivalentIDs(id); i < n; ++i) {
        if (const QString listed = byCanonical.value(canonicalId(fromIcu(icu::TimeZone::getEquivalentID(id, i))));
            !listed.isEmpty())
            return listed;
    }
    return QString();
}

QString countryCode(const QTimeZone& zone)
{
    const QLocale::Territory territory = zone.territory();
    if (territory == QLocale::AnyTerritory || territory == QLocale::World)
        return QString();
    return QLocale::territoryToCode(territory);
}

// The names are filled in a fixed order, since each falls back on the one before: the English city
// on the id, the local city on the English one. Etc/GMT+5 without an exemplar city thus gets its
// id for both. The offset holds for moment only.
model::PlaceEntry entryOf(const QByteArray& zoneId, const QTimeZone& zone, const Names& names, const Names& english,
                          const QDateTime& moment)
{
    model::PlaceEntry entry;
    entry.zoneId = QString::fromLatin1(zoneId);
    entry.city = names.city(entry.zoneId);
    entry.cityEnglish = english.city(entry.zoneId);
    // A zone without a city (UTC, Etc/GMT+5) is named by its id.
    if (entry.cityEnglish.isEmpty())
        entry.cityEnglish = entry.zoneId;
    if (entry.city.isEmpty())
        entry.city = entry.cityEnglish;
    entry.countryCode = countryCode(zone);
    entry.country = names.country(entry.countryCode);
    entry.countryEnglish = english.country(entry.countryCode);
    entry.offsetSeconds = zone.offsetFromUtc(moment);
    return entry;
}

} // namespace

PlaceDirectory::PlaceDirectory(QString language) : language_(std::move(language)) {}

QString PlaceDirectory::clockLanguage()
{
    //: The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are
    //: shown in it.
    return QCoreApplication::translate("platform::PlaceDirectory", "ja");
}

int PlaceDirectory::offsetAt(std::size_t index, std::int64_t utcMs) const
{
    // index counts places, not zones: many cities share one zone, so the way leads through
    // zoneOf_.
    return zones_[zoneOf_[index]].offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
}

const std::vector<model::PlaceEntry>& PlaceDirectory::places(std::int64_t utcMs)
{
    // The caller holds a reference to places_ itself, so a later call changes the offsets in the
    // list it already has.
    if (read_) {
        for (std::size_t i = 0; i < places_.size(); ++i)
            places_[i].offsetSeconds = offsetAt(i, utcMs);
        return places_;
    }
    read_ = true;
    const Names names(language_);
    const Names english(QStringLiteral("en"));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    if (!ids.contains("UTC"))
        ids << QByteArrayLiteral("UTC");
    // Sorted after UTC is added, so that it takes its place among the others.
    std::sort(ids.begin(), ids.end());
    QHash<QString, std::size_t> zoneIndex;
    for (const QByteArray& id : ids) {
        // Qt's own fixed offsets (UTC+05:30) are no places: the search finds the places by their offsets.
        if (id.size() == 9 && id.startsWith("UTC") && (id[3] == '+' || id[3] == '-'))
            continue;
        const QTimeZone zone(id);
        if (zone.isValid()) {
            // The index is taken before zones_ grows, so it is that of the zone pushed below. In
            // this loop the three vectors grow together, and a zone has the same index in zones_
            // and in places_; an entry added to only one of them would break that.
            zoneIndex.insert(QString::fromLatin1(id), zones_.size());
            zoneOf_.push_back(zones_.size());
            places_.push_back(entryOf(id, zone, names, english, now));
            zones_.push_back(zone);
        }
    }
    // The cities, each in a zone the database lists (the data may name a zone by an older id); the names of
    // countries are ICU's, as the zones' are.
    QHash<QString, QString> byCanonical;
    for (auto it = zoneIndex.cbegin(); it != zoneIndex.cend(); ++it)
        byCanonical.insert(canonicalId(it.key()), it.key());
    // Both tables spare repeated ICU lookups, as many cities share a zone or a country. renamed
    // also remembers an empty answer, so an id that matches nothing is searched for once.
    QHash<QString, QString> renamed;
    QHash<QString, std::pair<QString, QString>> countries;
    for (platform::GeoNamesCity& city : readGeoNamesCities(language_.isEmpty() ? QStringLiteral("ja") : language_)) {
        if (!zoneIndex.contains(city.zoneId)) {
            auto known = renamed.constFind(city.zoneId);
            if (known == renamed.cend())
                known = renamed.insert(city.zoneId, listedZone(city.zoneId, zoneIndex, byCanonical));
            city.zoneId = *known;
        }
        const auto zone = zoneIndex.constFind(city.zoneId);
        // A city whose zone found no listed match has an empty id by now and is left out.
        if (zone == zoneIndex.cend())
            continue;
        auto country = countries.constFind(city.countryCode);
        if (country == countries.cend())
            country = countries.insert(city.countryCode,
                                       {names.country(city.countryCode), english.country(city.countryCode)});
        model::PlaceEntry entry;
        entry.isCity = true;
        // From here the city's strings are moved out one by one. The Japanese name is therefore
        // compared with the entry's names, not the city's, and the country code is moved only
        // after it has served as the key above.
        entry.zoneId = std::move(city.zoneId);
        entry.city = std::move(city.name);
        entry.cityEnglish = std::move(city.nameEnglish);
        // The Japanese name is kept as a further name only where it differs from both names shown;
        // with Japanese as the language it is normally the city's name already.
        if (city.nameJapanese != entry.city && city.nameJapanese != entry.cityEnglish)
            entry.otherNames << std::move(city.nameJapanese);
        entry.countryCode = std::move(city.countryCode);
        entry.country = country->first;
        entry.countryEnglish = country->second;
        entry.state = std::move(city.state);
        entry.stateEnglish = std::move(city.stateEnglish);
        entry.population = city.population;
        // The zones' own entries come first in places_, in the order of zones_, so the zone's
        // index finds the entry whose offset was worked out for the same moment.
        entry.offsetSeconds = places_[*zone].offsetSeconds;
        zoneOf_.push_back(*zone);
        places_.push_back(std::move(entry));
    }
    // These take the whole list, so they run once the last city is in. Later calls do not repeat
    // them, as only offsets change then.
    model::markSharedNames(places_);
    model::addCityAliases(places_);
    return places_;
}

// Makes one entry for the zone itself, never for a GeoNames city, and leaves the list unread.
// ICU's names are opened anew on each call, which makes this a lookup for single places rather
// than for a loop.
std::optional<model::PlaceEntry> PlaceDirectory::place(const QByteArray& zoneId, std::int64_t utcMs) const
{
    if (!knows(zoneId))
        return std::nullopt;
    return entryOf(zoneId, QTimeZone(zoneId), Names(language_), Names(QStringLiteral("en")),
                   QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
}

QString PlaceDirectory::cityName(const QByteArray& zoneId)
{
    // The moment 0 only feeds the entry's offset, which is not used here.
    const auto entry = PlaceDirectory(clockLanguage()).place(zoneId, 0);
    return entry ? entry->city : QString();
}

QString PlaceDirectory::countryCode(const QByteArray& zoneId)
{
    if (!knows(zoneId))
        return QString();
    // The qualifier is needed: inside the class the plain name finds this method, which takes an
    // id, and not the function above that takes a QTimeZone.
    return platform::countryCode(QTimeZone(zoneId));
}

std::optional<PlaceDirectory::ZonedTime> PlaceDirectory::timeIn(const QByteArray& zoneId, std::int64_t utcMs)
{
    if (!knows(zoneId))
        return std::nullopt;
    const int offset = QTimeZone(zoneId).offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
    // The result is labelled UTC but carries the place's wall clock, so its date and time can be
    // read off directly. With an offset of 19800 seconds, utcMs 0 gives 05:30 on 1 January 1970.
    // It is not the moment itself and must not be converted again.
    return ZonedTime{QDateTime::fromMSecsSinceEpoch(utcMs + std::int64_t{offset} * 1000, QTimeZone::utc()), offset};
}

bool PlaceDirectory::knows(const QByteArray& zoneId)
{
    // UTC is accepted even where the database does not list it, to agree with places(), which adds
    // it.
    return zoneId == "UTC" || QTimeZone::isTimeZoneIdAvailable(zoneId);
}

std::optional<model::SummerTimeChange> summerTimeChangeAfter(const QByteArray& zoneId, std::int64_t utcMs)
{
    const QTimeZone zone(zoneId);
    if (!zone.isValid() || !zone.hasTransitions())
        return std::nullopt;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
    std::vector<model::ZoneTransition> transitions;
    // The span opens one millisecond after utcMs: a change that falls on utcMs itself already
    // shows in the offset and the daylight state passed on below. It closes after the notice
    // period, so a later change is not reported yet.
    for (const QTimeZone::OffsetData& t : zone.transitions(now.addMSecs(1), now.addMSecs(model::kSummerTimeNoticeMs)))
        transitions.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc, t.daylightTimeOffset != 0});
    return model::nextSummerTimeChange(transitions, utcMs, zone.offsetFromUtc(now), zone.isDaylightTime(now));
}

} // namespace platform
