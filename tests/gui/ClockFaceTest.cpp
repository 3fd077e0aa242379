// The clock face as a tick composes it, checked pixel by pixel. The fixture sheets encode sheet and coordinates in
// every pixel, so each pixel of the face says which sheet and which source pixel it came from; the expected face is
// built here from the layout (destination rectangles, cell grids) alone.
#include "GuiFixture.h"
#include "model/FaceLayout.h"

#include <QTest>

namespace {

namespace layout = model::face_layout;
using fixture::encode;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

// The face as the fixture bd.bmp holds it.
QImage freshFace()
{
    return fixture::makeSheet(fixture::Face, layout::kFaceWidth, layout::kFaceHeight);
}

void copyFrom(QImage& face, fixture::Sheet sheet, int srcLeft, int srcTop, const model::Rect& dest)
{
    for (int y = 0; y < dest.height(); ++y)
        for (int x = 0; x < dest.width(); ++x)
            face.setPixel(dest.Left + x, dest.Top + y, encode(sheet, srcLeft + x, srcTop + y));
}

void putFlag(QImage& face, int zone)
{
    const model::Rect cell = layout::flagCell(zone);
    copyFrom(face, fixture::Flags, cell.Left, cell.Top, layout::kFlag);
}

void putColon(QImage& face, QRgb centre)
{
    for (const model::Rect& r : {layout::kColonUpper, layout::kColonLower})
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                face.setPixel(x, y,
                              (y == r.Top || y == r.Bottom - 1 || x == r.Left || x == r.Right - 1) ? kBlack : centre);
}

// Weekday 1 = Sunday; date "yyyymmdd"; time "hhnn".
void putReading(QImage& face, int weekday, const char* date, const char* time)
{
    const model::Rect day = layout::weekdayCell(weekday);
    copyFrom(face, fixture::Weekdays, day.Left, day.Top, layout::kWeekday);
    for (int i = 0; i < 8; ++i) {
        const int x = layout::kDateDigitX[i];
        copyFrom(face, fixture::SmallDigits, layout::dateDigitCellX(date[i] - '0'), 1,
                 {x, layout::kDateDigitY, x + layout::kDateDigitWidth, layout::kDateDigitY + layout::kDateDigitHeight});
    }
    for (int i = 0; i < 4; ++i) {
        const int x = layout::kTimeDigitX[i];
        copyFrom(face, fixture::LargeDigits, layout::timeDigitCellX(time[i] - '0'), 1,
                 {x, layout::kTimeDigitY, x + layout::kTimeDigitWidth, layout::kTimeDigitY + layout::kTimeDigitHeight});
    }
}

QString describe(QRgb c)
{
    const fixture::Origin o = fixture::decode(c);
    if (o.sheet == 0)
        return QStringLiteral("colour %1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    static const char* names[] = {"", "bd", "flag", "ns", "nl", "yo"};
    return QStringLiteral("%1.bmp(%2, %3)").arg(QLatin1String(names[o.sheet])).arg(o.x).arg(o.y);
}

// Every pixel of the face equals the expectation; the first difference is named by where it came from.
bool sameFace(const QImage& actual, const QImage& expected, QString* why)
{
    if (actual.size() != expected.size()) {
        *why = QStringLiteral("face is %1x%2").arg(actual.width()).arg(actual.height());
        return false;
    }
    int differences = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y) | 0xFF000000;
            const QRgb e = expected.pixel(x, y) | 0xFF000000;
            if (a != e && differences++ == 0)
                first = QStringLiteral("at (%1, %2): %3, expected %4").arg(x).arg(y).arg(describe(a), describe(e));
        }
    if (differences)
        *why = QStringLiteral("%1 pixels differ; first %2").arg(differences).arg(first);
    return differences == 0;
}

#define COMPARE_FACE(actual, expected)                                                                                 \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(sameFace((actual), (expected), &why_), qPrintable(why_));                                             \
    } while (false)

// A point on the mark of each zone, in the middle of its column and the strip.
QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

// The stored offsets, as the zone table lists their bytes.
QByteArray offsetBytes(int zone)
{
    static const unsigned char rows[9][6] = {
        {0x7F, 0x00, 0x00, 0x00, 0x00, 0xC0}, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA},
        {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA}, {0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A},
        {0x80, 0xAB, 0xAA, 0xAA, 0xAA, 0xCA}, {0x80, 0x55, 0x55, 0x55, 0x55, 0xB5},
        {0x80, 0x55, 0x55, 0x55, 0x55, 0x95},
    };
    return QByteArray(reinterpret_cast<const char*>(rows[zone - 1]), 6);
}

