// The marks' places of one's own in the settings file: the keys [Mark<Z>] Place=, Name= and Country= written for the
// marks that have them and read back as they were, and the values that cannot be used: a zone the database does not
// know keeps the mark's own place, a long name or one with control characters is cut and cleaned, a country that is
// no ISO 3166 code leaves the flag to the zone, each with its problem.
#include "model/Settings.h"

#include <QTest>

// Checks how the marks' settings pass between model::Settings and a flat map of keys and texts, in
// both directions. valuesFromSettings makes the map, settingsFromValues turns a map back into
// settings with a list of problems, and no settings file is touched on the way. Qt Test calls a
// slot whose name ends in _data first, then runs its partner once for each row, where QFETCH picks
// up the columns by name. The slots share no state. Marks count from 1 in the keys and from 0 in
// the array, so Mark2 is marks[1].
class MarkSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyMarksOfOwn();
    void readsBack();
    void readsValues_data();
    void readsValues();
    void cleansNames_data();
    void cleansNames();
    void workHours_data();
    void workHours();
    void plannerPlaces_data();
    void plannerPlaces();
};

// Fills in different parts of three marks and expects exactly the keys of those parts. The indexes
// 0, 4 and 8 come out as Mark1, Mark5 and Mark9.
void MarkSettingsTest::writesOnlyMarksOfOwn()
{
    model::Settings settings;
    // The braces fill place, name and country in that order. What is left out, here the country,
    // keeps its default and must not produce a key.
    settings.marks[0] = {QStringLiteral("Asia/Kolkata"), QString()};
    settings.marks[8] = {QString(), QStringLiteral("本社")};
    settings.marks[4] = {QStringLiteral("Europe/Stockholm"), QStringLiteral("Göteborg"), QStringLiteral("SE")};
    const model::SettingsValues values = model::valuesFromSettings(settings);
    QCOMPARE(values.value(QStringLiteral("Mark1/Place")), QStringLiteral("Asia/Kolkata"));
    QCOMPARE(values.value(QStringLiteral("Mark9/Name")), QStringLiteral("本社"));
    // Picking out the keys that start with Mark keeps the other settings out of the comparison,
    // while a surplus key of a mark still fails it.
    QStringList markKeys;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        if (it->startsWith(QLatin1String("Mark")))
            markKeys << *it;
    }
    QCOMPARE(values.value(QStringLiteral("Mark5/Country")), QStringLiteral("SE"));
    // The expected list is in key order, not in the order of the assignments above, so
    // Mark5/Country stands before Mark5/Name. It also shows that the empty name of mark 1 and the
    // empty place of mark 9 are not written.
    QCOMPARE(markKeys,
             (QStringList{QStringLiteral("Mark1/Place"), QStringLiteral("Mark5/Country"), QStringLiteral("Mark5/Name"),
                          QStringLiteral("Mark5/Place"), QStringLiteral("Mark9/Name")}));
}

void MarkSettingsTest::readsBack()
{
    model::Settings settings;
    // Odd and even indexes differ, so marks with a country and marks without one both make the
    // trip. The number in the name tells the marks apart: two of them swapped on the way would
    // fail the last comparison. The semicolon, hash, equals sign and quotes have a meaning in INI
    // files and must come back untouched.
    for (int z = 0; z < model::kZoneCount; ++z)
        settings.marks[std::size_t(z)] = {z % 2 ? QStringLiteral("UTC") : QStringLiteral("America/Sao_Paulo"),
                                          QStringLiteral("名前 %1 ; # = \"x\"").arg(z),
                                          z % 2 ? QString() : QStringLiteral("BR")};
    const model::SettingsValues values = model::valuesFromSettings(settings);
    // Writing and recognising keys have to agree: a key that is written but refused by
    // isSettingsKey fails here, with the key as the message.
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it)
        QVERIFY2(model::isSettingsKey(*it), qPrintable(*it));
    const model::CheckedSettings back = model::settingsFromValues(values);
    // Compared before the settings, so that a failure shows the text of the problem and not just
    // that two structs differ.
    QCOMPARE(back.problems, QStringList());
    QVERIFY(back.settings == settings);
}

