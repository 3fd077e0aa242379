// The long run: the real program for many simulated days under a wall clock that runs 200 times faster than real
// time (monotonic time stays real, so the tick keeps its 450 ms). The face read back from the screen must always
// show the zone time of the faked clock, resident memory must stay flat after warm-up, and no message box may
// appear. Then a countdown while the wall clock is set forward and back: its due moment is a local wall-clock
// moment, so setting the clock past it expires the countdown at the next tick, and setting it back delays expiry.
//
// Not part of the test suite (it runs for more than twenty minutes): tests/longrun/run builds and runs it.
// SEKAIDOKEI_LONGRUN_SECONDS sets the real length of each of the two fast segments (default 660).
#include "E2eTest.h"
#include "FixtureSheets.h"
#include "model/FaceLayout.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

using namespace e2e;

namespace {

constexpr double kRate = 200;
constexpr int kTickMs = 450;
// Zone 1, selected at start, is 9 hours behind local time.
constexpr qint64 kZone1OffsetSeconds = -9 * 3600;
constexpr int kWarmUpMs = 60000;

constexpr const auto& kDateLeft = model::face_layout::kDateDigitX;
constexpr const auto& kTimeLeft = model::face_layout::kTimeDigitX;

qint64 vmRssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

// The sheet column a face pixel was copied from (the fixture sheets encode it), or -1.
int sourceColumn(const QImage& screen, int faceX, int faceY, fixture::Sheet sheet)
{
    const QPoint p = QPoint(faceX, faceY) + kStartSpot;
    const fixture::Origin o = fixture::decode(screen.pixel(p));
    return o.sheet == sheet ? o.x : -1;
}

struct FaceReading {
    QString date8;
    QString time4;
    int weekday = 0;
    bool ok = false;
};

// Reads weekday, date and time off the face: the sheet column under a glyph's top-left pixel names the cell.
FaceReading readFace(const QImage& screen)
{
    FaceReading r;
    for (int x : kDateLeft) {
        const int column = sourceColumn(screen, x, 7, fixture::SmallDigits);
        if (column < 1 || (column - 1) % 12 != 0 || (column - 1) / 12 > 9)
            return r;
        r.date8 += QChar(u'0' + (column - 1) / 12);
    }
    for (int x : kTimeLeft) {
        const int column = sourceColumn(screen, x, 30, fixture::LargeDigits);
        if (column < 1 || (column - 1) % 16 != 0 || (column - 1) / 16 > 9)
            return r;
        r.time4 += QChar(u'0' + (column - 1) / 16);
    }
    const int column = sourceColumn(screen, 152, 29, fixture::Weekdays);
    if (column < 1 || (column - 1) % 27 != 0)
        return r;
    r.weekday = (column - 1) / 27 + 1;
    r.ok = r.weekday >= 1 && r.weekday <= 7;
    return r;
}

QDateTime utc(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// Dark pixels inside the clock's tiny button: many while it shows the running indicator, none without it.
int darkPixelsInButton(const QImage& screen)
{
    int dark = 0;
    for (int y = 66; y < 75; ++y)
        for (int x = 157; x < 171; ++x) {
            const QRgb c = screen.pixel(QPoint(x, y) + kStartSpot);
            if (qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60)
                ++dark;
        }
    return dark;
}

} // namespace

class LongRunTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void faceFollowsAFastClockAndMemoryStaysFlat_data();
    void faceFollowsAFastClockAndMemoryStaysFlat();
    void countdownFollowsTheWallClock();
};

void LongRunTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void LongRunTest::cleanupTestCase()
{
    endSession();
}

void LongRunTest::cleanup()
{
    clock_.reset();
}

void LongRunTest::faceFollowsAFastClockAndMemoryStaysFlat_data()
{
    QTest::addColumn<QString>("localStart");

    // Zone 1 shows 9 hours less: 2027-12-30 20:00 on, across the month and year end into 2028-01-01.
    QTest::newRow("year end") << "2027-12-31 05:00:00";
    // 2028-02-28 14:00 on, across 29 February into March.
    QTest::newRow("leap day") << "2028-02-28 23:00:00";
}

