// When places can meet: each place's working hours read on its own wall clock, so the overlap follows every
// summer-time change (Europe's and America's fall on different weeks), half-hour and 45-minute offsets, hours past
// midnight, the next day with an overlap, the planner's columns, and the texts that tell them.
#include "model/MeetingPlan.h"

#include <QTest>

// Compares the meeting planner's functions with times known beforehand. placeOf and placesOf turn
// short texts into MeetingPlace rows, overlapOn finds the spans they share on a day, and the
// lines, summary and columns are then made from those spans. The first place leads: the date is
// its day, and the summary and the column times are read on its clock, so the order of the places
// in a row matters. Moments are milliseconds since the epoch, the same for all places, and become
// local times only when they are shown.
class MeetingPlanTest : public QObject {
    Q_OBJECT

private slots:
    void overlap_data();
    void overlap();
    void nextDay_data();
    void nextDay();
    void columns_data();
    void columns();
    void fixedOffsetPlace();
    void momentLines_data();
    void momentLines();
    void workState_data();
    void workState();
};

namespace {

// "Europe/London", "Asia/Tokyo 22:00-06:00", "Asia/Riyadh 09:00-18:00 sun-thu": a place named by its zone id, with
// default hours and days where none are given.
model::MeetingPlace placeOf(const QString& text)
{
    // The order of the words is fixed: zone, hours, days. Days can therefore be given only after
    // hours.
    const QStringList words = text.split(QLatin1Char(' '));
    model::MeetingPlace place;
    // The zone id doubles as the name, which is why the expected lines show ids.
    place.name = words[0];
    place.zone = QTimeZone(words[0].toLatin1());
    if (words.size() > 1) {
        // The parsed value is taken without a check, so the rows must use texts that
        // parseWorkHours accepts; the same goes for the days below.
        const model::HoursOfDay hours = *model::parseWorkHours(words[1]);
        place.hours.start = hours.start;
        place.hours.end = hours.end;
    }
    if (words.size() > 2)
        place.hours.days = *model::parseWorkDays(words[2]);
    return place;
}

// Keeps the order of the texts, so the first text becomes the place whose day and clock lead.
std::vector<model::MeetingPlace> placesOf(const QStringList& texts)
{
    std::vector<model::MeetingPlace> places;
    for (const QString& text : texts)
        places.push_back(placeOf(text));
    return places;
}

// Every window of the day on every place's wall clock.
QStringList windowLines(const std::vector<model::MeetingPlace>& places, const std::vector<model::Span>& overlap)
{
    QStringList lines;
    for (const model::Span& span : overlap)
        lines << model::windowLine(places, span);
    return lines;
}

} // namespace