// Each row becomes a map with a single entry. The expected place, name and country belong to the
// mark in the mark column. A place or country that cannot be used leaves its field empty, while a
// name is repaired and kept.
void MarkSettingsTest::readsValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("problem"); // a word the one problem holds; empty: no problem

    QTest::newRow("a place") << "Mark3/Place"
                             << "Asia/Kolkata" << 3 << "Asia/Kolkata"
                             << ""
                             << ""
                             << "";
    QTest::newRow("UTC") << "Mark1/Place"
                         << "UTC" << 1 << "UTC"
                         << ""
                         << ""
                         << "";
    // The problem has to quote both the key and the refused value.
    QTest::newRow("a zone the database does not know") << "Mark2/Place"
                                                       << "Mars/Olympus_Mons" << 2 << ""
                                                       << ""
                                                       << ""
                                                       << "Mark2/Place=Mars/Olympus_Mons";
    // Zone ids are matched with their case, so asia/kolkata is not taken for Asia/Kolkata.
    QTest::newRow("an id in the wrong case") << "Mark2/Place"
                                             << "asia/kolkata" << 2 << ""
                                             << ""
                                             << ""
                                             << "Mark2/Place";
    QTest::newRow("a name") << "Mark9/Name"
                            << "大阪支社" << 9 << ""
                            << "大阪支社"
                            << ""
                            << "";
    // The line break goes without a space in its place, so the two letters join. The name is still
    // used, but the change is reported.
    QTest::newRow("a name with a line break") << "Mark4/Name"
                                              << "a\nb" << 4 << ""
                                              << "ab"
                                              << ""
                                              << "Mark4/Name";
    // One character over the limit: 65 go in, 64 stay, and the cut is reported.
    QTest::newRow("a name too long") << "Mark5/Name" << QString(65, QLatin1Char('x')) << 5 << ""
                                     << QString(64, QLatin1Char('x')) << ""
                                     << "Mark5/Name";
    // Mark numbers start at 1. The 0 in the mark column matches no turn of the loop in
    // readsValues, so every mark is expected to stay empty.
    QTest::newRow("a mark 0: not a setting") << "Mark0/Place"
                                             << "UTC" << 0 << ""
                                             << ""
                                             << ""
                                             << "Mark0/Place";
    // The number has to be read whole: Mark10 must not end up in mark 1. The mark column is 0
    // again, for no mark at all.
    QTest::newRow("a mark 10: not a setting") << "Mark10/Place"
                                              << "UTC" << 0 << ""
                                              << ""
                                              << ""
                                              << "Mark10/Place";
    QTest::newRow("a country") << "Mark5/Country"
                               << "SE" << 5 << ""
                               << ""
                               << "SE"
                               << "";
    // Lower case is refused, not raised to SE.
    QTest::newRow("a country in lower case") << "Mark5/Country"
                                             << "se" << 5 << ""
                                             << ""
                                             << ""
                                             << "Mark5/Country=se";
    // SWE is Sweden's three-letter code in ISO 3166, but only the two-letter form is taken.
    QTest::newRow("a country of three letters") << "Mark5/Country"
                                                << "SWE" << 5 << ""
                                                << ""
                                                << ""
                                                << "Mark5/Country=SWE";
}

void MarkSettingsTest::readsValues()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, mark);
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, country);
    QFETCH(QString, problem);
    const model::CheckedSettings read = model::settingsFromValues({{key, text}});
    // Looks at every mark and not just the one that was set, so a value that also lands in another
    // mark fails. Qt treats a null and an empty QString as equal, so the empty texts of the rows
    // match QString().
    for (int z = 1; z <= model::kZoneCount; ++z) {
        const model::MarkSettings& m = read.settings.marks[std::size_t(z - 1)];
        QCOMPARE(m.place, z == mark ? place : QString());
        QCOMPARE(m.name, z == mark ? name : QString());
        QCOMPARE(m.country, z == mark ? country : QString());
    }
    if (problem.isEmpty()) {
        QCOMPARE(read.problems, QStringList());
    } else {
        // Exactly one problem, so reporting the same value twice fails. QCOMPARE also leaves the
        // function on a mismatch, before problems[0] could be read from an empty list.
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].contains(problem), qPrintable(read.problems[0]));
    }
}

void MarkSettingsTest::cleansNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");
    // This character lies beyond the BMP and takes two QChars. 64 of them are 128 QChars long and
    // must be kept, so the limit counts whole characters; counting QChars would leave only 32
    // faces.
    const QString face = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("plain") << "ムンバイ"
                           << "ムンバイ";
    // The escape character, the tab and the carriage return go, but the printable [31m stays. The
    // hex escape in the literal ends at the bracket, which is no hex digit.
    QTest::newRow("controls out") << "\x1b[31mred\t\r"
                                  << "[31mred";
    // U+2028 is not in Unicode's control category, yet it separates lines, so a test for control
    // characters alone would let it through.
    QTest::newRow("a line separator out") << QStringLiteral("a\u2028b") << "ab";
    QTest::newRow("64 characters beyond the BMP kept") << face.repeated(64) << face.repeated(64);
    QTest::newRow("65 cut to 64") << face.repeated(65) << face.repeated(64);
}

