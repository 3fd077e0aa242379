#include "platform/GeoNamesCities.h"

#include "platform/MessageCatalogue.h"

// GLib's headers name a struct member "signals", which Qt defines as a keyword; this file declares no signals.
#undef signals
#include <geonames.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr const char* kDomain = "geonames";

// A city is a tuple (id, name, state code, state, country code, country, zone, population, latitude, longitude).
// The library's getters give the names in the process's locale; the tuple's own fields are English, and the
// catalogue's messages are keyed by the id, the country code and "country code.state code".
constexpr const char* kCityType = "(sssssssudd)";

struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

QString field(GVariant* tuple, gsize index)
{
    const std::unique_ptr<GVariant, decltype(&g_variant_unref)> child(g_variant_get_child_value(tuple, index),
                                                                      &g_variant_unref);
    return QString::fromUtf8(g_variant_get_string(child.get(), nullptr));
}

QHash<QByteArray, QString> catalogue(const QString& language)
{
    return readMessageCatalogue(messageCataloguePath(kDomain, language));
}

QString translated(const QHash<QByteArray, QString>& messages, const QString& key, const QString& english)
{
    const QString text = messages.value(key.toUtf8());
    return text.isEmpty() ? english : text;
}

} // namespace

std::vector<GeoNamesCity> readGeoNamesCities(const QString& language)
{
    const QString japanese = QStringLiteral("ja");
    const QHash<QByteArray, QString> names = language == QLatin1String("en") ? QHash<QByteArray, QString>()
                                                                             : catalogue(language);
    const QHash<QByteArray, QString> japaneseNames = language == japanese ? names : catalogue(japanese);
    const gint count = geonames_get_n_cities();
    std::vector<GeoNamesCity> cities;
    cities.reserve(std::size_t(std::max(count, 0)));
    for (gint i = 0; i < count; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(i));
        if (!city)
            continue;
        GeoNamesCity entry;
        entry.zoneId = QString::fromUtf8(geonames_city_get_timezone(city.get()));
        entry.countryCode = QString::fromUtf8(geonames_city_get_country_code(city.get()));
        entry.population = geonames_city_get_population(city.get());
        if (g_variant_is_of_type(city.get(), G_VARIANT_TYPE(kCityType))) {
            entry.id = field(city.get(), 0);
            entry.nameEnglish = field(city.get(), 1);
            entry.stateEnglish = field(city.get(), 3);
            const QString stateKey = entry.countryCode + QLatin1Char('.') + field(city.get(), 2);
            entry.name = translated(names, entry.id, entry.nameEnglish);
            entry.nameJapanese = translated(japaneseNames, entry.id, entry.nameEnglish);
            entry.state = translated(names, stateKey, entry.stateEnglish);
        } else {
            // A library of another shape: its names as its getters give them, in no language of ours.
            entry.nameEnglish = entry.name = entry.nameJapanese = QString::fromUtf8(geonames_city_get_name(city.get()));
            entry.stateEnglish = entry.state = QString::fromUtf8(geonames_city_get_state(city.get()));
        }
        if (!entry.nameEnglish.isEmpty() && !entry.zoneId.isEmpty())
            cities.push_back(std::move(entry));
    }
    return cities;
}

} // namespace platform
