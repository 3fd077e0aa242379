/*
 * Prepares a list of cities and time zones for searching, ranks what a typed text finds in it, and
 * writes the offsets, day differences and summer-time changes shown with a place. Names are folded
 * once when the search is built and the query is folded the same way, so matching is plain string
 * comparison. Shared-name marks and aliases are written into the entries beforehand: an alias
 * added to a list after the search was built from it is not found. Offsets are seconds and moments
 * are UTC milliseconds, so offsets are scaled by 1000 before they are added.
 */
#include "model/PlaceSearch.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace model {

namespace {

// Gives the free functions below a tr() in the context model::PlaceSearch. The QT_TRANSLATE_NOOP
// strings name the same context, as their translations would not be found otherwise.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(model::PlaceSearch)
};

// "+5:30", "-3", "+0": hours, and minutes where there are any.
QString signedHoursText(int offsetSeconds)
{
    // The sign is handled apart from the magnitude, so a negative offset divides like a positive
    // one: -12600 seconds are 210 minutes, which gives "-3:30".
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text = QLatin1Char(offsetSeconds < 0 ? '-' : '+') + QString::number(minutes / 60);
    if (minutes % 60 != 0)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

QString weekdayText(int dayOfWeek)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated at each call, so
    // the result follows the language in use then.
    static constexpr std::array<const char*, 7> kWeekdays{
        QT_TRANSLATE_NOOP("model::PlaceSearch", "月"), QT_TRANSLATE_NOOP("model::PlaceSearch", "火"),
        QT_TRANSLATE_NOOP("model::PlaceSearch", "水"), QT_TRANSLATE_NOOP("model::PlaceSearch", "木"),
        QT_TRANSLATE_NOOP("model::PlaceSearch", "金"), QT_TRANSLATE_NOOP("model::PlaceSearch", "土"),
        QT_TRANSLATE_NOOP("model::PlaceSearch", "日")};
    // Days outside 1..7 are clamped, so 0 reads as Monday and 8 as Sunday instead of indexing past
    // the array.
    return Words::tr(kWeekdays[std::size_t(std::clamp(dayOfWeek, 1, 7) - 1)]);
}

QString foldedForSearch(const QString& text)
{
    // Decomposing splits "ã" into "a" and U+0303, which the loop drops. "ガ" splits into "カ" and
    // U+3099, which lies outside the dropped range and is joined again by the final composition.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // The combining accents of Latin, Greek and Cyrillic letters; a kana's voicing mark stays.
        if (c.unicode() >= 0x0300 && c.unicode() <= 0x036F)
            continue;
        kept += c;
    }
    return kept.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString utcOffsetText(int offsetSeconds)
{
    return QStringLiteral("UTC") + signedHoursText(offsetSeconds);
}

QString shownCityName(const PlaceEntry& place)
{
    // A shared name without a state stays bare, as there is nothing to tell it apart by.
    if (!place.isCity || !place.nameShared || place.state.isEmpty())
        return place.city;
    return Words::tr("%1 (%2)", "city (its state or province)").arg(place.city, place.state);
}

void markSharedNames(std::vector<PlaceEntry>& places)
{
    // The counts must be complete before an entry is marked, hence two passes: a single one would
    // miss the first of two cities with the same name.
    QHash<QString, int> cities; // "IN/ムンバイ" -> how many
    const auto key = [](const PlaceEntry& place) { return place.countryCode + QLatin1Char('/') + place.city; };
    for (const PlaceEntry& place : places)
        if (place.isCity)
            ++cities[key(place)];
    for (PlaceEntry& place : places)
        place.nameShared = place.isCity && cities.value(key(place)) > 1;
}

const std::vector<CityAlias>& cityAliases()
{
    static const std::vector<CityAlias> aliases{
        {"Bombay", "Mumbai", "IN"},           {"Bangalore", "Bengaluru", "IN"}, {"Madras", "Chennai", "IN"},
        {"Calcutta", "Kolkata", "IN"},        {"Peking", "Beijing", "CN"},      {"Canton", "Guangzhou", "CN"},
        {"Saigon", "Ho Chi Minh City", "VN"}, {"Rangoon", "Yangon", "MM"},
    };
    return aliases;
}

