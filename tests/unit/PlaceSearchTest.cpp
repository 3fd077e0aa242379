// Places of one's own: the picker's search over the whole database with ICU's names in Japanese and English (ids,
// parts of ids, cities, countries, accents, case, offsets, the ranking) and over the GeoNames cities (their names in
// both languages, former names, cities before zones and no zone twice, cities of one name told apart by their
// state), the day a place's date stands at against the machine's across the date line, the time of places of one's own
// across both summer-time changes, the summer-time change a tooltip announces, and a mark's tooltip text.
#include "model/PlaceSearch.h"
#include "model/DateTime.h"
#include "platform/PlaceClock.h"
#include "platform/PlaceDirectory.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

// Checks the picker's search, the naming of places, day counting, offset text, summer-time changes
// and mark tooltips against expected results. Before the other tests, initTestCase builds two
// indexes from the real place directory, one in Japanese and one in English, and the tests of real
// data read them from there. Tests of ranking, merging, aliases and shared names use small
// hand-made lists instead, so that their expected order follows from the rules alone. Each method
// ending in _data fills a table whose rows Qt Test hands one at a time to the method of the same
// name, which fetches the columns by name. Moments are fixed UTC times written in the tests, so
// the day of the run plays no part.
class PlaceSearchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void findsPlaces_data();
    void findsPlaces();
    void ranksStartsBeforeContains_data();
    void ranksStartsBeforeContains();
    void findsNothingForNonsense();
    void findsCities_data();
    void findsCities();
    void mergesCitiesAndZones_data();
    void mergesCitiesAndZones();
    void givesAliasesToTheirCities_data();
    void givesAliasesToTheirCities();
    void everyAliasFindsItsCity_data();
    void everyAliasFindsItsCity();
    void tellsCitiesOfOneNameApart();
    void sharedNamesInTheData_data();
    void sharedNamesInTheData();
    void countsDaysAcrossTheDateLine_data();
    void countsDaysAcrossTheDateLine();
    void foldsText_data();
    void foldsText();
    void writesOffsets_data();
    void writesOffsets();
    void directoryNamesPlaces_data();
    void directoryNamesPlaces();
    void placeOfOwnFollowsSummerTime_data();
    void placeOfOwnFollowsSummerTime();
    void announcesSummerTimeChange_data();
    void announcesSummerTimeChange();
    void writesMarkTip_data();
    void writesMarkTip();

private:
    // Optional because both indexes are filled only in initTestCase, which Qt Test runs once
    // before the first test. The tests dereference them without asking, which holds because Qt
    // Test runs no test function after a failed initTestCase.
    std::optional<model::PlaceSearch> japanese_;
    std::optional<model::PlaceSearch> english_;
};

namespace {

// find returns positions in the list of the search it was called on, best first. The order is
// kept, so comparing the ids also compares the ranking, and the positions mean nothing to another
// search.
QStringList idsOf(const model::PlaceSearch& search, const std::vector<std::size_t>& found)
{
    QStringList ids;
    for (const std::size_t i : found)
        ids << search.places()[i].zoneId;
    return ids;
}

// Builds a zone entry by hand. The local and the English name are the same text, so a test does
// not depend on the language. The offset and isCity keep their defaults; a test that searches by
// offset must set offsetSeconds itself.
model::PlaceEntry zone(const char* id, const char* city, const char* country)
{
    model::PlaceEntry p;
    p.zoneId = QString::fromLatin1(id);
    p.city = p.cityEnglish = QString::fromUtf8(city);
    p.country = p.countryEnglish = QString::fromUtf8(country);
    return p;
}

// Builds on zone and adds what a city has besides. The name comes first and the id second, the
// other way round than in zone; both are plain character pointers, so a swapped pair would still
// compile.
model::PlaceEntry city(const char* name, const char* id, const char* code, const char* country, const char* state,
                       std::uint32_t population)
{
    model::PlaceEntry p = zone(id, name, country);
    p.isCity = true;
    p.countryCode = QString::fromLatin1(code);
    p.state = p.stateEnglish = QString::fromUtf8(state);
    p.population = population;
    return p;
}

// "C:Mumbai" for a city, "Z:Asia/Kolkata" for a zone.
QStringList namesOf(const model::PlaceSearch& search, const std::vector<std::size_t>& found)
{
    QStringList names;
    for (const std::size_t i : found) {
        const model::PlaceEntry& p = search.places()[i];
        // The prefix is needed because a city and a zone can bear the same name: without it the
        // city Kolkata and the zone of Kolkata would be hard to tell apart in a failed comparison.
        names << (p.isCity ? QStringLiteral("C:") + p.cityEnglish : QStringLiteral("Z:") + p.zoneId);
    }
    return names;
}

// The text must end in Z: without it Qt reads an ISO moment as local time, and the result would
// shift with the machine's zone. The text is not checked here, so a row has to hold a well-formed
// moment.
std::int64_t utcMs(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
}

} // namespace