// The default hours are 09:00 to 18:00, Monday to Friday, as the rows show. To check a row by
// hand, move each place's hours to UTC, keep what they share and read that on each clock.
void MeetingPlanTest::overlap_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QDate>("date"); // the first place's day
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QString>("text");

    const QStringList londonNewYork{"Europe/London", "America/New_York"};
    // London is on UTC in January and works 09:00-18:00 UTC. New York at UTC-5 works 14:00-23:00
    // UTC, so they share 14:00-18:00 UTC.
    QTest::newRow("London + New York in winter")
        << londonNewYork << QDate(2024, 1, 8) << QStringList{"14:00-18:00 Europe/London = 09:00-13:00 America/New_York"}
        << "重なる時間: 14:00–18:00 (4時間)";
    // New York is already at UTC-4 and starts at 13:00 UTC while London is still on UTC, so the
    // window gains an hour at its start.
    QTest::newRow("London + New York, America changed, Europe not yet")
        << londonNewYork << QDate(2024, 3, 11)
        << QStringList{"13:00-18:00 Europe/London = 09:00-14:00 America/New_York"} << "重なる時間: 13:00–18:00 (5時間)";
    QTest::newRow("London + New York, both changed")
        << londonNewYork << QDate(2024, 4, 1) << QStringList{"14:00-18:00 Europe/London = 09:00-13:00 America/New_York"}
        << "重なる時間: 14:00–18:00 (4時間)";
    // In autumn Europe changes first, but the two are again four hours apart instead of five,
    // which gives the same five-hour window.
    QTest::newRow("London + New York, Europe back, America not yet")
        << londonNewYork << QDate(2024, 10, 28)
        << QStringList{"13:00-18:00 Europe/London = 09:00-14:00 America/New_York"} << "重なる時間: 13:00–18:00 (5時間)";
    // Hours on a day off do not count. The list is empty and the summary is a sentence of its own,
    // not an empty text.
    QTest::newRow("London + New York on a Saturday")
        << londonNewYork << QDate(2024, 1, 13) << QStringList{} << "重なる時間はありません";

    const QStringList tokyoLondon{"Asia/Tokyo", "Europe/London"};
    // Tokyo stops at 09:00 UTC, the moment London starts. A shared end point has no length and
    // makes no window.
    QTest::newRow("Tokyo + London in winter: they only touch")
        << tokyoLondon << QDate(2024, 1, 8) << QStringList{} << "重なる時間はありません";
    // Summer time moves London's start to 08:00 UTC, which opens one hour until Tokyo stops at
    // 09:00 UTC.
    QTest::newRow("Tokyo + London in summer")
        << tokyoLondon << QDate(2024, 7, 8) << QStringList{"17:00-18:00 Asia/Tokyo = 09:00-10:00 Europe/London"}
        << "重なる時間: 17:00–18:00 (1時間)";

    // Five places, one of them American: it changes three weeks before the other four.
    const QStringList five{"Europe/London", "Europe/Paris", "Europe/Berlin", "Africa/Lagos", "America/New_York"};
    // New York sets the start at 14:00 UTC, and the places at UTC+1 set the end at 17:00 UTC.
    QTest::newRow("five places before both changes")
        << five << QDate(2024, 3, 4)
        << QStringList{"14:00-17:00 Europe/London = 15:00-18:00 Europe/Paris = 15:00-18:00 Europe/Berlin = "
                       "15:00-18:00 Africa/Lagos = 09:00-12:00 America/New_York"}
        << "重なる時間: 14:00–17:00 (3時間)";
    QTest::newRow("five places after America's change")
        << five << QDate(2024, 3, 11)
        << QStringList{"13:00-17:00 Europe/London = 14:00-18:00 Europe/Paris = 14:00-18:00 Europe/Berlin = "
                       "14:00-18:00 Africa/Lagos = 09:00-13:00 America/New_York"}
        << "重なる時間: 13:00–17:00 (4時間)";
    // Lagos has no summer time and stays at UTC+1. Paris and Berlin, now at UTC+2, stop first, at
    // 16:00 UTC: that is 18:00 for them but 17:00 in both London and Lagos.
    QTest::newRow("five places after Europe's change")
        << five << QDate(2024, 4, 1)
        << QStringList{"14:00-17:00 Europe/London = 15:00-18:00 Europe/Paris = 15:00-18:00 Europe/Berlin = "
                       "14:00-17:00 Africa/Lagos = 09:00-12:00 America/New_York"}
        << "重なる時間: 14:00–17:00 (3時間)";

    // At UTC+5:30, 09:00 in Kolkata is 03:30 UTC and 12:30 in Tokyo, which leaves five and a half
    // hours until 18:00 there.
    QTest::newRow("India's half hour") << QStringList{"Asia/Tokyo", "Asia/Kolkata"} << QDate(2024, 1, 8)
                                       << QStringList{"12:30-18:00 Asia/Tokyo = 09:00-14:30 Asia/Kolkata"}
                                       << "重なる時間: 12:30–18:00 (5時間30分)";
    // At UTC+5:45, 09:00 in Kathmandu is 03:15 UTC and 12:15 in Tokyo. The quarter hour is kept
    // and not rounded.
    QTest::newRow("Nepal's 45 minutes") << QStringList{"Asia/Kathmandu", "Asia/Tokyo"} << QDate(2024, 1, 8)
                                        << QStringList{"09:00-14:45 Asia/Kathmandu = 12:15-18:00 Asia/Tokyo"}
                                        << "重なる時間: 09:00–14:45 (5時間45分)";
    // The shift runs from 13:00 to 21:00 UTC. London's end at 18:00 UTC closes the window at 03:00
    // on Tokyo's next day; the line gives the time without the date.
    QTest::newRow("night shift in Tokyo meets London's day")
        << QStringList{"Europe/London", "Asia/Tokyo 22:00-06:00"} << QDate(2024, 1, 8)
        << QStringList{"13:00-18:00 Europe/London = 22:00-03:00 Asia/Tokyo"} << "重なる時間: 13:00–18:00 (5時間)";
    // Monday's 09:00-10:00 belongs to the shift that began on Sunday at 15:00. Looking only at
    // shifts that start on the day itself would miss it, and the days have to include Sunday for
    // it to exist.
    QTest::newRow("a shift past midnight makes two windows")
        << QStringList{"Asia/Tokyo", "Asia/Tokyo 15:00-10:00 mon-sun"} << QDate(2024, 1, 8)
        << QStringList{"09:00-10:00 Asia/Tokyo = 09:00-10:00 Asia/Tokyo",
                       "15:00-18:00 Asia/Tokyo = 15:00-18:00 Asia/Tokyo"}
        << "重なる時間: 09:00–10:00 (1時間)、15:00–18:00 (3時間)";
    QTest::newRow("Saudi Arabia works on Sunday, London does not")
        << QStringList{"Asia/Riyadh 09:00-18:00 sun-thu", "Europe/London"} << QDate(2024, 1, 7) << QStringList{}
        << "重なる時間はありません";
    // Riyadh at UTC+3 works 06:00-15:00 UTC and London 09:00-18:00 UTC, so they share six hours
    // from 09:00 UTC.
    QTest::newRow("Saudi Arabia and London on Monday")
        << QStringList{"Asia/Riyadh 09:00-18:00 sun-thu", "Europe/London"} << QDate(2024, 1, 8)
        << QStringList{"12:00-18:00 Asia/Riyadh = 09:00-15:00 Europe/London"} << "重なる時間: 12:00–18:00 (6時間)";
    QTest::newRow("one place: its own hours")
        << QStringList{"Asia/Tokyo 08:30-17:00"} << QDate(2024, 1, 8) << QStringList{"08:30-17:00 Asia/Tokyo"}
        << "重なる時間: 08:30–17:00 (8時間30分)";
}

