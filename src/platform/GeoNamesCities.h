#pragma once
// The cities of the GeoNames data the geonames library carries (about 24,000 of 15,000 people or more), each with
// its state or province, country, time zone and population, named in English and, through the library's gettext
// catalogue, in a language of one's choice.
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

struct GeoNamesCity {
    QString id;           // GeoNames' own id: "1275339"
    QString name;         // in the language asked for, else English: "ムンバイ"
    QString nameEnglish;  // "Mumbai"
    QString nameJapanese; // "ムンバイ"; English where the catalogue has no Japanese name
    QString state;        // in the language asked for, else English: "マハーラーシュトラ州"
    QString stateEnglish; // "Maharashtra"
    QString countryCode;  // ISO 3166: "IN"
    QString zoneId;       // "Asia/Kolkata"
    std::uint32_t population = 0;
};

// Every city, in the library's order. language: as PlaceDirectory::clockLanguage names it ("ja", "en", "pt_BR").
std::vector<GeoNamesCity> readGeoNamesCities(const QString& language);

} // namespace platform