void PlaceSearchTest::initTestCase()
{
    platform::PlaceDirectory japanese{QStringLiteral("ja")};
    platform::PlaceDirectory english{QStringLiteral("en")};
    // A fixed moment, because a zone's offset depends on the date and the rows that search by
    // offset must find the same places on whatever day the tests run.
    const std::int64_t now = utcMs("2024-06-01T00:00:00Z");
    japanese_.emplace(japanese.places(now));
    english_.emplace(english.places(now));
    // A lower bound and not an exact count, as the number of zones and cities changes with the
    // installed data. It stops the run early if the directory comes back empty or nearly so.
    QVERIFY(japanese_->places().size() > 400);
    const auto hasUtc = [](const model::PlaceEntry& p) { return p.zoneId == QLatin1String("UTC"); };
    QVERIFY(std::any_of(japanese_->places().begin(), japanese_->places().end(), hasUtc));
    // Qt's own fixed offsets are not listed as places.
    const auto isOffset = [](const model::PlaceEntry& p) { return p.zoneId == QLatin1String("UTC+05:30"); };
    // One id stands as the sample for the whole group. If it were listed, it would also be a
    // second answer to a search for "+5:30", beside the real places.
    QVERIFY(std::none_of(japanese_->places().begin(), japanese_->places().end(), isOffset));
}

// Each row gives the language of the index, the text typed and the zone id that must come first.
// Only the id is compared, so a city that lies in the zone satisfies a row just as the zone's own
// entry does.
void PlaceSearchTest::findsPlaces_data()
{
    QTest::addColumn<bool>("inJapanese");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zone");

    QTest::newRow("part of the id") << true << "Kolkata"
                                    << "Asia/Kolkata";
    QTest::newRow("whole id") << true << "Asia/Kolkata"
                              << "Asia/Kolkata";
    QTest::newRow("id, other case") << false << "asia/kolkata"
                                    << "Asia/Kolkata";
    // Typed with a space and in lower case where the id has an underscore and capitals; the next
    // row writes the underscore itself.
    QTest::newRow("part of a three-part id") << false << "buenos aires"
                                             << "America/Argentina/Buenos_Aires";
    QTest::newRow("id with its underscore") << false << "Sao_Paulo"
                                            << "America/Sao_Paulo";
    QTest::newRow("city in Japanese") << true << "サンパウロ"
                                      << "America/Sao_Paulo";
    QTest::newRow("city in kanji") << true << "東京"
                                   << "Asia/Tokyo";
    QTest::newRow("city in Japanese for a renamed id") << true << "コルカタ"
                                                       << "Asia/Kolkata";
    // The text is in the other language than the index, so the English name has to be searched
    // beside the Japanese one.
    QTest::newRow("city in English, clock in Japanese") << true << "Auckland"
                                                        << "Pacific/Auckland";
    QTest::newRow("accent written") << false << "São Paulo"
                                    << "America/Sao_Paulo";
    QTest::newRow("accent left out, lower case") << true << "sao paulo"
                                                 << "America/Sao_Paulo";
    QTest::newRow("upper case") << false << "REYKJAVIK"
                                << "Atlantic/Reykjavik";
    QTest::newRow("country in Japanese") << true << "インド"
                                         << "Asia/Kolkata";
    QTest::newRow("country in English") << true << "India"
                                        << "Asia/Kolkata";
    QTest::newRow("country in English, clock in English") << false << "india"
                                                          << "Asia/Kolkata";
    // 5 h 30 min is 19800 seconds, written "UTC+5:30"; the text has to match without its "UTC".
    // Asia/Colombo keeps the same offset, so the row also fixes which place leads.
    QTest::newRow("offset") << true << "+5:30"
                            << "Asia/Kolkata";
    QTest::newRow("offset with UTC") << false << "UTC+5:45"
                                     << "Asia/Kathmandu";
    // Full-width plus, digits and colon, as a Japanese input method produces them. They must be
    // folded to their ASCII forms before the text can be taken for an offset.
    QTest::newRow("full-width offset") << true << "＋５：３０"
                                       << "Asia/Kolkata";
    QTest::newRow("UTC itself") << true << "utc"
                                << "UTC";
    QTest::newRow("spaces around") << false << "  Tokyo "
                                   << "Asia/Tokyo";
}

void PlaceSearchTest::findsPlaces()
{
    QFETCH(bool, inJapanese);
    QFETCH(QString, text);
    QFETCH(QString, zone);
    const model::PlaceSearch& search = inJapanese ? *japanese_ : *english_;
    const QStringList found = idsOf(search, search.find(text));
    // The emptiness test has to come first, since first() may not be called on an empty list. On
    // failure the message shows up to ten ids in their order, which tells a wrong ranking from a
    // missing match.
    QVERIFY2(!found.isEmpty() && found.first() == zone, qPrintable(found.mid(0, 10).join(QLatin1Char(' '))));
}

// For "port", Port Louis and Port of Spain start with the text. Newport holds it only at its end
// and Bbb only through its country, Newport Sands, so these two follow. Inside each group the
// city's name decides, which puts Bbb before Newport.
void PlaceSearchTest::ranksStartsBeforeContains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("firstIds");

    // Hand-made places, so that the order is the rule's and not the database's.
    QTest::newRow("starts with, then by name")
        << "port" << QStringList{"X/Port_Louis", "X/Port_of_Spain", "X/Bbb", "X/Newport"};
    // Nothing starts with "ort", so all four matches share one rank and the order is by name
    // alone. Aaa in Zedland has the text nowhere and must be missing.
    QTest::newRow("contains only, by name")
        << "ort" << QStringList{"X/Bbb", "X/Newport", "X/Port_Louis", "X/Port_of_Spain"};
    // Neither city is called anything like "zed": both are found by their country, Zedland, and
    // then sorted by name.
    QTest::newRow("country starts with") << "zed" << QStringList{"X/Aaa", "X/Port_Louis"};
    // Bbb would come first by name, and its country starts with the text too. Newport still leads
    // because its whole name equals what was typed.
    QTest::newRow("a whole name first") << "newport" << QStringList{"X/Newport", "X/Bbb"};
    // Empty text means no filter, not no match: all five places come back, so the picker has a
    // list to show before anything is typed.
    QTest::newRow("empty text: all by name")
        << "" << QStringList{"X/Aaa", "X/Bbb", "X/Newport", "X/Port_Louis", "X/Port_of_Spain"};
}

