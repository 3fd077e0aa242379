// The meeting planner with the real program: three faces (Tokyo, London, New York) on a Monday open it from the
// menu by its mnemonic, and Escape closes it; --meeting-times, with no display, prints the windows worked out by
// hand from each place's working hours in UTC, for the faces' places of the settings file and for places given.
#include "E2eTest.h"

#include <QProcess>
#include <QTest>

using namespace e2e;

class PlannerTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void opensFromTheMenu();
    void meetingTimes_data();
    void meetingTimes();
};

namespace {

// Tokyo, London and New York (with --real-zones).
const QByteArray kThreeFaces = "[Face0]\nZone=5\n"
                               "[Face1]\nZone=1\n"
                               "[Face2]\nZone=9\n";

} // namespace

void PlannerTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY(newSettingsFolder());
    QVERIFY(writeSettings(kThreeFaces));
}

void PlannerTest::cleanupTestCase()
{
    endSession();
}

void PlannerTest::opensFromTheMenu()
{
    ClockProcess::Options options = clockOptions();
    options.arguments = QStringList{QStringLiteral("--real-zones")};
    // 16:00 on Monday 8 January in Tokyo.
    options.clock = FakeClock::frozenAt(QStringLiteral("2024-01-08 07:00:00"));
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));
    // Three faces: three windows of the clock's name.
    const QString pattern = ClockProcess::clockWindowPattern();
    QVERIFY2(waitUntil([&] { return session_->findWindows(pattern).size() == 3; }, kPatienceMs),
             qPrintable(clock_->report()));
    const qulonglong window = session_->findWindows(pattern).front();
    const QPoint onFace = session_->geometry(window).client.topLeft() + QPoint(40, 30);
    QVERIFY2(!openClockMenu(*session_, onFace, kPatienceMs, &why).isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("f"), kPatienceMs, &why), qPrintable(why));
    const qulonglong planner = session_->waitForWindow(QStringLiteral("^会議の時間を探す$"));
    QVERIFY2(planner, qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == planner; }, kPatienceMs),
             "the planner has no keyboard");
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY2(
        waitUntil([&] { return session_->findWindows(QStringLiteral("^会議の時間を探す$")).isEmpty(); }, kPatienceMs),
        "Escape left the planner open");
    QVERIFY(endClock());
}

void PlannerTest::meetingTimes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // Working hours in UTC on Monday 8 January 2024: Tokyo 00-09, London 09-18, New York 14-23.
    QTest::newRow("the faces' places") << QStringList{"--meeting-times", "--real-zones", "--date", "2024-01-08"} << 0
                                       << "no overlap (none within 14 days)\n"
                                       << "";
    QTest::newRow("London and New York") << QStringList{"--meeting-times", "--date", "2024-01-08", "--places",
                                                        "Europe/London,America/New_York"}
                                         << 0 << "14:00-18:00 Europe/London = 09:00-13:00 America/New_York\n"
                                         << "";
    QTest::newRow("London and New York on a Saturday")
        << QStringList{"--meeting-times", "--date", "2024-01-13", "--places", "Europe/London,America/New_York"} << 0
        << "no overlap (next: 2024-01-15)\n"
        << "";
    // In July London works 08-17 UTC: an hour with Tokyo.
    QTest::newRow("Tokyo and London in summer")
        << QStringList{"--meeting-times", "--date", "2024-07-08", "--places", "Asia/Tokyo,Europe/London"} << 0
        << "17:00-18:00 Asia/Tokyo = 09:00-10:00 Europe/London\n"
        << "";
    QTest::newRow("a bad date") << QStringList{"--meeting-times", "--date", "2024-02-30"} << 2 << ""
                                << "sekaidokei: --date の '2024-02-30' は YYYY-MM-DD の日付ではありません\n";
    QTest::newRow("a bad zone") << QStringList{"--meeting-times", "--places", "Asia/Tokyo,Nowhere"} << 2 << ""
                                << "sekaidokei: --places の 'Nowhere' はタイムゾーンの ID ではありません\n";
}

void PlannerTest::meetingTimes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display at all, and the settings folder of the three faces.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsPath(QString()));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    program.setProcessEnvironment(environment);
    program.start(ClockProcess::programPath(), arguments);
    QVERIFY(program.waitForFinished(kPatienceMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), output);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), errors);
}

QTEST_GUILESS_MAIN(PlannerTest)
#include "tst_e2e_planner.moc"
