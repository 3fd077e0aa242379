// The machine's time zone changed under the running program: the default zones are offsets from the machine's
// local time, so once /etc/localtime names another zone the face shows the new local time at the next tick.
//
// The program runs as root in a mount namespace of its own, /etc/localtime there bound to the first zone's file
// and TZ unset, so that its local time is the machine's; the test then binds the second zone's file over
// /etc/localtime inside that namespace only (nsenter), as a package upgrade or timedatectl replaces the file.
//
// The faked clock runs from 2024-01-07 03:05:00 UTC, whatever the zone. Zone 1 shows local time less 9 hours:
//   Asia/Tokyo (+9)         local Sun 2024-01-07 12:05  zone 1 Sun 2024-01-07 03:05
//   Europe/Berlin (+1)      local Sun 2024-01-07 04:05  zone 1 Sat 2024-01-06 19:05
//   Asia/Kolkata (+5:30)    local Sun 2024-01-07 08:35  zone 1 Sat 2024-01-06 23:35
//   America/New_York (-5)   local Sat 2024-01-06 22:05  zone 1 Sat 2024-01-06 13:05
// The clock runs on while the test looks, so a face may already show the next minute.
#include "E2eTest.h"

#include <QDateTime>
#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

using namespace e2e;

namespace {

// From the new zone bound over /etc/localtime to the face showing it: the next tick (450 ms) and a slack for a busy
// machine and a screenshot or two.
constexpr int kZoneChangeShownMs = 5000;

const QDateTime kStartUtc(QDate(2024, 1, 7), QTime(3, 5), QTimeZone::utc());

QString zoneFile(const QString& zone)
{
    return QStringLiteral("/usr/share/zoneinfo/") + zone;
}

// Zone 1 at a moment: local time less 9 hours, as "yyyyMMdd", "hhmm" and the weekday (1 = Sunday).
struct ZoneOneTime {
    QString date8;
    QString time4;
    int weekday = 1;
};

ZoneOneTime zoneOneAt(const QDateTime& zoneOne)
{
    return {zoneOne.toString(QStringLiteral("yyyyMMdd")), zoneOne.toString(QStringLiteral("hhmm")),
            zoneOne.date().dayOfWeek() % 7 + 1};
}

// Empty when the face at clientTopLeft shows zone 1's time of the given minute or of the next one.
QString showsMinuteOrNext(const QImage& screen, QPoint clientTopLeft, const QDateTime& zoneOne)
{
    QStringList seen;
    for (int minute = 0; minute < 2; ++minute) {
        const ZoneOneTime t = zoneOneAt(zoneOne.addSecs(60 * minute));
        const QString mismatch = ExpectedFace()
                                     .tick(t.date8, t.time4, t.weekday, Colon::Either)
                                     .compare(screen, clientTopLeft, ExpectedFace::kTickedRegion);
        if (mismatch.isEmpty())
            return {};
        seen << QStringLiteral("against %1 %2: %3").arg(t.date8, t.time4, mismatch);
    }
    return seen.join(QStringLiteral("; "));
}

} // namespace

class TimeZoneTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void zoneChangedUnderRunningClock_data();
    void zoneChangedUnderRunningClock();
};

void TimeZoneTest::initTestCase()
{
    QString why;
    if (!ClockProcess::machineZoneChangeable(&why))
        QSKIP(qPrintable(QStringLiteral("cannot give the program a machine zone of its own: ") + why));
    QVERIFY2(startSession(&why), qPrintable(why));
}

void TimeZoneTest::cleanupTestCase()
{
    endSession();
}

void TimeZoneTest::cleanup()
{
    clock_.reset();
}

void TimeZoneTest::zoneChangedUnderRunningClock_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Zone 1 at the start moment in each zone (see the table above).
    QTest::addColumn<QDateTime>("zoneOneBefore");
    QTest::addColumn<QDateTime>("zoneOneAfter");

    auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 1, day), QTime(hour, minute), QTimeZone::utc());
    };
    // The day goes back, the weekday with it.
    QTest::newRow("Tokyo to Berlin") << "Asia/Tokyo"
                                     << "Europe/Berlin" << at(7, 3, 5) << at(6, 19, 5);
    // Half an hour: the minutes change too.
    QTest::newRow("Berlin to Kolkata") << "Europe/Berlin"
                                       << "Asia/Kolkata" << at(6, 19, 5) << at(6, 23, 35);
    // West of UTC to east of it: the day goes forward.
    QTest::newRow("New York to Tokyo") << "America/New_York"
                                       << "Asia/Tokyo" << at(6, 13, 5) << at(7, 3, 5);
}

void TimeZoneTest::zoneChangedUnderRunningClock()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QDateTime, zoneOneBefore);
    QFETCH(QDateTime, zoneOneAfter);

    ClockProcess::Options options = clockOptions();
    options.clock = FakeClock::runningFromUtc(kStartUtc);
    options.machineZoneFile = zoneFile(from);
    QString why;
    const qulonglong window = startClock(options, &why);
    QVERIFY2(window, qPrintable(why));
    ClockProcess& clock = *clock_;

    // The PID held is the program's (unshare, sh and env each exec'd the next), and it has no TZ: its local time is
    // the namespace's /etc/localtime.
    QVERIFY2(session_->findWindowsOfPid(clock.pid()).contains(window),
             qPrintable(QStringLiteral("the clock window does not belong to PID %1").arg(clock.pid())));
    QFile environment(QStringLiteral("/proc/%1/environ").arg(clock.pid()));
    QVERIFY(environment.open(QIODevice::ReadOnly));
    const QList<QByteArray> variables = environment.readAll().split('\0');
    QVERIFY2(std::none_of(variables.begin(), variables.end(), [](const QByteArray& v) { return v.startsWith("TZ="); }),
             "the program was given TZ");

    const QPoint face = session_->geometry(window).client.topLeft();
    QString mismatch =
        session_->waitForScreen([&](const QImage& screen) { return showsMinuteOrNext(screen, face, zoneOneBefore); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("in %1: %2").arg(from, mismatch)));

    QVERIFY2(clock.changeMachineZone(zoneFile(to), &why), qPrintable(why));
    mismatch = session_->waitForScreen(
        [&](const QImage& screen) { return showsMinuteOrNext(screen, face, zoneOneAfter); }, kZoneChangeShownMs);
    QVERIFY2(mismatch.isEmpty(),
             qPrintable(QStringLiteral("%1 ms after the change from %2 to %3: ").arg(kZoneChangeShownMs).arg(from, to) +
                        mismatch));
    QVERIFY2(clock.running(), qPrintable(clock.report()));
}

QTEST_GUILESS_MAIN(TimeZoneTest)
#include "tst_e2e_timezone.moc"