void PlaceSearchTest::ranksStartsBeforeContains()
{
    QFETCH(QString, text);
    QFETCH(QStringList, firstIds);
    // Leaves population and isCity at their defaults, so that only text and name can decide the
    // order.
    const auto place = [](const char* id, const char* city, const char* country) {
        model::PlaceEntry p;
        p.zoneId = QString::fromLatin1(id);
        p.city = p.cityEnglish = QString::fromLatin1(city);
        p.country = p.countryEnglish = QString::fromLatin1(country);
        return p;
    };
    // The places are given in an order that no row expects, so a search that merely kept the order
    // of its input would fail.
    const model::PlaceSearch search({place("X/Port_of_Spain", "Port of Spain", "Trinidad"),
                                     place("X/Newport", "Newport", "Wales"),
                                     place("X/Port_Louis", "Port Louis", "Zedland"), place("X/Aaa", "Aaa", "Zedland"),
                                     place("X/Bbb", "Bbb", "Newport Sands")});
    QCOMPARE(idsOf(search, search.find(text)), firstIds);
}

void PlaceSearchTest::findsNothingForNonsense()
{
    QVERIFY(japanese_->find(QStringLiteral("xqzzq")).empty());
    // This has the form of an offset, but no zone keeps it. Zones at +13, such as Apia, must not
    // be offered for it as near matches.
    QVERIFY(japanese_->find(QStringLiteral("+13:37")).empty());
}

void PlaceSearchTest::findsCities_data()
{
    QTest::addColumn<bool>("inJapanese");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("city"); // the first row's city, in English
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("country");

    // Each row is added once for either language. The expected values are English names, ids and
    // country codes, which do not change with the language, so one set serves both.
    for (const bool inJapanese : {true, false}) {
        const char* language = inJapanese ? "clock in Japanese" : "clock in English";
        // Streams the language as the first column and returns the row, so that the caller adds
        // the other four in the order of the columns. The return type is spelled out because a
        // deduced one would drop the reference, and a QTestData cannot be copied.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", what, language) << inJapanese;
        };
        row("Mumbai") << "Mumbai"
                      << "Mumbai"
                      << "Asia/Kolkata"
                      << "IN";
        // This row runs for the English clock as well, so a city must be found by its Japanese
        // name even where the list shows English ones.
        row("Mumbai in Japanese") << "ムンバイ"
                                  << "Mumbai"
                                  << "Asia/Kolkata"
                                  << "IN";
        // "Mumbai" does not contain this text at all, so the match has to come from the other
        // names kept for the city.
        row("Bombay, a former name") << "Bombay"
                                     << "Mumbai"
                                     << "Asia/Kolkata"
                                     << "IN";
        row("bangalore, an English name in lower case") << "bangalore"
                                                        << "Bengaluru"
                                                        << "Asia/Kolkata"
                                                        << "IN";
        row("sao paulo without its accent") << "sao paulo"
                                            << "São Paulo"
                                            << "America/Sao_Paulo"
                                            << "BR";
        row("Osaka") << "Osaka"
                     << "Osaka"
                     << "Asia/Tokyo"
                     << "JP";
        row("Osaka in kanji, the start of its name") << "大阪"
                                                     << "Osaka"
                                                     << "Asia/Tokyo"
                                                     << "JP";
        // The country must be Sweden's and the id must stay Europe/Stockholm, although some time
        // zone databases make that id a mere link to Europe/Berlin.
        row("a city whose zone names another country's") << "Gothenburg"
                                                         << "Gothenburg"
                                                         << "Europe/Stockholm"
                                                         << "SE";
        // Older data calls this zone Europe/Kiev. The entry has to carry Europe/Kyiv, so the row
        // needs a time zone database that knows the newer id.
        row("a city whose data names its zone by an older id") << "Kyiv"
                                                               << "Kyiv"
                                                               << "Europe/Kyiv"
                                                               << "UA";
        row("a city whose data names a zone of the same rules") << "Uzhhorod"
                                                                << "Uzhhorod"
                                                                << "Europe/Kyiv"
                                                                << "UA";
        // Hanoi's clock follows Asia/Bangkok, but its country must be VN: it has to come from the
        // city's own data, as the zone would give Thailand.
        row("a city in a zone named after another country's city") << "Hanoi"
                                                                   << "Hanoi"
                                                                   << "Asia/Bangkok"
                                                                   << "VN";
        row("a state finds its cities, most populous first") << "Maharashtra"
                                                             << "Mumbai"
                                                             << "Asia/Kolkata"
                                                             << "IN";
    }
}