QByteArray bytesOf(const model::Real48& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.bytes.data()), 6);
}

// The clock's own face image, to paint over as something else on the face would. The clock hands it out read-only;
// the image itself is an ordinary (non-const) member of the clock's composer, so writing to it is well defined.
QImage& paintableFace(const ui::ClockFace& clock)
{
    return const_cast<QImage&>(clock.faceImage());
}

} // namespace

class ClockFaceTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithBackgroundOnly();
    void tick_data();
    void tick();
    void colonAlternates();
    void zoneSelection_data();
    void zoneSelection();
    void pressOffTheMarksKeepsZone_data();
    void pressOffTheMarksKeepsZone();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void mouseReachesHandler();
    void newZoneShowsAtNextTick();
};

void ClockFaceTest::startsWithBackgroundOnly()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    QVERIFY(f.errors.isEmpty());
    QVERIFY(f.timerStarted);
    QCOMPARE(f.timerInterval, 450);
    QCOMPARE(clock.zone(), 1);
    QCOMPARE(clock.composer().colonPhase(), 1);
    QCOMPARE(bytesOf(clock.zoneClock().offset()), offsetBytes(1));
    // The face covers the whole window: the view that shows it stands at (0, 0) at the face's size.
    QCOMPARE(f.faceView().geometry(), QRect(0, 0, 186, 84));
    QVERIFY(!f.countdown().armed());
    // Each sheet takes its file's picture and size (the face's: compared whole below).
    QCOMPARE(clock.composer().flags().size(), QSize(531, 54));
    QCOMPARE(clock.composer().dateDigits().size(), QSize(121, 20));
    QCOMPARE(clock.composer().timeDigits().size(), QSize(161, 26));
    QCOMPARE(clock.composer().weekdays().size(), QSize(190, 28));
    QCOMPARE(fixture::decode(clock.composer().weekdays().pixel(189, 27)),
             (fixture::Origin{fixture::Weekdays, 189, 27}));
    // Nothing is drawn before the first tick.
    COMPARE_FACE(clock.faceImage(), freshFace());
}

// Each row: local now, the zone to select (0: keep zone 1 and press nothing), and what the face must show.
void ClockFaceTest::tick_data()
{
    QTest::addColumn<QList<int>>("now"); // year, month, day, hour, minute, second
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // Zone 1 (-9 h) shows 09:05 on Sunday 2024-01-07; no press yet, so the flag area is still the background's.
    QTest::newRow("09:05 Sunday 2024-01-07, zone 1") << QList<int>{2024, 1, 7, 18, 5, 30} << 0 << 1 << "20240107"
                                                     << "0905";
    QTest::newRow("09:05 Sunday 2024-01-07, zone 5") << QList<int>{2024, 1, 7, 9, 5, 30} << 5 << 1 << "20240107"
                                                     << "0905";
    // Local 05:00 on Monday 2024-01-01 across the turn of the year.
    QTest::newRow("05:00 Mon 2024-01-01, zone 1") << QList<int>{2024, 1, 1, 5, 0, 30} << 0 << 1 << "20231231"
                                                  << "2000";
    QTest::newRow("05:00 Mon 2024-01-01, zone 1 pressed") << QList<int>{2024, 1, 1, 5, 0, 30} << 1 << 1 << "20231231"
                                                          << "2000";
    QTest::newRow("05:00 Mon 2024-01-01, zone 5") << QList<int>{2024, 1, 1, 5, 0, 30} << 5 << 2 << "20240101"
                                                  << "0500";
    QTest::newRow("05:00 Mon 2024-01-01, zone 6") << QList<int>{2024, 1, 1, 5, 0, 30} << 6 << 2 << "20240101"
                                                  << "0600";
    QTest::newRow("05:00 Mon 2024-01-01, zone 7") << QList<int>{2024, 1, 1, 5, 0, 30} << 7 << 1 << "20231231"
                                                  << "1000";
    // Saturday takes the last cell of yo.bmp (x 163 to 188).
    QTest::newRow("Saturday 2024-01-06 12:34, zone 5") << QList<int>{2024, 1, 6, 12, 34, 30} << 5 << 7 << "20240106"
                                                       << "1234";
    // Zone 9 (-14 h) takes the last flag (x 472 to 530) and shows a leap day.
    QTest::newRow("leap day, zone 9") << QList<int>{2024, 2, 29, 23, 59, 30} << 9 << 5 << "20240229"
                                      << "0959";
    // Zone 8 (-17 h) at a moment whose texts hold all ten digits: Saturday 2089-07-16 23:45.
    QTest::newRow("every digit, zone 8") << QList<int>{2089, 7, 17, 16, 45, 30} << 8 << 7 << "20890716"
                                         << "2345";
    // A five-digit year shows its last four digits; month and day stay in their cells. 10000-01-01 is a Saturday.
    QTest::newRow("year 10000, zone 5") << QList<int>{10000, 1, 1, 9, 5, 30} << 5 << 7 << "00000101"
                                        << "0905";
}