void MarkSettingsTest::cleansNames()
{
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    QCOMPARE(model::cleanedMarkName(name), cleaned);
}

// Every row sets Mark2, the one mark that workHours allows to change. As a row has a single key,
// it expects hours, days or neither, but not both.
void MarkSettingsTest::workHours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hours");   // as written back; empty: none of one's own
    QTest::addColumn<QString>("days");    // as written back; empty: none of one's own
    QTest::addColumn<QString>("problem"); // a word the one problem holds; empty: no problem
    // The hour is padded: 8:30 is accepted and comes back as 08:30.
    QTest::newRow("hours") << "Mark2/WorkHours"
                           << "8:30-17:00"
                           << "08:30-17:00"
                           << ""
                           << "";
    // An end earlier than the start is a valid span that runs past midnight.
    QTest::newRow("a night shift") << "Mark2/WorkHours"
                                   << "22:00-06:00"
                                   << "22:00-06:00"
                                   << ""
                                   << "";
    QTest::newRow("days through Sunday") << "Mark2/WorkDays"
                                         << "sun-thu"
                                         << ""
                                         << "sun-thu"
                                         << "";
    QTest::newRow("hours out of range") << "Mark2/WorkHours"
                                        << "09:00-25:00"
                                        << ""
                                        << ""
                                        << "Mark2/WorkHours=09:00-25:00";
    // The problem must hold 09:00-18:00, a full span that the input does not contain, so quoting
    // the refused value alone is not enough.
    QTest::newRow("hours without an end") << "Mark2/WorkHours"
                                          << "09:00"
                                          << ""
                                          << ""
                                          << "09:00-18:00";
    // Equal start and end are refused and not read as a full day of 24 hours.
    QTest::newRow("no length") << "Mark2/WorkHours"
                               << "09:00-09:00"
                               << ""
                               << ""
                               << "Mark2/WorkHours";
    QTest::newRow("days unknown") << "Mark2/WorkDays"
                                  << "mon-fry"
                                  << ""
                                  << ""
                                  << "Mark2/WorkDays=mon-fry";
}

void MarkSettingsTest::workHours()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, hours);
    QFETCH(QString, days);
    QFETCH(QString, problem);
    const model::CheckedSettings read = model::settingsFromValues({{key, text}});
    const model::MarkSettings& mark = read.settings.marks[1];
    // Hours and days may each be unset, which means the mark has none of its own; that state is
    // compared as an empty text.
    QCOMPARE(mark.workHours ? model::workHoursText(mark.workHours->start, mark.workHours->end) : QString(), hours);
    QCOMPARE(mark.workDays ? model::workDaysText(*mark.workDays) : QString(), days);
    for (std::size_t z = 0; z < read.settings.marks.size(); ++z) {
        if (z != 1)
            QVERIFY(read.settings.marks[z] == model::MarkSettings{});
    }
    if (problem.isEmpty()) {
        QCOMPARE(read.problems, QStringList());
        // And written back as read.
        const model::SettingsValues written = model::valuesFromSettings(read.settings);
        // Takes the one filled column: hours for a WorkHours row, days for a WorkDays row.
        QCOMPARE(written.value(key), hours.isEmpty() ? days : hours);
    } else {
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].contains(problem), qPrintable(read.problems[0]));
    }
}

void MarkSettingsTest::plannerPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<bool>("problem");
    QTest::newRow("two places") << "Asia/Kolkata,Europe/Paris" << QStringList{"Asia/Kolkata", "Europe/Paris"} << false;
    // Blanks around the ids are not part of them.
    QTest::newRow("spaces and UTC") << " UTC , Asia/Tokyo" << QStringList{"UTC", "Asia/Tokyo"} << false;
    // One unknown zone discards the whole list, the valid Asia/Kolkata included, and counts as one
    // problem.
    QTest::newRow("an unknown zone: none") << "Asia/Kolkata,Mars/Olympus" << QStringList{} << true;
}

void MarkSettingsTest::plannerPlaces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    QFETCH(bool, problem);
    const model::CheckedSettings read = model::settingsFromValues({{QStringLiteral("PlannerPlaces"), text}});
    QCOMPARE(read.settings.plannerPlaces, places);
    QCOMPARE(read.problems.size(), problem ? 1 : 0);
    // A list that was read without a problem must also survive being written and read again.
    if (!problem)
        QCOMPARE(model::settingsFromValues(model::valuesFromSettings(read.settings)).settings.plannerPlaces, places);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_GUILESS_MAIN(MarkSettingsTest)
#include "MarkSettingsTest.moc"