void MeetingPlanTest::overlap()
{
    QFETCH(QStringList, places);
    QFETCH(QDate, date);
    QFETCH(QStringList, windows);
    QFETCH(QString, text);
    const std::vector<model::MeetingPlace> rows = placesOf(places);
    const std::vector<model::Span> overlap = model::overlapOn(rows, date);
    // Both outputs come from the same spans: the lines show them on every place's clock, the
    // summary on the first place's clock alone.
    QCOMPARE(windowLines(rows, overlap), windows);
    QCOMPARE(model::overlapText(rows.front(), overlap), text);
}

void MeetingPlanTest::nextDay_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("next"); // invalid: none within 14 days
    QTest::newRow("Friday to Monday") << QStringList{"Europe/London", "America/New_York"} << QDate(2024, 1, 12)
                                      << QDate(2024, 1, 15);
    // The search begins on the day after the given one: 8 January has an overlap itself, yet the
    // 9th is expected.
    QTest::newRow("the next day") << QStringList{"Europe/London", "America/New_York"} << QDate(2024, 1, 8)
                                  << QDate(2024, 1, 9);
    // Riyadh rests on Friday and Saturday, London on Saturday and Sunday.
    QTest::newRow("Thursday to Monday") << QStringList{"Europe/London", "Asia/Riyadh 09:00-18:00 sun-thu"}
                                        << QDate(2024, 1, 11) << QDate(2024, 1, 15);
    // In winter Tokyo works 00:00-09:00 UTC and New York 14:00-23:00 UTC, so the search runs out
    // and gives no date.
    QTest::newRow("Tokyo and New York never meet")
        << QStringList{"Asia/Tokyo", "America/New_York"} << QDate(2024, 1, 8) << QDate();
    // Britain's clocks change on Sunday 31 March 2024, so Monday 1 April is the first working day
    // with a shared hour. It lies seven days ahead, within the 14 that are searched.
    QTest::newRow("winter Tokyo and London meet in spring")
        << QStringList{"Asia/Tokyo", "Europe/London"} << QDate(2024, 3, 25) << QDate(2024, 4, 1);
}

void MeetingPlanTest::nextDay()
{
    QFETCH(QStringList, places);
    QFETCH(QDate, date);
    QFETCH(QDate, next);
    // An empty result becomes a null QDate, equal to the one the row holds for none.
    QCOMPARE(model::nextDayWithOverlap(placesOf(places), date).value_or(QDate()), next);
}