void ClockFaceTest::tick()
{
    QFETCH(QList<int>, now);
    QFETCH(int, zone);
    QFETCH(int, weekday);
    QFETCH(QString, date);
    QFETCH(QString, time);

    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    f.setNow(now[0], now[1], now[2], now[3], now[4], now[5]);
    QImage expected = freshFace();
    if (zone) {
        const QPoint p = markOf(zone);
        clock.selectZoneAt(Qt::LeftButton, p.x(), p.y());
        putFlag(expected, zone);
    }
    f.tick();
    putColon(expected, kBlue); // the first tick's colon is blue
    putReading(expected, weekday, qPrintable(date), qPrintable(time));
    COMPARE_FACE(clock.faceImage(), expected);
    QCOMPARE(QString::fromStdString(clock.composer().dateText()), date);
    QCOMPARE(QString::fromStdString(clock.composer().timeText()), time);
    QVERIFY(f.errors.isEmpty());
    // The screen shows the face as composed.
    const QImage shown = f.faceView().grab().toImage();
    COMPARE_FACE(shown.convertToFormat(QImage::Format_RGB32), expected);
}

void ClockFaceTest::colonAlternates()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    f.setNow(2024, 1, 7, 18, 5, 30);
    QImage expected = freshFace();
    putReading(expected, 1, "20240107", "0905");
    const QRgb centres[] = {kBlue, kLime, kBlue, kLime};
    for (int tick = 0; tick < 4; ++tick) {
        f.tick();
        putColon(expected, centres[tick]);
        COMPARE_FACE(clock.faceImage(), expected);
        QCOMPARE(clock.composer().colonPhase(), tick % 2 == 0 ? 0 : 1);
    }
}

void ClockFaceTest::zoneSelection_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("zone");

    QTest::newRow("(5, 62)") << QPoint(5, 62) << 1;
    QTest::newRow("(20, 78)") << QPoint(20, 78) << 1;
    QTest::newRow("(21, 70)") << QPoint(21, 70) << 2;
    QTest::newRow("(37, 62)") << QPoint(37, 62) << 3;
    QTest::newRow("(68, 78)") << QPoint(68, 78) << 4;
    QTest::newRow("(84, 70)") << QPoint(84, 70) << 5;
    QTest::newRow("(85, 70)") << QPoint(85, 70) << 6;
    QTest::newRow("(101, 62)") << QPoint(101, 62) << 7;
    QTest::newRow("(132, 78)") << QPoint(132, 78) << 8;
    QTest::newRow("(148, 78)") << QPoint(148, 78) << 9;
}

void ClockFaceTest::zoneSelection()
{
    QFETCH(QPoint, press);
    QFETCH(int, zone);
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    clock.selectZoneAt(Qt::LeftButton, press.x(), press.y());
    QCOMPARE(clock.zone(), zone);
    QCOMPARE(bytesOf(clock.zoneClock().offset()), offsetBytes(zone));
    // The flag is drawn into the face and nothing else changes.
    QImage expected = freshFace();
    putFlag(expected, zone);
    COMPARE_FACE(clock.faceImage(), expected);
}

// A left press off the marks keeps the zone, stores its offset again and draws its flag again.
void ClockFaceTest::pressOffTheMarksKeepsZone_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::newRow("(4, 70)") << QPoint(4, 70);
    QTest::newRow("(149, 70)") << QPoint(149, 70);
    QTest::newRow("(50, 61)") << QPoint(50, 61);
    QTest::newRow("(50, 79)") << QPoint(50, 79);
    QTest::newRow("on the flag (30, 30)") << QPoint(30, 30);
    QTest::newRow("on the time (100, 40)") << QPoint(100, 40);
    QTest::newRow("outside the face (-10, 500)") << QPoint(-10, 500);
}