void PlaceSearchTest::findsCities()
{
    QFETCH(bool, inJapanese);
    QFETCH(QString, text);
    QFETCH(QString, city);
    QFETCH(QString, zone);
    QFETCH(QString, country);
    const model::PlaceSearch& search = inJapanese ? *japanese_ : *english_;
    const std::vector<std::size_t> found = search.find(text);
    // Must stay ahead of front(), which is undefined on an empty vector; a failed check leaves the
    // method here.
    QVERIFY2(!found.empty(), qPrintable(text));
    const model::PlaceEntry& first = search.places()[found.front()];
    // Checked before the names, because a zone's entry can have the expected id without being a
    // city. The message then names the zone that took the first place.
    QVERIFY2(first.isCity, qPrintable(first.zoneId));
    QCOMPARE(first.cityEnglish, city);
    QCOMPARE(first.zoneId, zone);
    QCOMPARE(first.countryCode, country);
}

// Expected results carry the prefixes of namesOf, C: for a city and Z: for a zone. The rows fix
// three rules together: the rank of the match comes first, cities come before zones within a rank,
// and a zone disappears when a found city bears its name.
void PlaceSearchTest::mergesCitiesAndZones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("a city hides the zone it names") << "kolkata" << QStringList{"C:Kolkata"};
    // All four Indian cities match by their country, so population orders them: 12.6, 9, 4.6 and 3
    // million. The zone Asia/Kolkata matches too, but the city Kolkata is among the results and
    // hides it.
    QTest::newRow("a country: its cities by population, no zone a city names")
        << "india" << QStringList{"C:Mumbai", "C:Punevalley", "C:Kolkata", "C:Pune"};
    // Both Portlands and Port Louis start with the text. The zone stays because no city called
    // Port Louis was found, and goes last because cities lead within a rank.
    QTest::newRow("a zone whose city is not found stays, after the cities of its rank")
        << "port" << QStringList{"C:Portland", "C:Portland", "Z:X/Port_Louis"};
    // Four cities lie in this zone, yet none is listed for an offset. With the city Kolkata not
    // among the results, nothing hides the zone.
    QTest::newRow("an offset finds zones alone") << "+5:30" << QStringList{"Z:Asia/Kolkata"};
    // UTC is a whole name. The two other zones match by their offset text, which begins with
    // "UTC", and Hutchinson has the letters in its middle, so a city can stand behind zones of a
    // better rank.
    QTest::newRow("a zone's whole name, zones' offsets that start with it, then a city that only contains it")
        << "utc" << QStringList{"Z:UTC", "Z:Asia/Kolkata", "Z:X/Port_Louis", "C:Hutchinson"};
    // Pune has 3 million people and Punevalley 9 million, so population alone would turn the two
    // round. The whole name counts first.
    QTest::newRow("a whole name of a small city before the start of a big one's")
        << "pune" << QStringList{"C:Pune", "C:Punevalley"};
    // Here too the city Kolkata hides its zone, while Port Louis and UTC have no city of their
    // name and follow after the smallest city, Hutchinson with 40,000.
    QTest::newRow("empty text: every city by population, then the zones no city names")
        << "" << QStringList{"C:Mumbai",   "C:Punevalley", "C:Kolkata",      "C:Pune", "C:Portland",
                             "C:Portland", "C:Hutchinson", "Z:X/Port_Louis", "Z:UTC"};
}