void LongRunTest::faceFollowsAFastClockAndMemoryStaysFlat()
{
    QFETCH(QString, localStart);
    const int seconds = qEnvironmentVariableIntValue("SEKAIDOKEI_LONGRUN_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("SEKAIDOKEI_LONGRUN_SECONDS")
                            : 660;

    ClockProcess::Options options = clockOptions();
    options.clock = FakeClock{QStringLiteral("@%1 x%2").arg(localStart).arg(kRate), false, {}};
    QElapsedTimer real;
    real.start();
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));
    ClockProcess& clock = *clock_;
    const qint64 startedMs = real.elapsed();
    const qulonglong window = clock.waitForClockWindow();
    QVERIFY2(window, qPrintable(clock.report()));

    const QDateTime zoneStart = utc(localStart).addSecs(kZone1OffsetSeconds);
    // The faked clock starts when the program first reads the time, a little after it was started: allow for that,
    // for the tick interval, and for the time a screenshot takes.
    const auto fakedAt = [&](qint64 realMs) { return zoneStart.addMSecs(qint64((realMs - startedMs) * kRate)); };

    int checks = 0;
    QList<qint64> rss; // after warm-up, one per check
    QSet<QString> daysSeen;
    QString first, last;
    while (real.elapsed() < qint64(seconds) * 1000) {
        const qint64 before = real.elapsed();
        const QImage screen = session_->grabScreen();
        const qint64 after = real.elapsed();
        QVERIFY(!screen.isNull());
        const FaceReading face = readFace(screen);
        if (before < 3000 && !face.ok)
            continue; // before the first tick the face is bd.bmp as stored
        QVERIFY2(face.ok, "the face shows no readable weekday, date and time");
        why = ExpectedFace().tick(face.date8, face.time4, face.weekday, Colon::Either).compare(screen, kStartSpot);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QDateTime shown = QDateTime::fromString(face.date8 + face.time4, QStringLiteral("yyyyMMddHHmm"));
        shown.setTimeZone(QTimeZone::utc());
        QVERIFY2(shown.isValid(), qPrintable(face.date8 + face.time4));
        QCOMPARE(face.weekday, shown.date().dayOfWeek() % 7 + 1);
        // Shown is the minute of the last tick: at most one tick (and scheduling slack) before the screenshot.
        const QDateTime earliest = fakedAt(before - kTickMs - 1000);
        const QDateTime latest = fakedAt(after + 1000);
        QVERIFY2(shown.addSecs(60) > earliest && shown <= latest,
                 qPrintable(QStringLiteral("face shows %1, the faked zone time was between %2 and %3")
                                .arg(shown.toString(Qt::ISODate), earliest.toString(Qt::ISODate),
                                     latest.toString(Qt::ISODate))));
        ++checks;
        daysSeen.insert(face.date8);
        if (first.isEmpty())
            first = shown.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        last = shown.toString(QStringLiteral("yyyy-MM-dd HH:mm"));

        QCOMPARE(session_->findWindowsOfPid(clock.pid()), QList<qulonglong>{window}); // no box, no other window
        if (before > kWarmUpMs)
            rss.append(vmRssKb(clock.pid()));
        QTest::qWait(int(std::max<qint64>(0, 2000 - (real.elapsed() - before))));
    }
    QVERIFY(clock.running());
    QVERIFY2(rss.size() >= 8, "too short to judge memory");
    const qint64 quarter = rss.size() / 4;
    const auto average = [&](qsizetype from, qsizetype count) {
        qint64 sum = 0;
        for (qsizetype i = from; i < from + count; ++i)
            sum += rss[i];
        return sum / count;
    };
    const qint64 early = average(0, quarter);
    const qint64 late = average(rss.size() - quarter, quarter);
    const qint64 peak = *std::max_element(rss.begin(), rss.end());
    const qint64 low = *std::min_element(rss.begin(), rss.end());
    std::printf("LONGRUN %s: %d s real, %d screen checks, zone time %s .. %s, %lld days on the face; "
                "VmRSS after warm-up: first quarter %lld kB, last quarter %lld kB, min %lld kB, max %lld kB\n",
                QTest::currentDataTag(), seconds, checks, qPrintable(first), qPrintable(last),
                static_cast<long long>(daysSeen.size()), static_cast<long long>(early), static_cast<long long>(late),
                static_cast<long long>(low), static_cast<long long>(peak));
    std::fflush(stdout);
    // Flat: a leak of even a few bytes a tick would add up over the ~1500 ticks of a segment.
    QVERIFY2(late - early < 1024, "resident memory grew by a megabyte or more after warm-up");
}