void MeetingPlanTest::columns_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("columnMinutes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("overlapColumns"); // the first place's times of the columns in the overlap
    // A column counts if the whole of it lies in the overlap. The one at 17:00 is the last, as it
    // ends at 18:00 together with the window.
    QTest::newRow("whole hours") << QStringList{"Europe/London", "America/New_York"} << QDate(2024, 1, 8) << 60 << 24
                                 << QStringList{"14:00", "15:00", "16:00", "17:00"};
    // One place with a half-hour offset halves the columns for the whole plan: 48 of 30 minutes
    // instead of 24 of 60.
    QTest::newRow("India: half hours") << QStringList{"Asia/Tokyo", "Asia/Kolkata"} << QDate(2024, 1, 8) << 30 << 48
                                       << QStringList{"12:30", "13:00", "13:30", "14:00", "14:30", "15:00",
                                                      "15:30", "16:00", "16:30", "17:00", "17:30"};
    // 12:15 to 18:00 in Tokyo: the half hour from 12:00 is only partly within it.
    QTest::newRow("Nepal: half hours wholly within")
        << QStringList{"Asia/Tokyo", "Asia/Kathmandu"} << QDate(2024, 1, 8) << 30 << 48
        << QStringList{"12:30", "13:00", "13:30", "14:00", "14:30", "15:00",
                       "15:30", "16:00", "16:30", "17:00", "17:30"};
    // The clocks jump from 01:00 to 02:00, so the day has 23 hours, and the column for 09:00 must
    // still read 09:00 after the jump. The day is a Sunday, hence mon-sun.
    QTest::newRow("the day London loses an hour")
        << QStringList{"Europe/London 09:00-18:00 mon-sun"} << QDate(2024, 3, 31) << 60 << 23
        << QStringList{"09:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00"};
    // One hour runs twice, so there are 25 columns: the starts follow the time that passes, not
    // the readings of the clock.
    QTest::newRow("the day London gains an hour")
        << QStringList{"Europe/London 09:00-18:00 mon-sun"} << QDate(2024, 10, 27) << 60 << 25
        << QStringList{"09:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00"};
}

void MeetingPlanTest::columns()
{
    QFETCH(QStringList, places);
    QFETCH(QDate, date);
    QFETCH(int, columnMinutes);
    QFETCH(int, columns);
    QFETCH(QStringList, overlapColumns);
    const std::vector<model::MeetingPlace> rows = placesOf(places);
    const std::int64_t length = model::columnLengthMs(rows, date);
    QCOMPARE(length, std::int64_t(columnMinutes) * 60000);
    const std::vector<std::int64_t> starts = model::columnStarts(rows, date);
    QCOMPARE(int(starts.size()), columns);
    // The first column begins at midnight of the first place, whatever the clocks of the others
    // show.
    QCOMPARE(model::wallClockAt(rows.front(), starts.front()).time(), QTime(0, 0));
    const std::vector<model::Span> overlap = model::overlapOn(rows, date);
    QStringList inOverlap;
    for (const std::int64_t start : starts) {
        // The length goes along because the end of the column has to lie in the overlap as well as
        // its start.
        if (model::inOverlap(overlap, start, length))
            inOverlap << model::wallClockAt(rows.front(), start).toString(QStringLiteral("hh:mm"));
    }
    QCOMPARE(inOverlap, overlapColumns);
}

