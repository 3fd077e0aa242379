// The clock as a user starts it: where it opens, what the face shows before and after the first tick, and how the
// weekday, date and time move on together.
//
// The program runs with TZ=UTC, so its local time is the faked moment itself. Zone 1, selected at start, is 9 hours
// behind local time: local 2024-01-07 09:05 shows as Sunday 2024-01-07 00:05.
#include "E2eTest.h"

#include <QRegularExpression>
#include <QTest>

using namespace e2e;

// The face of the borderless clock stands at kStartSpot, (0, -1): its first row lies above the screen and is never
// compared.
class ClockFaceTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void opensBorderlessAtTopLeft_data();
    void opensBorderlessAtTopLeft();
    void firstTicksDrawFaceAndAlternateColon();
    void weekdayDateAndTimeChangeTogether_data();
    void weekdayDateAndTimeChangeTogether();
    void uncoveredFaceShowsTheLatestTick();

private:
    ClockProcess::Options optionsWith(const FakeClock& clock, bool movable = false,
                                      const QStringList& arguments = {}) const;
};

void ClockFaceTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void ClockFaceTest::cleanupTestCase()
{
    endSession();
}

void ClockFaceTest::cleanup()
{
    clock_.reset();
}

ClockProcess::Options ClockFaceTest::optionsWith(const FakeClock& clock, bool movable,
                                                 const QStringList& arguments) const
{
    ClockProcess::Options options = clockOptions();
    options.arguments = arguments;
    options.clock = clock;
    options.movableClock = movable;
    return options;
}

void ClockFaceTest::opensBorderlessAtTopLeft_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command line") << QStringList();
    // The clock reads no command line: Qt's own options neither move nor rename it.
    QTest::newRow("Qt's options") << QStringList{"-geometry", "+300+300", "-title", "other", "-reverse"};
}