void addCityAliases(std::vector<PlaceEntry>& places, const std::vector<CityAlias>& aliases)
{
    for (const CityAlias& alias : aliases) {
        // The pointer stays valid because the vector is not resized here. On equal populations the
        // strict comparison keeps the city that comes first in the list.
        PlaceEntry* city = nullptr;
        for (PlaceEntry& place : places) {
            if (place.isCity && place.cityEnglish == QLatin1String(alias.cityEnglish) &&
                place.countryCode == QLatin1String(alias.countryCode) &&
                (city == nullptr || place.population > city->population))
                city = &place;
        }
        if (city != nullptr)
            city->otherNames << QString::fromUtf8(alias.alias);
    }
}

PlaceSearch::PlaceSearch(std::vector<PlaceEntry> places) : places_(std::move(places))
{
    // keys_[i] belongs to places_[i]; find() relies on both having the same length and order.
    keys_.reserve(places_.size());
    for (const PlaceEntry& place : places_) {
        Keys keys;
        QStringList names{place.city, place.cityEnglish, place.country, place.countryEnglish};
        if (place.isCity) {
            names << place.otherNames << place.state << place.stateEnglish;
        } else {
            // Both forms of the offset are kept, so "UTC+5:30" and "+5:30" each match a whole
            // name.
            names << place.zoneId << utcOffsetText(place.offsetSeconds) << signedHoursText(place.offsetSeconds);
            // "America/Argentina/Buenos_Aires": "Argentina", "Buenos Aires" and "Argentina/Buenos Aires" too.
            const QStringList parts = place.zoneId.split(QLatin1Char('/'));
            for (qsizetype i = 1; i < parts.size(); ++i)
                names << parts.mid(i).join(QLatin1Char('/'));
            for (const QString& part : parts)
                names << part;
        }
        // Underscores become spaces here and in find(), so "New_York" and "new york" meet in one
        // form. An empty name is left out because it would equal an empty query and lift its place
        // to rank 0.
        for (QString& name : names) {
            name.replace(QLatin1Char('_'), QLatin1Char(' '));
            if (!name.isEmpty())
                keys.words << foldedForSearch(name);
        }
        keys.words.removeDuplicates();
        keys.sortName = place.city.isEmpty() ? place.zoneId : place.city;
        keys.cityKey = foldedForSearch(place.city);
        keys.cityEnglishKey = foldedForSearch(place.cityEnglish);
        keys_.push_back(std::move(keys));
    }
}

std::vector<std::size_t> PlaceSearch::find(const QString& text) const
{
    QString wanted = foldedForSearch(text.trimmed());
    wanted.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Rank 0: a name is the text; 1: a name starts with it; 2: a name contains it.
    constexpr int kNotFound = 3;
    std::vector<std::pair<int, std::size_t>> found;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        int rank = kNotFound;
        for (const QString& word : keys_[i].words) {
            // Nothing beats an exact match, so the remaining words are skipped. Otherwise the loop
            // goes on, as a later word may still improve rank 2 to 1. An empty query is a prefix
            // of every word, which gives the places found rank 1 and leaves their order to the
            // comparisons below.
            if (word == wanted) {
                rank = 0;
                break;
            }
            if (word.startsWith(wanted))
                rank = std::min(rank, 1);
            else if (rank == kNotFound && word.contains(wanted))
                rank = 2;
        }
        if (rank < kNotFound)
            found.emplace_back(rank, i);
    }
    std::stable_sort(found.begin(), found.end(), [this](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const PlaceEntry& p = places_[a.second];
        const PlaceEntry& q = places_[b.second];
        // Cities are separated from zones first, so the population test below only meets two
        // cities. Entries that tie on everything keep their list order through the stable sort.
        if (p.isCity != q.isCity)
            return p.isCity;
        if (p.isCity && p.population != q.population)
            return p.population > q.population;
        const int byName = keys_[a.second].sortName.compare(keys_[b.second].sortName);
        if (byName != 0)
            return byName < 0;
        return p.zoneId < q.zoneId;
    });
    // The zones that a city found names: "Kolkata" finds the city, not the city and its zone.
    QSet<QString> named;
    for (const auto& [rank, i] : found) {
        if (!places_[i].isCity)
            continue;
        // The zone id is part of the key, so a city hides only an entry of its own zone, not one
        // elsewhere with the same city name.
        named.insert(places_[i].zoneId + QLatin1Char('\n') + keys_[i].cityKey);
        named.insert(places_[i].zoneId + QLatin1Char('\n') + keys_[i].cityEnglishKey);
    }
    std::vector<std::size_t> result;
    result.reserve(found.size());
    for (const auto& [rank, i] : found) {
        // A match on either the shown or the English name hides the zone. Filtering after the sort
        // keeps the ranking intact.
        if (places_[i].isCity || (!named.contains(places_[i].zoneId + QLatin1Char('\n') + keys_[i].cityKey) &&
                                  !named.contains(places_[i].zoneId + QLatin1Char('\n') + keys_[i].cityEnglishKey)))
            result.push_back(i);
    }
    return result;
}

