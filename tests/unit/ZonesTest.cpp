// The zone marks along the bottom of the face and the zone time: now plus the zone's offset, rounded once to a
// 6-byte real and read back as weekday, date and time.
#include "model/Zones.h"
#include "model/DateTime.h"
#include "model/Mark.h"

#include <QTest>

#include <cstdlib>
#include <limits>

class ZonesTest : public QObject {
    Q_OBJECT

private slots:
    void markOfNumber_data();
    void markOfNumber();
    void everyMarkInOrder();
    void markColumn_data();
    void markColumn();
    void hitTest_data();
    void hitTest();
    void zoneTime_data();
    void zoneTime();
    void onTheMinute_data();
    void onTheMinute();
    void zonesTwoAndThreeAgree();
    void justBeforeAMinute_data();
    void justBeforeAMinute();
};

void ZonesTest::markOfNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("isMark");
    QTest::newRow("no mark") << 0 << false;
    QTest::newRow("below") << -1 << false;
    QTest::newRow("first") << 1 << true;
    QTest::newRow("middle") << 5 << true;
    QTest::newRow("last") << 9 << true;
    QTest::newRow("one past the last") << 10 << false;
    QTest::newRow("far out") << std::numeric_limits<int>::min() << false;
}

void ZonesTest::markOfNumber()
{
    QFETCH(int, number);
    QFETCH(bool, isMark);
    const std::optional<model::Mark> mark = model::Mark::of(number);
    QCOMPARE(mark.has_value(), isMark);
    if (mark) {
        QCOMPARE(mark->number(), number);
        QCOMPARE(mark->index(), std::size_t(number - 1));
        // The zone table and the offsets answer for every mark, and for nothing else.
        QVERIFY(model::zoneOffset(number) == &model::zoneTable()[mark->index()].offset);
    } else {
        QVERIFY(model::zoneOffset(number) == nullptr);
    }
}

void ZonesTest::everyMarkInOrder()
{
    int expected = 1;
    for (const model::Mark mark : model::Mark::all())
        QCOMPARE(mark.number(), expected++);
    QCOMPARE(expected, model::kZoneCount + 1);
}

void ZonesTest::markColumn_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("column");

    QTest::newRow("far left") << -1000 << -100;
    QTest::newRow("0") << 0 << -100;
    QTest::newRow("4") << 4 << -100;
    // Every column's first and last x; the columns are 16 wide and touch.
    const int firsts[9] = {5, 21, 37, 53, 69, 85, 101, 117, 133};
    for (int c = 0; c < 9; ++c) {
        QTest::addRow("%d (first of %d)", firsts[c], c) << firsts[c] << c;
        QTest::addRow("%d (last of %d)", firsts[c] + 15, c) << firsts[c] + 15 << c;
    }
    QTest::newRow("149") << 149 << -100;
    QTest::newRow("185") << 185 << -100;
    QTest::newRow("far right") << 100000 << -100;
    QTest::newRow("int min") << std::numeric_limits<int>::min() << -100;
    QTest::newRow("int max") << std::numeric_limits<int>::max() << -100;
}

void ZonesTest::markColumn()
{
    QFETCH(int, x);
    QFETCH(int, column);
    QCOMPARE(model::markColumn(x), column);
}

void ZonesTest::hitTest_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("zone");

    QTest::newRow("(5, 62)") << 5 << 62 << 1;
    QTest::newRow("(20, 78)") << 20 << 78 << 1;
    QTest::newRow("(21, 70)") << 21 << 70 << 2;
    QTest::newRow("(52, 62)") << 52 << 62 << 3;
    QTest::newRow("(53, 78)") << 53 << 78 << 4;
    QTest::newRow("(84, 70)") << 84 << 70 << 5;
    QTest::newRow("(85, 70)") << 85 << 70 << 6;
    QTest::newRow("(116, 70)") << 116 << 70 << 7;
    QTest::newRow("(117, 70)") << 117 << 70 << 8;
    QTest::newRow("(133, 70)") << 133 << 70 << 9;
    QTest::newRow("(148, 78)") << 148 << 78 << 9;
    // Off the strip: left and right of the marks, above and below the rows 62..78.
    QTest::newRow("(4, 70)") << 4 << 70 << 0;
    QTest::newRow("(149, 70)") << 149 << 70 << 0;
    QTest::newRow("(50, 61)") << 50 << 61 << 0;
    QTest::newRow("(50, 79)") << 50 << 79 << 0;
    QTest::newRow("(5, 61)") << 5 << 61 << 0;
    QTest::newRow("(148, 79)") << 148 << 79 << 0;
    QTest::newRow("(-5, 70)") << -5 << 70 << 0;
    QTest::newRow("(70, -70)") << 70 << -70 << 0;
    QTest::newRow("button (160, 70)") << 160 << 70 << 0;
    QTest::newRow("flag (30, 30)") << 30 << 30 << 0;
}

void ZonesTest::hitTest()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, zone);
    QCOMPARE(model::zoneAt(x, y), zone);
}

