// A place of one's own on the real program under openbox, on a clock frozen at 2024-01-07 09:05:30 UTC (TZ=UTC):
// the menu's この印の場所... on mark 1 opens the picker titled for the mark, the city "Mumbai" typed, and the face
// shows Mumbai's time (14:35, five and a half hours ahead of UTC) and India's flag from the colour emoji font (the
// fixture skin has no flags/IN.bmp), the mark named ムンバイ; started again, it still does; a name of one's own
// given; the pointer resting on the mark shows a tooltip
// that grows by a long name of one's own. The window アラームとタイマー finds an alarm's place in the same picker, by
// the keyboard alone, and the alarm is remembered with that place.
#include "E2eTest.h"

#include <QTest>

#include <cstdlib>

using namespace e2e;

namespace {

// The face's flag cell, and the part of the face right of it that shows weekday, date and time.
const QRect kFlagCell(4, 4, 59, 54);
const QRect kRightOfFlag(64, 0, ExpectedFace::kWidth - 64, ExpectedFace::kHeight);
// Rows 62 to 78 are the marks.
constexpr int kMarkOne = 1;

// Whether the flag cell on the screen holds a colour near wanted (each channel within 40).
bool holdsColour(const QImage& screen, QRect cell, QRgb wanted)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb c = screen.pixel(x, y);
            if (std::abs(qRed(c) - qRed(wanted)) < 40 && std::abs(qGreen(c) - qGreen(wanted)) < 40 &&
                std::abs(qBlue(c) - qBlue(wanted)) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class PlacesTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void typedPlaceShowsItsTimeAndFlagAndStays();
    void alarmsPlaceIsFoundInThePicker();

private:
    // The face at faceTopLeft shows India's time and flag; empty, or what it showed.
    QString showsIndia(QPoint faceTopLeft) const;
    int tooltipWidthOn(QPoint mark) const;
    bool typeText(const QString& text) const;
    // Opens the picker from the menu of a right press on mark; false and *why when it did not come.
    bool openPicker(QPoint mark, QString* why) const;
};

void PlacesTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY(newSettingsFolder());
}

void PlacesTest::cleanupTestCase()
{
    endSession();
}

QString PlacesTest::showsIndia(QPoint faceTopLeft) const
{
    const ExpectedFace india =
        ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("1435"), 1, Colon::Either);
    const QRect cell = kFlagCell.translated(faceTopLeft);
    return session_->waitForScreen([&](const QImage& s) {
        const QString time = india.compare(s, faceTopLeft, kRightOfFlag);
        if (!time.isEmpty())
            return QStringLiteral("time: ") + time;
        if (!holdsColour(s, cell, qRgb(0xFF, 0x99, 0x33)) || !holdsColour(s, cell, qRgb(0x13, 0x88, 0x08)))
            return QStringLiteral("no saffron and green in the flag cell");
        return QString();
    });
}

// The width of the tooltip that comes up when the pointer rests on mark; 0 when none came. The pointer is moved off
// the face first, so that a tooltip shown before goes.
int PlacesTest::tooltipWidthOn(QPoint mark) const
{
    session_->mouseMove(QPoint(600, 600));
    waitUntil([&] { return session_->popupWindows().isEmpty(); }, kPatienceMs);
    session_->mouseMove(mark);
    session_->mouseMove(mark + QPoint(1, 0));
    int width = 0;
    session_->waitForScreenVerdict([&](const QImage&) {
        for (const auto& popup : session_->popupWindows()) {
            if ((popup.second.topLeft() - mark).manhattanLength() < 200) {
                width = popup.second.width();
                return ScreenVerdict::matched();
            }
        }
        return ScreenVerdict::notYet(QStringLiteral("no tooltip"));
    });
    return width;
}

bool PlacesTest::typeText(const QString& text) const
{
    return session_
        ->run(QStringLiteral("xdotool"),
              {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text})
        .ok();
}

bool PlacesTest::openPicker(QPoint mark, QString* why) const
{
    if (openClockMenu(*session_, mark, kPatienceMs, why).isEmpty() ||
        !chooseMenuItem(*session_, QStringLiteral("p"), kPatienceMs, why))
        return false;
    // The title names the mark: mark 1 is Ｅ.
    if (!session_->waitForWindow(QStringLiteral("^場所の選択 — 印 Ｅ$"))) {
        *why = QStringLiteral("no 場所の選択 — 印 Ｅ window\n") + clock_->report();
        return false;
    }
    return true;
}