int daysAhead(std::int64_t utcMs, int placeOffsetSeconds, int machineOffsetSeconds)
{
    constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
    const auto day = [&](int offsetSeconds) {
        const std::int64_t local = utcMs + std::int64_t{offsetSeconds} * 1000;
        // Integer division truncates towards zero, so negative values are shifted first: -1 ms
        // becomes -86,400,000 / 86,400,000 = -1, the day before 1970-01-01, rather than day 0.
        return local >= 0 ? local / kDayMs : (local - kDayMs + 1) / kDayMs;
    };
    // At 20:00 UTC a place 9 hours ahead already reads 05:00 of the next day, while a machine at
    // offset 0 is still on the old date: the result is 1.
    return int(day(placeOffsetSeconds) - day(machineOffsetSeconds));
}

QString dayDifferenceText(int daysAhead)
{
    switch (daysAhead) {
    case 0:
        return QString();
    case 1:
        //: The place's date is the machine's tomorrow.
        return Words::tr("明日", "day column");
    case -1:
        //: The place's date is the machine's yesterday.
        return Words::tr("昨日", "day column");
    default:
        // QString::number writes the minus itself, so only the plus has to be added.
        return Words::tr("%1日", "day column: days ahead (+2) or behind (-2)")
            .arg((daysAhead > 0 ? QStringLiteral("+") : QString()) + QString::number(daysAhead));
    }
}

std::optional<SummerTimeChange> nextSummerTimeChange(const std::vector<ZoneTransition>& transitions,
                                                     std::int64_t nowUtcMs, int offsetNow, bool daylightNow)
{
    int offset = offsetNow;
    bool daylight = daylightNow;
    for (const ZoneTransition& t : transitions) {
        if (t.atUtcMs <= nowUtcMs)
            continue;
        // Stopping here relies on the transitions being in time order. A change exactly 14 days
        // ahead still counts.
        if (t.atUtcMs > nowUtcMs + kSummerTimeNoticeMs)
            break;
        if (t.daylightAfter != daylight)
            return SummerTimeChange{t.atUtcMs, offset, t.offsetAfter, t.daylightAfter};
        // A shift of offset without a switch of summer time is not announced, but it is carried
        // forward so that a later announcement names the offset in force just before it.
        offset = t.offsetAfter;
        daylight = t.daylightAfter;
    }
    return std::nullopt;
}

QString placeDateTimeText(const QDateTime& wallClock, const DateFormats& formats)
{
    return QLocale().toString(wallClock, formats.dateTime);
}

QString markTipText(const MarkTip& tip, const DateFormats& formats)
{
    QStringList lines;
    if (!tip.name.isEmpty())
        lines << tip.name;
    lines << placeDateTimeText(tip.wallClock, formats);
    // The UTC offset wins if both values are set. For the local difference, signedHoursText leaves
    // out zero minutes, so ":00" is appended: -32400 gives "-9:00".
    if (tip.utcOffset)
        lines << utcOffsetText(*tip.utcOffset);
    else if (tip.localDifference)
        lines << Words::tr("ローカル時刻との差 %1")
                     .arg(signedHoursText(*tip.localDifference) +
                          (*tip.localDifference % 3600 == 0 ? QStringLiteral(":00") : QString()));
    if (tip.change) {
        // The moment as the place's wall clock shows it just before the change.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(
            tip.change->atUtcMs + std::int64_t{tip.change->offsetBefore} * 1000, QTimeZone::utc());
        const QString when = QLocale().toString(at, formats.monthDayTime);
        const QString offsets = QStringLiteral("%1 → %2").arg(utcOffsetText(tip.change->offsetBefore),
                                                              utcOffsetText(tip.change->offsetAfter));
        lines << (tip.change->begins ? Words::tr("%1 に夏時間開始 (%2)") : Words::tr("%1 に夏時間終了 (%2)"))
                     .arg(when, offsets);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace model
