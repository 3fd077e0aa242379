// The nine marks standing for real places (`--real-zones`) on the real program: each place's own local date, weekday
// and time, summer time included, on a machine that keeps New York's time. Zone 1 is in force at start; the
// others are picked with a press on their marks.
//
// Two moments, each a clock frozen at a local New York time:
// - 2024-07-15 09:05:30 EDT (UTC-4) = 13:05:30 UTC, a Monday: summer time in the north, winter in Sydney;
// - 2024-01-15 21:05:30 EST (UTC-5) = 2024-01-16 02:05:30 UTC, a Tuesday in UTC: winter in the north, summer time
//   in Sydney, and the places east of New York already on the next day.
// The expected faces are worked out by hand from each place's offset at that moment (in parentheses below).
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

class RealZonesTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void placeShowsItsLocalTime_data();
    void placeShowsItsLocalTime();

private:
    QString clockMoment_; // the New York moment the running program is frozen at
};

void RealZonesTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void RealZonesTest::cleanupTestCase()
{
    endSession();
}

void RealZonesTest::placeShowsItsLocalTime_data()
{
    QTest::addColumn<QString>("newYork"); // the machine's local time, TZ=America/New_York
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("date8");
    QTest::addColumn<QString>("time4");
    QTest::addColumn<int>("weekday"); // 1 = Sunday

    // Each moment's rows start with zone 1, checked as the program starts, before any press.
    const QString july = QStringLiteral("2024-07-15 09:05:30");
    QTest::newRow("July, London (BST, +1), at start") << july << 1 << "20240715"
                                                      << "1405" << 2;
    QTest::newRow("July, Stockholm (CEST, +2)") << july << 2 << "20240715"
                                                << "1505" << 2;
    QTest::newRow("July, Berlin (CEST, +2)") << july << 3 << "20240715"
                                             << "1505" << 2;
    QTest::newRow("July, Singapore (+8)") << july << 4 << "20240715"
                                          << "2105" << 2;
    QTest::newRow("July, Tokyo (+9)") << july << 5 << "20240715"
                                      << "2205" << 2;
    QTest::newRow("July, Sydney (AEST, +10)") << july << 6 << "20240715"
                                              << "2305" << 2;
    QTest::newRow("July, Honolulu (-10)") << july << 7 << "20240715"
                                          << "0305" << 2;
    QTest::newRow("July, Los Angeles (PDT, -7)") << july << 8 << "20240715"
                                                 << "0605" << 2;
    QTest::newRow("July, New York (EDT, -4)") << july << 9 << "20240715"
                                              << "0905" << 2;

    const QString january = QStringLiteral("2024-01-15 21:05:30");
    QTest::newRow("January, London (GMT, 0), at start") << january << 1 << "20240116"
                                                        << "0205" << 3;
    QTest::newRow("January, Stockholm (CET, +1)") << january << 2 << "20240116"
                                                  << "0305" << 3;
    QTest::newRow("January, Berlin (CET, +1)") << january << 3 << "20240116"
                                               << "0305" << 3;
    QTest::newRow("January, Singapore (+8)") << january << 4 << "20240116"
                                             << "1005" << 3;
    QTest::newRow("January, Tokyo (+9)") << january << 5 << "20240116"
                                         << "1105" << 3;
    QTest::newRow("January, Sydney (AEDT, +11)") << january << 6 << "20240116"
                                                 << "1305" << 3;
    QTest::newRow("January, Honolulu (-10)") << january << 7 << "20240115"
                                             << "1605" << 2;
    QTest::newRow("January, Los Angeles (PST, -8)") << january << 8 << "20240115"
                                                    << "1805" << 2;
    QTest::newRow("January, New York (EST, -5)") << january << 9 << "20240115"
                                                 << "2105" << 2;
}

void RealZonesTest::placeShowsItsLocalTime()
{
    QFETCH(QString, newYork);
    QFETCH(int, zone);
    QFETCH(QString, date8);
    QFETCH(QString, time4);
    QFETCH(int, weekday);

    const ExpectedFace shows = ExpectedFace().tick(date8, time4, weekday, Colon::Either);
    if (!clock_ || !clock_->running() || clockMoment_ != newYork) {
        // A new moment: the program again, frozen at it. What it shows before any press is zone 1's time, without
        // a flag.
        QCOMPARE(zone, 1);
        clock_.reset();
        ClockProcess::Options options = clockOptions();
        options.timeZone = QStringLiteral("America/New_York");
        options.clock = FakeClock::frozenAt(newYork);
        options.arguments = QStringList{QStringLiteral("--real-zones")};
        clockMoment_ = newYork;
        QString why;
        QVERIFY2(startClock(options, &why), qPrintable(why));
        const QString mismatch =
            session_->waitForScreen([&](const QImage& screen) { return shows.compare(screen, kStartSpot); });
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("at start: ") + mismatch));
    }

    // A press on the mark draws the zone's flag into the face; the next tick works out the place's time for the
    // new zone and presents both. So once the flag is on the screen, the time beside it is the one to judge.
    QVERIFY(session_->click(kStartSpot + ExpectedFace::markCentre(zone)));
    const ExpectedFace withFlag = ExpectedFace(shows).flag(zone);
    const ScreenVerdict v = session_->waitForScreenVerdict([&](const QImage& screen) {
        const QString flag = withFlag.compare(screen, kStartSpot, ExpectedFace::kFlagRegion);
        if (!flag.isEmpty())
            return ScreenVerdict::notYet(QStringLiteral("flag: ") + flag);
        const QString mismatch = withFlag.compare(screen, kStartSpot);
        return mismatch.isEmpty() ? ScreenVerdict::matched() : ScreenVerdict::failed(mismatch);
    });
    QVERIFY2(v.ok(), qPrintable(v.why));
}

QTEST_GUILESS_MAIN(RealZonesTest)
#include "tst_e2e_real_zones.moc"