// Local 05:00 on Monday 2024-01-01, seen from each zone: offsets cross midnight and the turn of the year. The
// moment is taken half a minute in, where the 6-byte real's step of about 5 ms cannot move the minute.
void ZonesTest::zoneTime_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    QTest::newRow("1: -9 h") << 1 << 1 << "20231231"
                             << "2000";
    QTest::newRow("2: -8 h") << 2 << 1 << "20231231"
                             << "2100";
    QTest::newRow("3: -8 h") << 3 << 1 << "20231231"
                             << "2100";
    QTest::newRow("4: -1 h") << 4 << 2 << "20240101"
                             << "0400";
    QTest::newRow("5: local") << 5 << 2 << "20240101"
                              << "0500";
    QTest::newRow("6: +1 h") << 6 << 2 << "20240101"
                             << "0600";
    QTest::newRow("7: -19 h") << 7 << 1 << "20231231"
                              << "1000";
    QTest::newRow("8: -17 h") << 8 << 1 << "20231231"
                              << "1200";
    QTest::newRow("9: -14 h") << 9 << 1 << "20231231"
                              << "1500";
}

void ZonesTest::zoneTime()
{
    QFETCH(int, zone);
    QFETCH(int, weekday);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const double now = model::encodeDateTime(2024, 1, 1, 5, 0, 30, 0);
    const model::Real48 t = model::zoneTimeAt(now, *model::zoneOffset(zone));
    const model::DecodedDateTime d = model::decodeDateTime(t.toDouble());
    QCOMPARE(d.weekday, weekday);
    QCOMPARE(QString::fromStdString(model::formatDate8(d)), date);
    QCOMPARE(QString::fromStdString(model::formatTime4(d)), time);
    // Kept to half of 2^-24 day (2.6 ms).
    const int msIntoMinute = d.second * 1000 + d.millisecond;
    QVERIFY2(std::abs(msIntoMinute - 30'000) <= 3, qPrintable(QString::number(msIntoMinute)));
}

// Exactly on the minute the zone time is the nearest multiple of its step, which may lie a little before it:
// 5/24 day is 3495253 1/3 steps of 2^-24 day, so local 05:00:00.000 is kept as 1/3 step (1.7 ms) earlier and
// reads 04:59:59.998. The expected readings were worked out with exact fractions.
void ZonesTest::onTheMinute_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");

    QTest::newRow("1") << 1 << "20231231"
                       << "1959" << 59 << 998;
    QTest::newRow("2") << 2 << "20231231"
                       << "2100" << 0 << 0;
    QTest::newRow("4") << 4 << "20240101"
                       << "0400" << 0 << 2;
    QTest::newRow("5") << 5 << "20240101"
                       << "0459" << 59 << 998;
    QTest::newRow("6") << 6 << "20240101"
                       << "0600" << 0 << 0;
    QTest::newRow("7") << 7 << "20231231"
                       << "1000" << 0 << 2;
    QTest::newRow("8") << 8 << "20231231"
                       << "1200" << 0 << 0;
    QTest::newRow("9") << 9 << "20231231"
                       << "1500" << 0 << 0;
}

void ZonesTest::onTheMinute()
{
    QFETCH(int, zone);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    const double now = model::encodeDateTime(2024, 1, 1, 5, 0, 0, 0);
    const model::DecodedDateTime d = model::decodeDateTime(model::zoneTimeAt(now, *model::zoneOffset(zone)).toDouble());
    QCOMPARE(QString::fromStdString(model::formatDate8(d)), date);
    QCOMPARE(QString::fromStdString(model::formatTime4(d)), time);
    QCOMPARE(d.second, second);
    QCOMPARE(d.millisecond, millisecond);
}

void ZonesTest::zonesTwoAndThreeAgree()
{
    for (const double now :
         {0.0, 45292.0, 45292.2083333333, 45351.999999, 73110.5, model::encodeDateTime(2024, 1, 7, 9, 5, 0, 0)}) {
        const model::Real48 two = model::zoneTimeAt(now, *model::zoneOffset(2));
        const model::Real48 three = model::zoneTimeAt(now, *model::zoneOffset(3));
        QVERIFY(two == three);
    }
}

// 00:45 is an exact multiple of 2^-24 day (45 minutes = 1/32 day), and the next lower 6-byte real lies 5.15 ms
// earlier: a zone time 2 ms before 00:45 is nearer to 00:45 itself and reads as 00:45:00.000, one 3 ms before is
// nearer the lower value and reads as 00:44:59.995 (00:45 - 2^-24 day, to the millisecond).
void ZonesTest::justBeforeAMinute_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("localHour");
    QTest::addColumn<int>("millisecondsBefore");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");

    QTest::newRow("local, 2 ms before") << 5 << 0 << 2 << "0045" << 0 << 0;
    QTest::newRow("local, 3 ms before") << 5 << 0 << 3 << "0044" << 59 << 995;
    // Zone 1 is exactly -0.375 day, so the sum is the same moment shifted by 9 hours.
    QTest::newRow("zone 1, 2 ms before") << 1 << 9 << 2 << "0045" << 0 << 0;
    QTest::newRow("zone 1, 3 ms before") << 1 << 9 << 3 << "0044" << 59 << 995;
}

void ZonesTest::justBeforeAMinute()
{
    QFETCH(int, zone);
    QFETCH(int, localHour);
    QFETCH(int, millisecondsBefore);
    QFETCH(QString, time);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    const double now = model::encodeDateTime(2024, 1, 1, localHour, 44, 60 - 1, 1000 - millisecondsBefore);
    const model::DecodedDateTime d = model::decodeDateTime(model::zoneTimeAt(now, *model::zoneOffset(zone)).toDouble());
    QCOMPARE(QString::fromStdString(model::formatDate8(d)), QStringLiteral("20240101"));
    QCOMPARE(QString::fromStdString(model::formatTime4(d)), time);
    QCOMPARE(d.second, second);
    QCOMPARE(d.millisecond, millisecond);
}

QTEST_GUILESS_MAIN(ZonesTest)
#include "ZonesTest.moc"