void PlacesTest::typedPlaceShowsItsTimeAndFlagAndStays()
{
    QString why;
    qulonglong window = startClock(clockOptions(), &why);
    QVERIFY2(window, qPrintable(why));
    QPoint topLeft = session_->geometry(window).client.topLeft();
    QPoint mark = topLeft + ExpectedFace::markCentre(kMarkOne);

    // Zone 1 first: nine hours behind the machine's clock.
    QString mismatch = session_->waitForScreen(
        [&](const QImage& s) { return faceOfZoneAtSundayMorning(kMarkOne).compare(s, topLeft, kRightOfFlag); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A city typed into the search field, which has the keyboard; Return takes the first match: the city, with its
    // zone, its name and its country.
    QVERIFY2(openPicker(mark, &why), qPrintable(why));
    QVERIFY(typeText(QStringLiteral("Mumbai")));
    QVERIFY(session_->key(QStringLiteral("Return")));
    mismatch = showsIndia(topLeft);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char('\n') + clock_->report()));
    QCOMPARE(waitForRemembered(QStringLiteral("Mark1/Place"), QStringLiteral("Asia/Kolkata")), QString());
    QCOMPARE(remembered(QStringLiteral("Mark1/Name")), QStringLiteral("ムンバイ"));
    QCOMPARE(remembered(QStringLiteral("Mark1/Country")), QStringLiteral("IN"));

    // Started again, the mark is still Mumbai: its time, its flag, its name.
    QVERIFY(endClock());
    window = startClock(clockOptions(), &why);
    QVERIFY2(window, qPrintable(why));
    topLeft = session_->geometry(window).client.topLeft();
    mark = topLeft + ExpectedFace::markCentre(kMarkOne);
    mismatch = showsIndia(topLeft);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char('\n') + clock_->report()));
    QCOMPARE(remembered(QStringLiteral("Mark1/Name")), QStringLiteral("ムンバイ"));
    QCOMPARE(remembered(QStringLiteral("Mark1/Country")), QStringLiteral("IN"));
    const int cityTip = tooltipWidthOn(mark);
    QVERIFY2(cityTip > 0, "no tooltip on the mark");

    // A name of one's own, longer than any line of the city's tooltip: the tooltip grows by it. The city stays
    // highlighted; Return in the name field (two Tabs from the search field, past the list) takes it.
    const QString name = QStringLiteral("Mumbai Office of the Company, Bandra Kurla Complex");
    QVERIFY2(openPicker(mark, &why), qPrintable(why));
    QVERIFY(session_->key(QStringLiteral("Tab")));
    QVERIFY(session_->key(QStringLiteral("Tab")));
    QVERIFY(typeText(name));
    QVERIFY(session_->key(QStringLiteral("Return")));
    QCOMPARE(waitForRemembered(QStringLiteral("Mark1/Name"), name), QString());
    QCOMPARE(remembered(QStringLiteral("Mark1/Place")), QStringLiteral("Asia/Kolkata"));
    const int namedTip = tooltipWidthOn(mark);
    QVERIFY2(
        namedTip > cityTip + 100,
        qPrintable(QStringLiteral("tooltip %1 px wide with the city, %2 with the name").arg(cityTip).arg(namedTip)));

    // Started again, the mark keeps its place, its time and its flag.
    QVERIFY(endClock());
    window = startClock(clockOptions(), &why);
    QVERIFY2(window, qPrintable(why));
    topLeft = session_->geometry(window).client.topLeft();
    mismatch = showsIndia(topLeft);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char('\n') + clock_->report()));
}

void PlacesTest::alarmsPlaceIsFoundInThePicker()
{
    QVERIFY(endClock());
    QString why;
    const qulonglong window = startClock(clockOptions(), &why);
    QVERIFY2(window, qPrintable(why));
    const QPoint mark = session_->geometry(window).client.topLeft() + ExpectedFace::markCentre(kMarkOne);
    QVERIFY2(!openClockMenu(*session_, mark, kPatienceMs, &why).isEmpty(), qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, QStringLiteral("m"), kPatienceMs, &why), qPrintable(why));
    const qulonglong alarms = session_->waitForWindow(QStringLiteral("^アラームとタイマー$"));
    QVERIFY2(alarms, qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == alarms; }, kPatienceMs), "the window has no keyboard");

    // 場所を探す...(&E) opens the picker, which has the keyboard; Return takes the place found.
    QVERIFY(session_->key(QStringLiteral("alt+e")));
    const qulonglong picker = session_->waitForWindow(QStringLiteral("^場所の選択 — アラーム "));
    QVERIFY2(picker, qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == picker; }, kPatienceMs), "the picker has no keyboard");
    QVERIFY(typeText(QStringLiteral("Reykjavik")));
    QVERIFY(session_->key(QStringLiteral("Return")));
    QVERIFY2(waitUntil([&] { return session_->findWindows(QStringLiteral("^場所の選択")).isEmpty(); }, kPatienceMs),
             "the picker stayed");

    // Back in the alarms window, 追加(&A) adds the alarm at that place.
    if (session_->activeWindow() != alarms)
        QVERIFY(session_->click(session_->geometry(alarms).client.topLeft() + QPoint(4, 4)));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == alarms; }, kPatienceMs), "the window has no keyboard");
    QVERIFY(session_->key(QStringLiteral("alt+a")));
    QCOMPARE(waitForRemembered(QStringLiteral("Alarm0/Place"), QStringLiteral("Atlantic/Reykjavik")), QString());
}

QTEST_GUILESS_MAIN(PlacesTest)
#include "tst_e2e_places.moc"