void ClockFaceTest::opensBorderlessAtTopLeft()
{
    QFETCH(QStringList, arguments);
    QString why;
    const qulonglong window =
        startClock(optionsWith(FakeClock::runningFrom(QStringLiteral("2024-01-07 09:05:00")), false, arguments), &why);
    QVERIFY2(window, qPrintable(why));

    // No frame: the client area is the whole window, one pixel above the top edge of the screen.
    const WindowGeometry g = session_->geometry(window);
    QVERIFY2(g.viewable, qPrintable(g.toString()));
    QCOMPARE(g.client, QRect(0, -1, ExpectedFace::kWidth, ExpectedFace::kHeight));
    QCOMPARE(g.outer(), g.client);

    // The face is drawn there: the first tick's digits for 2024-01-07 00:05 Sunday, bd.bmp in the flag area.
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    const QString mismatch =
        session_->waitForScreen([&](const QImage& screen) { return face.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The window icon follows the first frame, in the sizes window managers choose from.
    QStringList sizes;
    const bool iconSet = waitUntil(
        [&] {
            const CommandResult r =
                session_->run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ICON")});
            sizes.clear();
            static const QRegularExpression iconHeader(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
            for (auto m = iconHeader.globalMatch(QString::fromUtf8(r.out)); m.hasNext();) {
                const auto match = m.next();
                sizes << match.captured(1) + QLatin1Char('x') + match.captured(2);
            }
            sizes.sort();
            return sizes == QStringList{"128x128", "32x32", "48x48", "64x64"};
        },
        kPatienceMs);
    QVERIFY2(iconSet, qPrintable(sizes.join(QLatin1Char(' '))));
}

void ClockFaceTest::firstTicksDrawFaceAndAlternateColon()
{
    // A tenth of real speed, monotonic clock included: the 450 ms tick takes 4.5 s, so the face can be read
    // between start and first tick, and between ticks.
    QString why;
    QVERIFY2(startClock(optionsWith(FakeClock::scaled(QStringLiteral("2024-01-07 09:05:00"), 0.1)), &why),
             qPrintable(why));

    const QImage beforeTick = session_->grabScreen();
    QVERIFY(!beforeTick.isNull());
    const QString untouched = ExpectedFace().compare(beforeTick, kStartSpot);
    QVERIFY2(untouched.isEmpty(), qPrintable(QStringLiteral("before the first tick: ") + untouched));

    // First tick blue, second lime, third blue again; the digits are those of 00:05 throughout. While waiting for
    // one state the screen may only still show the one before it.
    const auto ticked = [](Colon colon) {
        return ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, colon);
    };
    const ExpectedFace states[] = {ExpectedFace(), ticked(Colon::Blue), ticked(Colon::Lime), ticked(Colon::Blue)};
    for (int i = 1; i < 4; ++i) {
        const ScreenVerdict v = session_->waitForScreenVerdict([&](const QImage& screen) {
            const QString m = states[i].compare(screen, kStartSpot);
            if (m.isEmpty())
                return ScreenVerdict::matched();
            if (states[i - 1].compare(screen, kStartSpot).isEmpty())
                return ScreenVerdict::notYet(QStringLiteral("still the state before: ") + m);
            return ScreenVerdict::failed(QStringLiteral("tick %1 drew something else: %2").arg(i).arg(m));
        });
        QVERIFY2(v.ok(), qPrintable(v.why));
    }
}

void ClockFaceTest::weekdayDateAndTimeChangeTogether_data()
{
    QTest::addColumn<QString>("before"); // local time, frozen
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("date8Before");
    QTest::addColumn<QString>("time4Before");
    QTest::addColumn<int>("weekdayBefore");
    QTest::addColumn<QString>("date8After");
    QTest::addColumn<QString>("time4After");
    QTest::addColumn<int>("weekdayAfter");

    // Zone 1 is local - 9 h. New year in zone 1: every date digit, the weekday and all time digits change.
    QTest::newRow("new year, Sunday to Monday") << "2024-01-01 08:59:30"
                                                << "2024-01-01 09:00:00"
                                                << "20231231"
                                                << "2359" << 1 << "20240101"
                                                << "0000" << 2;
    // Out of a leap day, Thursday to Friday.
    QTest::newRow("leap day") << "2024-03-01 08:59:59"
                              << "2024-03-01 09:00:00"
                              << "20240229"
                              << "2359" << 5 << "20240301"
                              << "0000" << 6;
    // Within the hour: only the minute digits move.
    QTest::newRow("next minute") << "2024-01-07 19:38:10"
                                 << "2024-01-07 19:39:05"
                                 << "20240107"
                                 << "1038" << 1 << "20240107"
                                 << "1039" << 1;
}

void ClockFaceTest::weekdayDateAndTimeChangeTogether()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, date8Before);
    QFETCH(QString, time4Before);
    QFETCH(int, weekdayBefore);
    QFETCH(QString, date8After);
    QFETCH(QString, time4After);
    QFETCH(int, weekdayAfter);

    QString why;
    QVERIFY2(startClock(optionsWith(FakeClock::frozenAt(before), true), &why), qPrintable(why));

    const ExpectedFace old = ExpectedFace().tick(date8Before, time4Before, weekdayBefore, Colon::Either);
    const ExpectedFace next = ExpectedFace().tick(date8After, time4After, weekdayAfter, Colon::Either);
    QString mismatch = session_->waitForScreen([&](const QImage& screen) { return old.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QVERIFY(clock_->moveTo(FakeClock::frozenAt(after)));
    // Every face on the way shows either the old moment or the new one, never a mix of the two.
    const ScreenVerdict v = session_->waitForScreenVerdict([&](const QImage& screen) {
        const QString toNext = next.compare(screen, kStartSpot);
        if (toNext.isEmpty())
            return ScreenVerdict::matched();
        if (old.compare(screen, kStartSpot).isEmpty())
            return ScreenVerdict::notYet(QStringLiteral("still the old moment"));
        return ScreenVerdict::failed(QStringLiteral("neither the old nor the new moment: ") + toNext);
    });
    QVERIFY2(v.ok(), qPrintable(v.why));
}

// The tick puts its changes on the screen by itself; what the window system shows when another window moves away
// must be the face as the ticks left it, not an older one.
void ClockFaceTest::uncoveredFaceShowsTheLatestTick()
{
    QString why;
    QVERIFY2(startClock(optionsWith(FakeClock::frozenAt(QStringLiteral("2024-01-07 09:05:10")), true), &why),
             qPrintable(why));
    const ExpectedFace old = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    const ExpectedFace next = ExpectedFace().tick(QStringLiteral("20240108"), QStringLiteral("1859"), 2, Colon::Either);
    QString mismatch = session_->waitForScreen([&](const QImage& screen) { return old.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(QStringLiteral("2024-01-09 03:59:30"))));
    mismatch = session_->waitForScreen([&](const QImage& screen) { return next.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    OwnedProcess cover;
    QVERIFY(cover.start(QStringLiteral("xlogo"), {QStringLiteral("-geometry"), QStringLiteral("320x200+0+0")},
                        session_->environment()));
    QVERIFY(session_->waitForWindow(QStringLiteral("^xlogo$")));
    mismatch = session_->waitForScreen([&](const QImage& screen) {
        return next.compare(screen, kStartSpot).isEmpty() ? QStringLiteral("the face is still visible") : QString();
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    cover.stop();

    const ScreenVerdict v = session_->waitForScreenVerdict([&](const QImage& screen) {
        const QString toNext = next.compare(screen, kStartSpot);
        if (toNext.isEmpty())
            return ScreenVerdict::matched();
        if (old.compare(screen, kStartSpot).isEmpty())
            return ScreenVerdict::failed(QStringLiteral("the uncovered face shows the moment before the last change"));
        return ScreenVerdict::notYet(toNext);
    });
    QVERIFY2(v.ok(), qPrintable(v.why));
}

QTEST_GUILESS_MAIN(ClockFaceTest)
#include "tst_e2e_clockface.moc"