void PlaceSearchTest::mergesCitiesAndZones()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    model::PlaceEntry kolkata = zone("Asia/Kolkata", "Kolkata", "India");
    // 5.5 hours in seconds. zone leaves the offset at its default, and without this line the row
    // for "+5:30" would find nothing.
    kolkata.offsetSeconds = 19800;
    const model::PlaceSearch search({
        kolkata,
        zone("UTC", "UTC", ""),
        zone("X/Port_Louis", "Port Louis", "Mauritius"),
        // Made up, and bigger than Pune: found after it for "pune", where a whole name comes first.
        city("Punevalley", "Asia/Kolkata", "IN", "India", "Maharashtra", 9'000'000),
        city("Pune", "Asia/Kolkata", "IN", "India", "Maharashtra", 3'000'000),
        city("Kolkata", "Asia/Kolkata", "IN", "India", "West Bengal", 4'600'000),
        city("Mumbai", "Asia/Kolkata", "IN", "India", "Maharashtra", 12'600'000),
        city("Portland", "America/Los_Angeles", "US", "United States", "Oregon", 650'000),
        city("Portland", "America/New_York", "US", "United States", "Maine", 66'000),
        city("Hutchinson", "America/Chicago", "US", "United States", "Kansas", 40'000),
    });
    QCOMPARE(namesOf(search, search.find(text)), found);
}

void PlaceSearchTest::givesAliasesToTheirCities_data()
{
    QTest::addColumn<QString>("alias");
    // The population is part of the text because two cities in the list have the same name and
    // country, and only that number tells which of them got the alias.
    QTest::addColumn<QString>("holder"); // "Mumbai/IN/12600000": the city that has the alias; empty: none

    QTest::newRow("the city of that name and country") << "Bombay"
                                                       << "Mumbai/IN/12600000";
    QTest::newRow("the most populous of two cities of that name") << "Canton"
                                                                  << "Guangzhou/CN/11000000";
    // The alias asks for Chennai in IN, and the only Chennai in the list is in US. A match by name
    // alone would wrongly give it the alias.
    QTest::newRow("not a city of that name in another country") << "Madras"
                                                                << "";
}

void PlaceSearchTest::givesAliasesToTheirCities()
{
    QFETCH(QString, alias);
    QFETCH(QString, holder);
    // The smaller Guangzhou stands before the bigger one, so taking the first city of the right
    // name and country would give the alias to the wrong entry.
    std::vector<model::PlaceEntry> places{
        zone("Asia/Kolkata", "Kolkata", "India"),
        city("Mumbai", "Asia/Kolkata", "IN", "India", "Maharashtra", 12'600'000),
        city("Guangzhou", "Asia/Shanghai", "CN", "China", "Guangdong", 900'000),
        city("Guangzhou", "Asia/Shanghai", "CN", "China", "Guangdong", 11'000'000),
        city("Chennai", "America/New_York", "US", "United States", "Nowhere", 1'000),
    };
    const std::vector<model::CityAlias> aliases{
        {"Bombay", "Mumbai", "IN"}, {"Canton", "Guangzhou", "CN"}, {"Madras", "Chennai", "IN"}};
    // Works on the list in place: the alias is added to the otherNames of the city it belongs to,
    // which the loop below reads.
    model::addCityAliases(places, aliases);
    // Collects every holder instead of stopping at the first, so an alias given to two cities
    // fails as surely as one given to none.
    QStringList holders;
    for (const model::PlaceEntry& p : places)
        if (p.otherNames.contains(alias))
            holders << QStringLiteral("%1/%2/%3").arg(p.cityEnglish, p.countryCode).arg(p.population);
    QCOMPARE(holders, holder.isEmpty() ? QStringList() : QStringList{holder});
}

void PlaceSearchTest::everyAliasFindsItsCity_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");
    // The rows come from the program's own alias table, so an alias added there is tested without
    // a change here. City names may hold accents and are read as UTF-8; country codes are plain
    // ASCII.
    for (const model::CityAlias& alias : model::cityAliases())
        QTest::newRow(alias.alias) << QString::fromUtf8(alias.alias) << QString::fromUtf8(alias.cityEnglish)
                                   << QString::fromLatin1(alias.countryCode);
}

void PlaceSearchTest::everyAliasFindsItsCity()
{
    // The alias table names cities as the data spells them: each is found first, in both languages.
    QFETCH(QString, alias);
    QFETCH(QString, city);
    QFETCH(QString, country);
    // Pointers to the two indexes, since a braced list of the indexes themselves would copy every
    // place.
    for (const model::PlaceSearch* search : {&*japanese_, &*english_}) {
        // Lower case, so that each alias is also shown to be found whatever its capitals. The city
        // has to come first, not merely be among the results.
        const std::vector<std::size_t> found = search->find(alias.toLower());
        QVERIFY2(!found.empty(), qPrintable(alias));
        const model::PlaceEntry& first = search->places()[found.front()];
        QCOMPARE(first.cityEnglish, city);
        QCOMPARE(first.countryCode, country);
    }
}

void PlaceSearchTest::tellsCitiesOfOneNameApart()
{
    std::vector<model::PlaceEntry> places{
        city("Portland", "America/Los_Angeles", "US", "United States", "Oregon", 650'000),
        city("Portland", "America/New_York", "US", "United States", "Maine", 66'000),
        city("Portland", "Australia/Melbourne", "AU", "Australia", "Victoria", 10'000),
        city("Paris", "Europe/Paris", "FR", "France", "Île-de-France", 2'100'000),
        zone("Europe/Paris", "Paris", "France"),
    };
    // Must run over the whole list before any name is written: shownCityName gets a single entry
    // and cannot see whether another city shares its name.
    model::markSharedNames(places);
    QStringList shown;
    for (const model::PlaceEntry& p : places)
        shown << model::shownCityName(p);
    // Two cities of one name in one country by their states; one of that name in another country, and a zone of a
    // city's name, as they are: the country column tells them apart.
    QCOMPARE(shown, (QStringList{"Portland (Oregon)", "Portland (Maine)", "Portland", "Paris", "Paris"}));
}

void PlaceSearchTest::sharedNamesInTheData_data()
{
    QTest::addColumn<bool>("inJapanese");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("first");
    // The state is compared exactly as the data spells it, hence "State of Maine" here against
    // plain "Oregon".
    QTest::newRow("English") << false << "Portland" << QStringList{"Portland (Oregon)", "Portland (State of Maine)"};
    QTest::newRow("Japanese") << true << "Portland"
                              << QStringList{"ポートランド (オレゴン州)", "ポートランド (メイン州)"};
}

void PlaceSearchTest::sharedNamesInTheData()
{
    QFETCH(bool, inJapanese);
    QFETCH(QString, text);
    QFETCH(QStringList, first);
    const model::PlaceSearch& search = inJapanese ? *japanese_ : *english_;
    QStringList shown;
    // Takes only as many names as the row expects. If fewer are found, the shorter list fails the
    // comparison and nothing is read past its end. markSharedNames is not called here, so the
    // entries must already be marked when the index is built.
    for (const std::size_t i : search.find(text))
        if (shown.size() < first.size())
            shown << model::shownCityName(search.places()[i]);
    QCOMPARE(shown, first);
}

void PlaceSearchTest::countsDaysAcrossTheDateLine_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("utc");
    // Empty text stands for the same day, as the column shows nothing then.
    QTest::addColumn<QString>("day"); // the day column, in Japanese

    // Kiritimati +14, Apia +13, Honolulu -10, Tokyo +9, Pago Pago -11.
    QTest::newRow("Tokyo at 23:30: Kiritimati is tomorrow") << "Asia/Tokyo"
                                                            << "Pacific/Kiritimati"
                                                            << "2024-06-01T14:30:00Z"
                                                            << "明日";
    // 14:30 UTC is 23:30 on 1 June in Tokyo and 03:30 on 2 June in Apia. The date counts, not the
    // four hours between them.
    QTest::newRow("Tokyo at 23:30: Apia is tomorrow") << "Asia/Tokyo"
                                                      << "Pacific/Apia"
                                                      << "2024-06-01T14:30:00Z"
                                                      << "明日";
    QTest::newRow("Tokyo at 23:30: Honolulu is today") << "Asia/Tokyo"
                                                       << "Pacific/Honolulu"
                                                       << "2024-06-01T14:30:00Z"
                                                       << "";
    QTest::newRow("Tokyo at 0:30: Kiritimati is today") << "Asia/Tokyo"
                                                        << "Pacific/Kiritimati"
                                                        << "2024-05-31T15:30:00Z"
                                                        << "";
    QTest::newRow("Tokyo at 0:30: Apia is today") << "Asia/Tokyo"
                                                  << "Pacific/Apia"
                                                  << "2024-05-31T15:30:00Z"
                                                  << "";
    // 15:30 UTC on 31 May is already 00:30 on 1 June in Tokyo, but 05:30 on 31 May in Honolulu.
    QTest::newRow("Tokyo at 0:30: Honolulu is yesterday") << "Asia/Tokyo"
                                                          << "Pacific/Honolulu"
                                                          << "2024-05-31T15:30:00Z"
                                                          << "昨日";
    // The two zones lie exactly 24 hours apart, so Kiritimati is one day ahead at every time of
    // day. This row stands just before Honolulu's midnight and the next one just after it.
    QTest::newRow("Honolulu at 23:30: Kiritimati is tomorrow") << "Pacific/Honolulu"
                                                               << "Pacific/Kiritimati"
                                                               << "2024-06-01T09:30:00Z"
                                                               << "明日";
    QTest::newRow("Honolulu at 0:30: Kiritimati is still tomorrow") << "Pacific/Honolulu"
                                                                    << "Pacific/Kiritimati"
                                                                    << "2024-06-01T10:30:00Z"
                                                                    << "明日";
    // The zones are 25 hours apart, so for one hour a day their dates differ by two. At 10:30 UTC
    // it is 00:30 on 2 June in Kiritimati and still 23:30 on 31 May in Pago Pago.
    QTest::newRow("Kiritimati at 0:30: Pago Pago is two days behind") << "Pacific/Kiritimati"
                                                                      << "Pacific/Pago_Pago"
                                                                      << "2024-06-01T10:30:00Z"
                                                                      << "-2日";
    QTest::newRow("Pago Pago at 23:30: Kiritimati is two days ahead") << "Pacific/Pago_Pago"
                                                                      << "Pacific/Kiritimati"
                                                                      << "2024-06-02T10:30:00Z"
                                                                      << "+2日";
    // The moment is 1800 seconds before 1970, and Paris at +1 is already 1800 seconds after it.
    // Division that rounds towards zero would put both on day 0; rounding down gives days -1 and
    // 0, one apart.
    QTest::newRow("before 1970: the day before counts as a day") << "UTC"
                                                                 << "Europe/Paris"
                                                                 << "1969-12-31T23:30:00Z"
                                                                 << "明日";
}

void PlaceSearchTest::countsDaysAcrossTheDateLine()
{
    QFETCH(QString, machine);
    QFETCH(QString, place);
    QFETCH(QString, utc);
    QFETCH(QString, day);
    const QDateTime moment = QDateTime::fromString(utc, Qt::ISODate);
    QVERIFY(moment.isValid());
    // Both offsets are taken at the same moment, because summer time may have changed either of
    // them on another date.
    const int machineOffset = QTimeZone(machine.toLatin1()).offsetFromUtc(moment);
    const int placeOffset = QTimeZone(place.toLatin1()).offsetFromUtc(moment);
    // The rule agrees with the dates the zones' own wall clocks show.
    const qint64 days = moment.toTimeZone(QTimeZone(machine.toLatin1()))
                            .date()
                            .daysTo(moment.toTimeZone(QTimeZone(place.toLatin1())).date());
    // The place's offset comes before the machine's. Swapped, they would still compile and would
    // turn tomorrow into yesterday.
    const int ahead = model::daysAhead(moment.toMSecsSinceEpoch(), placeOffset, machineOffset);
    QCOMPARE(ahead, int(days));
    QCOMPARE(model::dayDifferenceText(ahead), day);
}

void PlaceSearchTest::foldsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Accents and capitals both go, so that "sao paulo" and "São Paulo" meet in the same folded
    // text.
    QTest::newRow("accents") << "São Paulo Zürich Ñ"
                             << "sao paulo zurich n";
    QTest::newRow("full-width") << "ＵＴＣ＋９"
                                << "utc+9";
    // Unicode can split パ into ハ and a combining mark. Removing all marks, as is right for Latin
    // accents, would leave サンハウロ, a different word.
    QTest::newRow("kana keep their marks") << "サンパウロ"
                                           << "サンパウロ";
    // In half-width text ﾊ and its mark ﾟ are two characters; they have to join into the single パ
    // of the full-width spelling.
    QTest::newRow("half-width kana become full-width") << "ｻﾝﾊﾟｳﾛ"
                                                       << "サンパウロ";
}

void PlaceSearchTest::foldsText()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(model::foldedForSearch(text), folded);
}

void PlaceSearchTest::writesOffsets_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Zero takes a plus sign, and whole hours are written without minutes.
    QTest::newRow("zero") << 0 << "UTC+0";
    QTest::newRow("half hour") << 19800 << "UTC+5:30";
    // 20700 seconds are 5 × 3600 + 45 × 60.
    QTest::newRow("quarter") << 20700 << "UTC+5:45";
    QTest::newRow("behind") << -10800 << "UTC-3";
    // -9000 seconds are two and a half hours behind. Hours and minutes have to come from the size
    // of the number, with the sign put in front; rounding down first would start from -3.
    QTest::newRow("behind by half an hour") << -9000 << "UTC-2:30";
}

void PlaceSearchTest::writesOffsets()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(model::utcOffsetText(seconds), text);
}

void PlaceSearchTest::directoryNamesPlaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("country");
    // An empty language gives the Japanese names, as the rows marked ja expect.
    QTest::newRow("Kolkata ja") << "" << QByteArray("Asia/Kolkata") << "コルカタ"
                                << "IN"
                                << "インド";
    QTest::newRow("Kolkata en") << "en" << QByteArray("Asia/Kolkata") << "Kolkata"
                                << "IN"
                                << "India";
    QTest::newRow("Sao Paulo ja") << "" << QByteArray("America/Sao_Paulo") << "サンパウロ"
                                  << "BR"
                                  << "ブラジル";
    // UTC belongs to no country, so code and country are both empty, while the place itself is
    // still found.
    QTest::newRow("UTC: no country") << "" << QByteArray("UTC") << "UTC"
                                     << ""
                                     << "";
}

