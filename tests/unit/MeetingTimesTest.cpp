// --meeting-times: the command line read, and the lines printed for the places given or the faces' places of the
// settings, checked against windows worked out by hand from each place's working hours in UTC.
#include "app/MeetingTimes.h"
#include "app/CommandLine.h"
#include "platform/MeetingPlaces.h"

#include <QTest>

// Follows the meeting-times option from the words typed to the text printed. parseCommandLine
// yields the date and the places, facePlaces draws places from the settings instead, and
// meetingTimesText turns places and a date into lines. Each step is tested apart with its own
// table, so a failure points at one of them. Dates and the machine's zone are given by the tests,
// so the results do not hang on the day or the zone of the computer that runs them.
class MeetingTimesTest : public QObject {
    Q_OBJECT

private slots:
    void parsed_data();
    void parsed();
    void printed_data();
    void printed();
    void facePlaces_data();
    void facePlaces();
};

namespace {

// Hands over the arguments alone, with no program name in front of them.
app::ParsedCommandLine parse(const QStringList& arguments)
{
    std::vector<std::string> words;
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    return app::parseCommandLine(words);
}

// Gives nothing but the zone id, so hours and working days are whatever meetingPlaceOfZone
// supplies.
std::vector<model::MeetingPlace> zonesOf(const QStringList& zones)
{
    std::vector<model::MeetingPlace> places;
    for (const QString& zone : zones)
        places.push_back(platform::meetingPlaceOfZone(zone.toLatin1()));
    return places;
}

} // namespace

void MeetingTimesTest::parsed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("places");
    // With neither date nor places, the request holds an invalid QDate and an empty list.
    QTest::newRow("alone") << QStringList{"--meeting-times"} << QDate() << QStringList{};
    QTest::newRow("a date") << QStringList{"--meeting-times", "--date", "2024-01-08"} << QDate(2024, 1, 8)
                            << QStringList{};
    QTest::newRow("places, with =") << QStringList{"--meeting-times", "--places=Asia/Tokyo,UTC"} << QDate()
                                    << QStringList{"Asia/Tokyo", "UTC"};
    // One dash works like two, the value may be a word of its own, and the places may stand before
    // the option they belong to.
    QTest::newRow("one dash, places first")
        << QStringList{"-places", "Europe/London", "-meeting-times"} << QDate() << QStringList{"Europe/London"};
}

void MeetingTimesTest::parsed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QDate, date);
    QFETCH(QStringList, places);
    const app::ParsedCommandLine parsed = parse(arguments);
    // The option has no action of its own here: the action stays RunClock and the request travels
    // in meetingTimes.
    QCOMPARE(int(parsed.action), int(app::ParsedCommandLine::Action::RunClock));
    // Has to come before the two comparisons below: QVERIFY leaves the function if meetingTimes is
    // not set, so they do not read through an empty one.
    QVERIFY(parsed.meetingTimes);
    QCOMPARE(parsed.meetingTimes->date, date);
    QCOMPARE(parsed.meetingTimes->places, places);
}

void MeetingTimesTest::printed_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    const QStringList three{"Asia/Tokyo", "Europe/London", "America/New_York"};
    const QStringList two{"Europe/London", "America/New_York"};
    // Tokyo works 00:00-09:00 UTC in winter, London 09:00-18:00, New York 14:00-23:00: never all three.
    QTest::newRow("Tokyo, London, New York on a Monday")
        << three << QDate(2024, 1, 8) << "no overlap (none within 14 days)\n";
    QTest::newRow("London + New York on a Monday")
        << two << QDate(2024, 1, 8) << "14:00-18:00 Europe/London = 09:00-13:00 America/New_York\n";
    // With no window on the day itself, the line names the next day that has one, here Monday the
    // 15th.
    QTest::newRow("London + New York on a Saturday") << two << QDate(2024, 1, 13) << "no overlap (next: 2024-01-15)\n";
    // Riyadh works Sunday to Thursday.
    QTest::newRow("Riyadh and Berlin on a Sunday")
        << QStringList{"Asia/Riyadh", "Europe/Berlin"} << QDate(2024, 1, 7) << "no overlap (next: 2024-01-08)\n";
    // Riyadh works 06:00-15:00 UTC and Berlin 08:00-17:00 UTC, so they share 08:00-15:00 UTC.
    QTest::newRow("Riyadh and Berlin on a Monday") << QStringList{"Asia/Riyadh", "Europe/Berlin"} << QDate(2024, 1, 8)
                                                   << "11:00-18:00 Asia/Riyadh = 09:00-16:00 Europe/Berlin\n";
    QTest::newRow("Tokyo and London in summer") << QStringList{"Asia/Tokyo", "Europe/London"} << QDate(2024, 7, 8)
                                                << "17:00-18:00 Asia/Tokyo = 09:00-10:00 Europe/London\n";
}