void ClockFaceTest::pressOffTheMarksKeepsZone()
{
    QFETCH(QPoint, press);
    {
        // A freshly started clock: the first such press draws zone 1's flag for the first time.
        GuiFixture f;
        ui::ClockFace& clock = f.clock();
        clock.selectZoneAt(Qt::LeftButton, press.x(), press.y());
        QCOMPARE(clock.zone(), 1);
        QCOMPARE(bytesOf(clock.zoneClock().offset()), offsetBytes(1));
        QImage expected = freshFace();
        putFlag(expected, 1);
        COMPARE_FACE(clock.faceImage(), expected);
    }
    {
        // After zone 4 was chosen: its offset is stored and its flag redrawn over whatever the flag area shows.
        GuiFixture f;
        ui::ClockFace& clock = f.clock();
        const QPoint mark = markOf(4);
        clock.selectZoneAt(Qt::LeftButton, mark.x(), mark.y());
        QImage& face = paintableFace(clock);
        for (int y = layout::kFlag.Top; y < layout::kFlag.Bottom; ++y)
            for (int x = layout::kFlag.Left; x < layout::kFlag.Right; ++x)
                face.setPixel(x, y, qRgb(1, 2, 3));
        clock.selectZoneAt(Qt::LeftButton, press.x(), press.y());
        QCOMPARE(clock.zone(), 4);
        QCOMPARE(bytesOf(clock.zoneClock().offset()), offsetBytes(4));
        QImage expected = freshFace();
        putFlag(expected, 4);
        COMPARE_FACE(clock.faceImage(), expected);
    }
}

void ClockFaceTest::otherButtonsDoNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::newRow("right on zone 6") << Qt::RightButton << markOf(6);
    QTest::newRow("middle on zone 9") << Qt::MiddleButton << markOf(9);
    QTest::newRow("right on the flag") << Qt::RightButton << QPoint(30, 30);
    QTest::newRow("middle off the marks") << Qt::MiddleButton << QPoint(150, 40);
}

void ClockFaceTest::otherButtonsDoNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    f.setNow(2024, 1, 1, 5, 0, 30);
    f.tick();
    // A fresh clock: the flag area is the background's and stays so.
    const QImage before = clock.faceImage().copy();
    clock.selectZoneAt(button, press.x(), press.y());
    QCOMPARE(clock.zone(), 1);
    COMPARE_FACE(clock.faceImage(), before);

    // After zone 2 was picked, a changed flag area and offset are not touched: not even the flag is redrawn.
    const QPoint two = markOf(2);
    clock.selectZoneAt(Qt::LeftButton, two.x(), two.y());
    paintableFace(clock).setPixel(30, 30, qRgb(1, 2, 3));
    const QImage changed = clock.faceImage().copy();
    clock.selectZoneAt(button, press.x(), press.y());
    QCOMPARE(clock.zone(), 2);
    QCOMPARE(bytesOf(clock.zoneClock().offset()), offsetBytes(2)); // with the offset changed: QByteArray(6, '\0')
    COMPARE_FACE(clock.faceImage(), changed);
    QCOMPARE(clock.composer().colonPhase(), 0); // no tick ran in between
}

// Real mouse presses on the face view reach the zone selection with face coordinates and their button.
void ClockFaceTest::mouseReachesHandler()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    ui::FaceView* view = &f.faceView();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(85, 70));
    QCOMPARE(clock.zone(), 6);
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(148, 70));
    QCOMPARE(clock.zone(), 6);
    QTest::mouseClick(view, Qt::MiddleButton, {}, QPoint(20, 70));
    QCOMPARE(clock.zone(), 6);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(148, 78));
    QCOMPARE(clock.zone(), 9);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(149, 78));
    QCOMPARE(clock.zone(), 9);
    QImage expected = freshFace();
    putFlag(expected, 9);
    COMPARE_FACE(clock.faceImage(), expected);
    QVERIFY(f.errors.isEmpty());
}

// A press draws the new flag at once but leaves weekday, date and time to the next tick.
void ClockFaceTest::newZoneShowsAtNextTick()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    f.setNow(2024, 1, 1, 5, 0, 30);
    f.tick(); // zone 1: Sunday 2023-12-31 20:00
    const QPoint six = markOf(6);
    clock.selectZoneAt(Qt::LeftButton, six.x(), six.y());
    QImage expected = freshFace();
    putColon(expected, kBlue);
    putReading(expected, 1, "20231231", "2000");
    putFlag(expected, 6);
    COMPARE_FACE(clock.faceImage(), expected);
    f.tick();
    putColon(expected, kLime);
    putReading(expected, 2, "20240101", "0600");
    COMPARE_FACE(clock.faceImage(), expected);
}

QTEST_MAIN(ClockFaceTest)
#include "ClockFaceTest.moc"