void PlaceSearchTest::directoryNamesPlaces()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, zone);
    QFETCH(QString, city);
    QFETCH(QString, code);
    QFETCH(QString, country);
    const platform::PlaceDirectory directory(language);
    const auto place = directory.place(zone, utcMs("2024-06-01T00:00:00Z"));
    QVERIFY(place);
    QCOMPARE(place->city, city);
    QCOMPARE(place->countryCode, code);
    QCOMPARE(place->country, country);
    // An id the database lacks gives no place at all, rather than an entry with empty names.
    QVERIFY(!directory.place("Mars/Olympus_Mons", 0));
    // Ids are matched exactly here, capitals included. The search is more lenient: findsPlaces
    // finds this same text.
    QVERIFY(!platform::PlaceDirectory::knows("asia/kolkata"));
}

void PlaceSearchTest::placeOfOwnFollowsSummerTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("wallClock");

    // Auckland: summer time ends 2026-04-05 03:00 local (14:00 UTC the day before), begins 2026-09-27 02:00 local.
    QTest::newRow("Auckland before end") << QByteArray("Pacific/Auckland") << "2026-04-04T13:59:00Z"
                                         << "20260405 0259";
    // One minute after the row before, the offset falls from +13 to +12, so 02:59 is followed by
    // 02:00 and the hour is shown a second time.
    QTest::newRow("Auckland after end") << QByteArray("Pacific/Auckland") << "2026-04-04T14:00:00Z"
                                        << "20260405 0200";
    QTest::newRow("Auckland before start") << QByteArray("Pacific/Auckland") << "2026-09-26T13:59:00Z"
                                           << "20260927 0159";
    // Here the offset rises from +12 to +13: 01:59 is followed by 03:00 and the hour from two to
    // three never appears.
    QTest::newRow("Auckland after start") << QByteArray("Pacific/Auckland") << "2026-09-26T14:00:00Z"
                                          << "20260927 0300";
    // Santiago: ends 2026-04-05 00:00 local (03:00 UTC), begins 2026-09-06 00:00 local (04:00 UTC).
    QTest::newRow("Santiago before end") << QByteArray("America/Santiago") << "2026-04-05T02:59:00Z"
                                         << "20260404 2359";
    // The change comes at midnight itself. 23:59 on 4 April is followed by 23:00 on the same day,
    // so the date must not move on yet.
    QTest::newRow("Santiago after end") << QByteArray("America/Santiago") << "2026-04-05T03:00:00Z"
                                        << "20260404 2300";
    QTest::newRow("Santiago before start") << QByteArray("America/Santiago") << "2026-09-06T03:59:00Z"
                                           << "20260905 2359";
    // 04:00 UTC at the new offset of -3 is 01:00. There is no midnight on this day, and the date
    // changes together with the jump.
    QTest::newRow("Santiago after start") << QByteArray("America/Santiago") << "2026-09-06T04:00:00Z"
                                          << "20260906 0100";
    // Kolkata keeps none.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "2026-03-29T01:00:00Z"
                             << "20260329 0630";
}