void MeetingTimesTest::printed()
{
    QFETCH(QStringList, places);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(app::meetingTimesText(zonesOf(places), date)), text);
}

void MeetingTimesTest::facePlaces_data()
{
    QTest::addColumn<QList<int>>("faces"); // each face's mark
    QTest::addColumn<bool>("realPlaces");
    QTest::addColumn<QString>("ownPlace"); // the place of one's own of mark 1
    QTest::addColumn<QString>("ownHours"); // the hours of one's own of mark 1
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("firstHours");
    // The real places: 1 London ... 5 Tokyo ... 9 New York.
    QTest::newRow("real places in the faces' order")
        << QList<int>{5, 1, 9} << true << ""
        << "" << QStringList{"Asia/Tokyo", "Europe/London", "America/New_York"} << "09:00-18:00";
    // Two faces with the same mark give one place, not two equal ones.
    QTest::newRow("a mark shown twice, once") << QList<int>{1, 1} << true << ""
                                              << "" << QStringList{"Europe/London"} << "09:00-18:00";
    // Mark 5 has the machine's own time, mark 1 is nine hours behind it and mark 6 one hour ahead.
    // The names count from the machine's zone, not from UTC.
    QTest::newRow("fixed offsets from the machine's zone")
        << QList<int>{5, 1, 6} << false << ""
        << "" << QStringList{"local", "local-09:00", "local+01:00"} << "09:00-18:00";
    // A place of one's own wins even when fixed offsets are chosen: the name is Asia/Kolkata and
    // not local-09:00.
    QTest::newRow("a place and hours of one's own") << QList<int>{1} << false << "Asia/Kolkata"
                                                    << "08:30-17:00" << QStringList{"Asia/Kolkata"} << "08:30-17:00";
}

void MeetingTimesTest::facePlaces()
{
    QFETCH(QList<int>, faces);
    QFETCH(bool, realPlaces);
    QFETCH(QString, ownPlace);
    QFETCH(QString, ownHours);
    QFETCH(QStringList, names);
    QFETCH(QString, firstHours);
    model::Settings settings;
    // Drops whatever faces new settings start with, so that only those of the row count.
    settings.faces.clear();
    for (const int mark : faces) {
        model::FaceSettings face;
        face.zone = mark;
        settings.faces.push_back(face);
    }
    // Index 0 is mark 1. The empty text in the other rows leaves the mark without a place of its
    // own.
    settings.marks[0].place = ownPlace;
    // Without hours in the row the field stays unset, and the default 09:00-18:00 is expected.
    if (!ownHours.isEmpty())
        settings.marks[0].workHours = model::parseWorkHours(ownHours);
    const QTimeZone machine("Asia/Tokyo");
    const std::vector<model::MeetingPlace> places = platform::facePlaces(
        settings, realPlaces ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets, machine);
    QStringList shown;
    for (const model::MeetingPlace& place : places)
        shown << place.name;
    QCOMPARE(shown, names);
    // front() needs at least one place. The comparison above has already left the function if the
    // names differ, and each row expects one name or more.
    QCOMPARE(model::workHoursText(places.front().hours.start, places.front().hours.end), firstHours);
    for (const model::MeetingPlace& place : places) {
        // An offset does not change the zone: a place named local-09:00 still has the machine's
        // zone.
        if (place.name.startsWith(QLatin1String("local")))
            QCOMPARE(place.zone, machine);
    }
}

QTEST_GUILESS_MAIN(MeetingTimesTest)
#include "MeetingTimesTest.moc"