void MeetingPlanTest::fixedOffsetPlace()
{
    // A mark nine hours behind a machine in Tokyo keeps UTC's wall clock, whatever its own zone does.
    model::MeetingPlace behind;
    behind.name = QStringLiteral("-9");
    behind.zone = QTimeZone("Asia/Tokyo");
    // The offset comes on top of the zone's own clock: nine hours behind Tokyo's UTC+9 is UTC+0.
    behind.aheadMs = -9 * 3600 * 1000;
    const std::vector<model::MeetingPlace> rows{placeOf(QStringLiteral("Europe/London")), behind};
    // Checks the way from a moment to the wall clock; the comparison after it checks the way back
    // with momentAt. Both expect exactly what UTC would give.
    QCOMPARE(
        model::wallClockAt(behind, QDateTime(QDate(2024, 1, 8), QTime(0, 30), QTimeZone::utc()).toMSecsSinceEpoch()),
        QDateTime(QDate(2024, 1, 8), QTime(0, 30), QTimeZone::utc()));
    QCOMPARE(model::momentAt(behind, QDate(2024, 1, 8), QTime(9, 0)),
             QDateTime(QDate(2024, 1, 8), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // In July London works 08:00-17:00 UTC and the mark 09:00-18:00 UTC. They share 09:00-17:00
    // UTC, which London reads as 10:00-18:00. The name is printed as given, here -9.
    QCOMPARE(windowLines(rows, model::overlapOn(rows, QDate(2024, 7, 8))),
             QStringList{"10:00-18:00 Europe/London = 09:00-17:00 -9"});
}

void MeetingPlanTest::momentLines_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the same day everywhere")
        << QDateTime(QDate(2024, 1, 8), QTime(7, 0), QTimeZone::utc())
        << QStringList{"1月8日(月) 16:00 東京", "1月8日(月) 07:00 ロンドン", "1月8日(月) 02:00 ニューヨーク",
                       "1月8日(月) 12:45 カトマンズ"};
    // At 00:30 UTC it is still Monday evening in New York, so the date and the weekday have to
    // come from each place's own clock.
    QTest::newRow("New York is a day behind")
        << QDateTime(QDate(2024, 1, 9), QTime(0, 30), QTimeZone::utc())
        << QStringList{"1月9日(火) 09:30 東京", "1月9日(火) 00:30 ロンドン", "1月8日(月) 19:30 ニューヨーク",
                       "1月9日(火) 06:15 カトマンズ"};
    // London and New York are an hour further ahead than in winter, while Tokyo and Kathmandu keep
    // their offsets.
    QTest::newRow("summer in London and New York")
        << QDateTime(QDate(2024, 7, 1), QTime(12, 0), QTimeZone::utc())
        << QStringList{"7月1日(月) 21:00 東京", "7月1日(月) 13:00 ロンドン", "7月1日(月) 08:00 ニューヨーク",
                       "7月1日(月) 17:45 カトマンズ"};
}

void MeetingPlanTest::momentLines()
{
    QFETCH(QDateTime, moment);
    QFETCH(QStringList, lines);
    std::vector<model::MeetingPlace> rows =
        placesOf({"Asia/Tokyo", "Europe/London", "America/New_York", "Asia/Kathmandu"});
    // Only the names change and the zones stay, so the lines must use the name and not the zone
    // id. The order has to match the expected lines.
    rows[0].name = QStringLiteral("東京");
    rows[1].name = QStringLiteral("ロンドン");
    rows[2].name = QStringLiteral("ニューヨーク");
    rows[3].name = QStringLiteral("カトマンズ");
    QCOMPARE(model::momentLines(rows, moment.toMSecsSinceEpoch()), lines);
}

void MeetingPlanTest::workState_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    // Makes moments in January 2024, when London's clock equals UTC, so the times in the London
    // rows can be read as local ones.
    const auto utc = [](int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2024, 1, day), QTime(hour, minute, second), QTimeZone::utc());
    };
    QTest::newRow("two hours left") << "Europe/London" << utc(8, 16, 0) << "勤務時間 (あと2時間)";
    // There are 1 hour, 29 minutes and 30 seconds left, told as 1 hour 30 minutes.
    QTest::newRow("left rounded up to the minute")
        << "Europe/London" << utc(8, 16, 30, 30) << "勤務時間 (あと1時間30分)";
    // With 30 seconds left, rounding up gives one minute where rounding down would give zero.
    QTest::newRow("the last minute") << "Europe/London" << utc(8, 17, 59, 30) << "勤務時間 (あと1分)";
    // The end is not part of the working hours: at 18:00 sharp the work is over.
    QTest::newRow("after work") << "Europe/London" << utc(8, 18, 0) << "勤務時間外";
    QTest::newRow("asleep") << "Europe/London" << utc(8, 23, 30) << "就寝中";
    // Noon is within the hours, but the day off decides.
    QTest::newRow("Saturday") << "Europe/London" << utc(13, 12, 0) << "休日";
    // 09:00 UTC is 12:00 in Riyadh, within the hours both here and in the next row. Only the days
    // differ: Friday is off and Sunday is worked.
    QTest::newRow("Friday in Riyadh") << "Asia/Riyadh 09:00-18:00 sun-thu" << utc(12, 9, 0) << "休日";
    QTest::newRow("Sunday in Riyadh") << "Asia/Riyadh 09:00-18:00 sun-thu" << utc(7, 9, 0) << "勤務時間 (あと6時間)";
    // 05:00 on Tuesday in Tokyo, in Monday's night shift.
    QTest::newRow("a night shift's morning") << "Asia/Tokyo 22:00-06:00" << utc(8, 20, 0) << "勤務時間 (あと1時間)";
}

void MeetingPlanTest::workState()
{
    QFETCH(QString, place);
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    // Covers two steps at once: workStateAt finds the state at the moment, and workStateText puts
    // it into words.
    QCOMPARE(model::workStateText(model::workStateAt(placeOf(place), moment.toMSecsSinceEpoch())), text);
}

QTEST_GUILESS_MAIN(MeetingPlanTest)
#include "MeetingPlanTest.moc"