void PlaceSearchTest::placeOfOwnFollowsSummerTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, utc);
    QFETCH(QString, wallClock);
    // The list has one entry, and zone numbers count from 1, so the next line asks for zone 1. The
    // byte array whose text is passed here lives until the method ends, longer than the clock.
    platform::PlaceClock clock({model::Place{zone.constData(), "", 0}});
    const auto t = clock.timeAt(1, utcMs(utc.toLatin1().constData()));
    QVERIFY(t);
    const model::DecodedDateTime d = model::decodeDateTime(t->dateTime);
    QCOMPARE(QString::fromStdString(model::formatDate8(d) + " " + model::formatTime4(d)), wallClock);
}

void PlaceSearchTest::announcesSummerTimeChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("announced");
    // The columns from here on matter only in rows that announce a change; the others fill them
    // with empty text, zeros and false, which are never compared.
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("begins");

    QTest::newRow("London, 13 days before the end") << QByteArray("Europe/London") << "2026-10-12T01:00:00Z" << true
                                                    << "2026-10-25T01:00:00Z" << 3600 << 0 << false;
    // With the row above, this sets the limits: a change 13 days off is announced, one 15 days off
    // is not.
    QTest::newRow("London, 15 days before the end")
        << QByteArray("Europe/London") << "2026-10-10T01:00:00Z" << false << "" << 0 << 0 << false;
    QTest::newRow("London, a week before the start")
        << QByteArray("Europe/London") << "2026-03-22T00:00:00Z" << true << "2026-03-29T01:00:00Z" << 0 << 3600 << true;
    // The change has to lie after the moment asked for. Standing exactly on it, the next one is in
    // October and too far away to announce.
    QTest::newRow("London, on the change: the next is months away")
        << QByteArray("Europe/London") << "2026-03-29T01:00:00Z" << false << "" << 0 << 0 << false;
    QTest::newRow("Kolkata: none") << QByteArray("Asia/Kolkata") << "2026-03-22T00:00:00Z" << false << "" << 0 << 0
                                   << false;
}