void LongRunTest::countdownFollowsTheWallClock()
{
    // A frozen wall clock that the test moves; the tick runs on real monotonic time.
    QString why;
    const qulonglong window = startClock(movableClockOptions(QStringLiteral("2028-01-10 12:00:00")), &why);
    QVERIFY2(window, qPrintable(why));
    ClockProcess& clock = *clock_;
    QTest::qWait(1000);
    const int idle = darkPixelsInButton(session_->grabScreen());

    // Open the dialog with the tiny button, choose 5 minutes and the message, and Set.
    QVERIFY(session_->click(QPoint(164, 70) + kStartSpot));
    const qulonglong dialog = session_->waitForWindow(QStringLiteral("^使用法及び時計配置$"));
    QVERIFY2(dialog, "the dialog did not open");
    QTest::qWait(500);
    const QPoint d = session_->geometry(dialog).client.topLeft();
    QVERIFY(session_->click(d + QPoint(307, 189)));                         // SpeedButton4: minutes up, 00 -> 05
    QVERIFY(session_->click(d + QPoint(224, 228)));                         // CheckBox2: show the message
    const auto set = [&] { return session_->click(d + QPoint(407, 152)); }; // Button8 "設定"
    const auto running = [&] { return darkPixelsInButton(session_->grabScreen()) > idle + 10; };
    const QString messagePattern = QStringLiteral("^簡易タイマーからのメッセージ$");
    const auto expired = [&] { return !session_->findWindows(messagePattern).isEmpty(); };

    // Set at 12:00:00: due 12:05:00.
    QVERIFY(set());
    QVERIFY2(waitUntil(running, 3000), "the running indicator did not appear after Set");
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 12:04:59"))));
    QTest::qWait(1500); // more than three ticks
    QVERIFY2(!expired() && running(), "expired before its due moment");
    // Forward past the due moment: the next tick expires it.
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 12:05:01"))));
    QElapsedTimer sinceMove;
    sinceMove.start();
    QVERIFY2(waitUntil(expired, 3000), "setting the clock past the due moment did not expire the countdown");
    std::printf("LONGRUN countdown: expired %lld ms after the clock was set past the due moment\n",
                static_cast<long long>(sinceMove.elapsed()));
    QVERIFY2(waitUntil([&] { return !running(); }, 2000), "the running indicator stayed after expiry");

    // Close the message window, then Set again at 12:05:01: due 12:10:01. Back one hour, then 12:10:00 is
    // still before the due moment although more than five minutes of wall clock passed since the setback.
    const qulonglong message = session_->waitForWindow(messagePattern);
    session_->run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(message)});
    session_->key(QStringLiteral("alt+F4"));
    QVERIFY2(waitUntil([&] { return !expired(); }, 5000), "the message window did not close");
    QVERIFY(session_->click(d + QPoint(224, 228))); // expiry unticked it: tick the message box again
    QVERIFY(set());
    QVERIFY2(waitUntil(running, 3000), "the running indicator did not appear after the second Set");
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 11:05:01"))));
    QTest::qWait(1500);
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 11:11:00"))));
    QTest::qWait(1500);
    QVERIFY2(!expired() && running(), "setting the clock back did not delay expiry");
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 12:10:00"))));
    QTest::qWait(1500);
    QVERIFY2(!expired() && running(), "expired before its wall-clock due moment");
    QVERIFY(clock.moveTo(FakeClock::frozenAt(QStringLiteral("2028-01-10 12:10:02"))));
    QVERIFY2(waitUntil(expired, 3000), "did not expire once the wall clock passed the due moment");
    QVERIFY(clock.running());
}

QTEST_GUILESS_MAIN(LongRunTest)
#include "tst_e2e_longrun.moc"