void PlaceSearchTest::announcesSummerTimeChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, now);
    QFETCH(bool, announced);
    QFETCH(QString, at);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, begins);
    const auto change = platform::summerTimeChangeAfter(zone, utcMs(now.toLatin1().constData()));
    // Comes before the value is read: a mismatch ends the method here, so an empty result is never
    // dereferenced below.
    QCOMPARE(change.has_value(), announced);
    if (announced)
        QCOMPARE(*change, (model::SummerTimeChange{utcMs(at.toLatin1().constData()), before, after, begins}));
}

void PlaceSearchTest::writesMarkTip_data()
{
    QTest::addColumn<QString>("language"); // the locale whose names the formats write: ja or en
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wallClock");
    QTest::addColumn<int>("utcOffset");       // -1: none
    QTest::addColumn<int>("localDifference"); // -1: none
    QTest::addColumn<bool>("withChange");
    QTest::addColumn<QString>("text");

    QTest::newRow("place") << "ja"
                           << "コルカタ"
                           << "2024-10-20T14:35:00" << 19800 << -1 << false
                           << "コルカタ\n2024年10月20日(日) 14:35\nUTC+5:30";
    // The change at 01:00 UTC is written as 2:00, the wall-clock time by the offset that holds
    // until then, +1.
    QTest::newRow("place before summer time ends")
        << "ja"
        << "ロンドン支社"
        << "2024-10-20T09:05:00" << 3600 << -1 << true
        << "ロンドン支社\n2024年10月20日(日) 9:05\nUTC+1\n10月27日(日) 2:00 に夏時間終了 (UTC+1 → UTC+0)";
    // Without a name the text starts with the date and has no blank first line. A difference of
    // zero is still written, since 0 is a value and only -1 means none.
    QTest::newRow("fixed-offset mark") << "ja"
                                       << ""
                                       << "2024-12-31T20:00:00" << -1 << 0 << false
                                       << "2024年12月31日(火) 20:00\nローカル時刻との差 +0:00";
    // Both dates in the formats given, with the names of the locale (the words around them are untranslated here).
    QTest::newRow("English formats")
        << "en"
        << "London"
        << "2024-10-20T09:05:00" << 3600 << -1 << true
        << "London\nSun, Oct 20, 2024, 09:05\nUTC+1\nSun, Oct 27, 02:00 に夏時間終了 (UTC+1 → UTC+0)";
}

void PlaceSearchTest::writesMarkTip()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, wallClock);
    QFETCH(int, utcOffset);
    QFETCH(int, localDifference);
    QFETCH(bool, withChange);
    QFETCH(QString, text);
    model::MarkTip tip;
    tip.name = name;
    tip.wallClock = QDateTime::fromString(wallClock, Qt::ISODate);
    // The fields are optional, and only a number from the row fills them. As every negative value
    // counts as none, this table cannot describe a place behind UTC.
    if (utcOffset >= 0)
        tip.utcOffset = utcOffset;
    if (localDifference >= 0)
        tip.localDifference = localDifference;
    // All rows with a change share this one, the end of summer time from +1 to +0.
    if (withChange)
        tip.change = model::SummerTimeChange{utcMs("2024-10-27T01:00:00Z"), 3600, 0, false};
    const bool japanese = language == QLatin1String("ja");
    // The first format is for the mark's own date and has the year; the second is for the change
    // and leaves it out.
    const model::DateFormats formats =
        japanese ? model::DateFormats{QStringLiteral("yyyy年M月d日(ddd) H:mm"), QStringLiteral("M月d日(ddd) H:mm")}
                 : model::DateFormats{QStringLiteral("ddd, MMM d, yyyy, HH:mm"), QStringLiteral("ddd, MMM d, HH:mm")};
    // Holds the default locale from before the switch, so it has to be made ahead of setDefault.
    // The names of days and months are written in the default locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(language));
    const QString written = model::markTipText(tip, formats);
    // Restored before the comparison, because a failing QCOMPARE leaves the method at once and
    // later rows would then run in the wrong locale.
    QLocale::setDefault(previous);
    QCOMPARE(written, text);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(PlaceSearchTest)
#include "PlaceSearchTest.moc"
